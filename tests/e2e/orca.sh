#!/usr/bin/env bash
# Both windows with the real screen reader (run under with-xvfb.sh and with-openbox.sh): Debian's
# Orca on a private session bus and accessibility bus, speaking through speech-dispatcher's dummy
# output, its speech read from its debug log. One run of Orca walks the steps a keyboard user
# takes, each with the phrases Orca must speak.
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
e2e_init "$@"

source "$here/orca_session.sh"
orca_session_start

# step NAME ACTION... : runs ACTION, then checks each phrase of the table row NAME.
declare -A phrases=()
step() {
    local name=$1 before phrase
    shift
    orca_settle
    before=$(utterances)
    "$@"
    while IFS= read -r phrase; do
        [[ -n $phrase ]] || continue
        e2e_check "$name: Orca says \"$phrase\"" said_after "$before" "$phrase"
    done <<<"${phrases[$name]}"
}

# The phrases of each step, as the Orca of the machine speaks them: Debian 12's Orca 43 says a
# command's role and shortcut in one breath, Debian 13's Orca 48 says "button" and puts the
# shortcut before the tooltip. At start Orca names the splash frame or goes straight to its
# focused command, as its events come; "Load ::" it always speaks.
case $ORCA_VERSION in
43)
    phrases[start]="Load :: push button."
    phrases[load]="$E2E_DESIGN_CAPTION frame.
Generate New push button Ctrl+N.
Generate new game form."
    phrases[tab]="Printing push button Ctrl+P.
Print New Game Form."
    phrases[tab2]="Website push button.
Load website to browser."
    phrases[back]="Printing push button Ctrl+P."
    ;;
*)
    # Orca 48 takes the focused command as it meets the new window while presenting the key
    # that opened it, and names only the window.
    phrases[start]="Load :: button."
    phrases[load]="$E2E_DESIGN_CAPTION frame"
    phrases[tab]="Printing button.
Ctrl+P Print New Game Form."
    phrases[tab2]="Website button.
Load website to browser."
    phrases[back]="Printing button."
    ;;
esac
phrases[credits]="$E2E_CREDITS_CAPTION"

key() {
    xdotool key --clearmodifiers "$@"
}
# Qt's bridge hands every key to the reader first and keeps a copy of it (88 bytes, made in
# libQt6Gui itself) until the reader answers, and frees none it still holds when the program
# ends: Ctrl+Q, with its keys' releases still on their way to Orca, leaves one or two behind. That
# is Qt's leak, not the program's, and it cannot be named to LeakSanitizer (Qt's own functions
# there are not exported). So, where the program is built with the sanitizers, its leaks do not
# set its status: each leak it reports must be one of those copies instead.
start_program() {
    e2e_start LSAN_OPTIONS=exitcode=0
    splash=$(e2e_wait_window "$E2E_PID" "^${E2E_SPLASH_CAPTION}\$") || e2e_abort "the splash appears"
}
load() {
    key Return
    main=$(e2e_wait_window "$E2E_PID" "^${E2E_DESIGN_PREFIX}") || e2e_abort "Return on \"Load ::\" shows the main window"
}

e2e_section "the splash, at start"
step start start_program
e2e_section "Return on \"Load ::\""
step load load
e2e_section "Tab and Shift+Tab"
step tab key Tab
step tab2 key Tab
step back key shift+Tab
# Orca's flat review (the keypad's 8 reads the line under review, 9 the next line) reads the
# commands row, then the sheet's top row; after a new sheet, the new sheet's.
top_row() {
    printf '48 %s\n' "$(head -n 1 "$1" | tr '\t' ' ' | sed 's/  */ /g; s/ $//')"
}
e2e_sheet 1 "$E2E_WORK/sheet1"
e2e_sheet 2 "$E2E_WORK/sheet2"
phrases[review]="Generate New Printing Website Exit Optimization for Screen Resolution 1280x1024 pix."
phrases[review-next]=$(top_row "$E2E_WORK/sheet1")
phrases[new]=$(head -n 1 <<<"${phrases[back]}")
phrases[review-new]=${phrases[review]}
phrases[review-new-next]=$(top_row "$E2E_WORK/sheet2")
# timed_step NAME ACTION...: step, and how long Orca took to speak.
timed_step() {
    local started
    started=$(date +%s%N)
    step "$@"
    echo "info  $1 spoken after $((($(date +%s%N) - started) / 1000000)) ms"
}
e2e_section "flat review of the sheet, and of a new one"
timed_step review key KP_Up
step review-next key KP_Page_Up
step new key ctrl+n
timed_step review-new key KP_Up
step review-new-next key KP_Page_Up

e2e_section "a new caption"
step credits e2e_click "$main" "${E2E_GAME_CELL_AT[@]}"
sleep 1
e2e_equal "once" 1 "$(spoken | grep -cxF -- "$E2E_CREDITS_CAPTION")"
e2e_check "Orca never failed on an event of the program" \
    bash -c "! grep -q 'object has no attribute' '$ORCA_LOG'"

# only_bridge_key_copies LOG: every leak LeakSanitizer reported in LOG is a key copy of Qt's
# bridge: 88 bytes, allocated by libQt6Gui straight from operator new.
only_bridge_key_copies() {
    awk '
        /^(Direct|Indirect) leak of / { close_leak(); open = 1; ok = ($0 ~ /^Direct leak of 88 byte\(s\) in [0-9]+ object\(s\)/); frames = 0; next }
        open && /^ *#[0-9]+ / {
            frames++
            if (frames == 1 && $0 !~ /operator new/) ok = 0
            if (frames >= 2 && $0 !~ /libQt6Gui\.so/) ok = 0
            next
        }
        open && /^$/ { close_leak() }
        function close_leak() { if (open && !(ok && frames == 2)) bad++; open = 0 }
        END { close_leak(); if (bad) { print bad " leak(s) of the program'"'"'s own"; exit 1 } }
    ' "$1"
}

e2e_section "Exit"
app_log=$E2E_WORK/app-$e2e_launches.log
key ctrl+q
e2e_expect_exit "Ctrl+Q under Orca" "$E2E_PID"
e2e_check "whatever leaked at the end is Qt's copies of keys for Orca" \
    only_bridge_key_copies "$app_log"

e2e_finish

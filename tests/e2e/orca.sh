#!/usr/bin/env bash
# Both windows with the real screen reader (run under with-cups.sh, with-xvfb.sh and
# with-openbox.sh): Debian's Orca on a private session bus and accessibility bus, speaking
# through speech-dispatcher's dummy output, its speech read from its debug log. One run of Orca
# walks the journey of a keyboard user, each step with the phrases Orca must speak: the splash,
# the commands, flat review of the sheet and of a new one, the menu three times, two prints,
# the print dialog from the menu (its fields' labels, each entry of the printer list as the arrows
# reach it, a count refused in words, a print), Save as PDF through its dialog, the Website
# command and Alt+F4; then, in a second launch
# against a print server that never answers, Orca's own keys during the print's wait and the
# failure box after it.
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
e2e_init "$@"
[[ -n ${QUILLRUN_PRINT_QUEUE:-} && -n ${CUPS_SERVER:-} ]] ||
    e2e_skip "no private print system: run through tests/support/with-cups.sh"

source "$here/orca_session.sh"
orca_session_start

# step NAME ACTION... : runs ACTION, then checks each phrase of the table row NAME. Orca's
# utterances before ACTION are counted in step_before.
declare -A phrases=()
step_before=0
step() {
    local name=$1 phrase
    shift
    orca_settle
    step_before=$(utterances)
    "$@"
    while IFS= read -r phrase; do
        [[ -n $phrase ]] || continue
        e2e_check "$name: Orca says \"${phrase//|/\" or \"}\"" said_after "$step_before" "$phrase"
    done <<<"${phrases[$name]:-}"
}

# The phrases of each step, as the Orca of the machine speaks them: Debian 12's Orca 43 says a
# command's role and shortcut in one breath, Debian 13's Orca 48 says "button" and puts the
# shortcut before the tooltip. At start Orca names the splash frame or goes straight to its
# focused command, as its events come; "Load ::" it always speaks.
queue=$QUILLRUN_PRINT_QUEUE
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
    # Orca 43 speaks a notification as it shows, its role first.
    phrases[new]="notification New sheet.
Printing push button Ctrl+P."
    phrases[menu]="Commands popup menu.
Generate New Ctrl+N."
    phrases[menu-down]="Printing Ctrl+P."
    phrases[print]="$E2E_PRINTING_CAPTION
notification Sheet sent to the printer $queue."
    phrases[print-again]="notification Sheet sent to the printer $queue."
    phrases[menu-print]="Print… Ctrl+Shift+P."
    phrases[dialog]="Print dialog.
Number of sheets: 1 spin button."
    phrases[dialog-printer]="Printer: combo box.
$queue (default)"
    phrases[dialog-back]="Number of sheets: 1 spin button."
    phrases[dialog-refused]="Number of sheets: 1500 spin button."
    phrases[save]="Save the sheet as PDF dialog Files of type:"
    phrases[saved]="$E2E_CREDITS_CAPTION frame.
Printing push button Ctrl+P."
    phrases[box]="alert KESTOVAR Quillrun.
OK push button."
    ;;
*)
    # Orca 48 says "button", the shortcut apart or before the tooltip, and a dialog's title
    # without "frame".
    phrases[start]="Load :: button."
    # As the window comes, Orca 48 says the focused command's shortcut without its tooltip.
    phrases[load]="$E2E_DESIGN_CAPTION frame
Generate New button.
Ctrl+N"
    phrases[tab]="Printing button.
Ctrl+P Print New Game Form."
    phrases[tab2]="Website button.
Load website to browser."
    phrases[back]="Printing button."
    phrases[new]="New sheet.
Printing button."
    # Orca 48 speaks a menu item's shortcut on its own.
    phrases[menu]="Commands popup menu.
Generate New.
Ctrl+N."
    phrases[menu-down]="Printing.
Ctrl+P."
    phrases[print]="$E2E_PRINTING_CAPTION
Sheet sent to the printer $queue."
    phrases[print-again]="Sheet sent to the printer $queue."
    # Orca 48 speaks a menu item's shortcut on its own, and puts every shortcut in GTK's order,
    # Shift first, whatever order the program gives: Qt's bridge passes "Ctrl+Shift+P" on as it
    # is, and Orca's AXObject._get_label_for_key_sequence labels it anew through GTK's
    # gtk_accelerator_get_label, which orders the modifiers itself. The lines of the dialog's
    # fields are checked by their words below, on either Orca; a new entry of the printer list
    # Orca 48 says with the list's label and role.
    phrases[menu-print]="Print…
Shift+Ctrl+P."
    phrases[dialog-down]="Printer: PDF file combo box PDF file."
    phrases[dialog-up]="Printer: $queue (default) combo box $queue (default)"
    phrases[save]="Save the sheet as PDF dialog Files of type:"
    # Back from the dialog, Orca 48 names the window with its role or without, as its events come.
    phrases[saved]="$E2E_CREDITS_CAPTION|$E2E_CREDITS_CAPTION frame
Printing button."
    phrases[box]="alert KESTOVAR Quillrun.
OK button."
    ;;
esac
phrases[escape]=$(head -n 1 <<<"${phrases[back]}")
# The window's name and its focused command as Orca says them when the focus comes to them:
# each once, however the window comes (a key, a dialog or a box that closes).
window_said="$E2E_DESIGN_CAPTION frame.|$E2E_DESIGN_CAPTION frame|$E2E_DESIGN_CAPTION"
command_said=${phrases[escape]}
first_command_said=$(sed -n 2p <<<"${phrases[load]}")
phrases[website-focus]=${phrases[tab2]}
phrases[hold]="KESTOVAR Quillrun dialog Waiting for the print system…|Waiting for the print system…"
phrases[hold-review]="Cancel|Cancel button"
phrases[hold-where]="Cancel push button.|Cancel button."
phrases[credits]="$E2E_CREDITS_CAPTION"

key() {
    xdotool key --clearmodifiers "$@"
}
# A desktop opener that records its calls, so that "[ Website ]" opens nothing.
opener=$E2E_WORK/opener
mkdir -p "$opener/bin" "$opener/calls"
cat >"$opener/bin/xdg-open" <<SH
#!/bin/sh
printf '%s\n' "\$@" >"\$(mktemp "$opener/calls/call.XXXXXX")"
SH
chmod +x "$opener/bin/xdg-open"
# The print's failure box, as print.sh finds it, once the print's deadline has passed.
wait_box() {
    box=$(e2e_wait_window "$E2E_PID" "^KESTOVAR Quillrun\$" 25) || e2e_abort "the failed print's box appears"
}
# Qt's bridge hands every key to the reader first and keeps a copy of it (88 bytes, made in
# libQt6Gui itself) until the reader answers, and frees none it still holds when the program
# ends: Ctrl+Q, with its keys' releases still on their way to Orca, leaves one or two behind. That
# is Qt's leak, not the program's, and it cannot be named to LeakSanitizer (Qt's own functions
# there are not exported). So, where the program is built with the sanitizers, its leaks do not
# set its status: each leak it reports must be one of those copies instead.
start_program() {
    e2e_start LSAN_OPTIONS=exitcode=0 PATH="$opener/bin:$PATH" "$@"
    splash=$(e2e_wait_window "$E2E_PID" "^${E2E_SPLASH_CAPTION}\$") || e2e_abort "the splash appears"
}
load() {
    key Return
    main=$(e2e_wait_window "$E2E_PID" "^${E2E_DESIGN_PREFIX}") || e2e_abort "Return on \"Load ::\" shows the main window"
}

# only_bridge_key_copies LOG: every leak LeakSanitizer reported in LOG is a key copy of Qt's
# bridge, 88 bytes a copy, allocated by libQt6Gui straight from operator new, or the text such a
# copy holds (an indirect leak: Qt's string data, which only the copy points to).
only_bridge_key_copies() {
    awk '
        function close_leak() { if (open && !(ok && frames == want)) bad++; open = 0 }
        /^Direct leak of / {
            close_leak(); open = 1; frames = 0; want = 2; kind = "copy"
            ok = match($0, /^Direct leak of [0-9]+ byte\(s\) in [0-9]+ object\(s\)/) &&
                $4 == 88 * $7
            next
        }
        /^Indirect leak of / { close_leak(); open = 1; frames = 0; want = 3; kind = "text"; ok = 1; next }
        open && /^ *#[0-9]+ / {
            frames++
            if (kind == "copy" && frames == 1 && $0 !~ /operator new/) ok = 0
            if (kind == "copy" && frames >= 2 && $0 !~ /libQt6Gui\.so/) ok = 0
            if (kind == "text" && frames == 1 && $0 !~ /malloc/) ok = 0
            if (kind == "text" && frames == 2 && $0 !~ /QArrayData::allocate.*libQt6Core\.so/) ok = 0
            next
        }
        open && /^$/ { close_leak() }
        END { close_leak(); if (bad) { print bad " leak(s) of the program'"'"'s own"; exit 1 } }
    ' "$1"
}

e2e_section "the splash, at start"
step start start_program
e2e_section "Return on \"Load ::\""
step load load
e2e_check "load: Orca names the window once" said_once_after "$step_before" "$window_said"
e2e_section "Tab and Shift+Tab"
step tab key Tab
step tab2 key Tab
step back key shift+Tab

# Orca's flat review (the keypad's 8 reads the line under review, 9 the next line, 6 the next
# word) reads the commands row, then the sheet's top row symbol by symbol; after a new sheet,
# the new sheet's.
top_row() {
    printf '48 %s\n' "$(head -n 1 "$1" | tr '\t' ' ' | sed 's/  */ /g; s/ $//')"
}
e2e_sheet 1 "$E2E_WORK/sheet1"
e2e_sheet 2 "$E2E_WORK/sheet2"
phrases[review]="Generate New Printing Website Exit Optimization for Screen Resolution 1280x1024 pix."
phrases[review-next]=$(top_row "$E2E_WORK/sheet1")
# A word is spoken as Orca's flat review cuts it: with the blank after it.
phrases[review-word]="$(head -n 1 "$E2E_WORK/sheet1" | cut -f 1) "
phrases[review-new]=${phrases[review]}
phrases[review-new-next]=$(top_row "$E2E_WORK/sheet2")
e2e_section "flat review of the sheet, and of a new one"
step review key KP_Up
step review-next key KP_Page_Up
step review-word key KP_Right
step leave key Escape
step new key ctrl+n
step review-new key KP_Up
step review-new-next key KP_Page_Up
step leave key Escape

# Every opening of the menu is a menu with the first command under the highlight; the arrow
# keys move the highlight, each command with its shortcut.
e2e_section "the menu, three times"
step menu key Menu
step menu-down key Down
step escape key Escape
step menu key Menu
step menu-down key Down
step escape key Escape
step menu key shift+F10
step escape key Escape

# Every print the print system took is confirmed, the second as the first, though the caption
# says the same.
e2e_section "two prints"
step print key ctrl+p
step print-again key ctrl+p
e2e_equal "each print confirmed once" 2 "$(spoken | grep -cxF -- "${phrases[print-again]}")"

# The print dialog, opened from the menu: each field said by its label's words without the
# mnemonic's mark, every entry of the printer list said as the arrows reach it, the way there and
# back, a count beyond the limit refused in words, then a print.
phrases[dialog-down]=${phrases[dialog-down]:-PDF file}
phrases[dialog-up]=${phrases[dialog-up]:-$queue (default)}
phrases[dialog-1500]="${phrases[box]%%$'\n'*}
The number of sheets must be a whole number from 1 to 1,000."
phrases[dialog-print]=${phrases[print-again]}
# said_with_since LINE WORDS: Orca has spoken a line with WORDS in it since line LINE of its log.
# (grep -c reads to the end: grep -q would leave the pipe early and break it under pipefail)
said_with_since() {
    (($(tail -n +"$1" "$ORCA_LOG" | sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' *[[{].*$/\1/p" |
        grep -cF -- "$2") > 0))
}
e2e_section "the print dialog"
dialog_line=$(($(wc -l <"$ORCA_LOG") + 1))
step menu key Menu
step menu-down key Down
step menu-print key Down
step dialog key Return
e2e_wait_window "$E2E_PID" "^Print\$" >/dev/null || e2e_abort "Print… opens the print dialog"
step dialog-printer key Tab
step dialog-down key Down
step dialog-up key Up
step dialog-down key Down
step dialog-up key Up
step dialog-back key shift+Tab
refuse() {
    xdotool type --delay 20 1500
    key Return
}
step dialog-1500 refuse
step dialog-refused key Return
dialog_print() {
    xdotool type --delay 20 1
    key Return
}
step dialog-print dialog_print
e2e_check "dialog-print: back from the dialog, Orca says the focused command once" \
    said_once_after "$step_before" "$command_said"
# Each field by its label's words, in whatever line the Orca of the machine puts them.
e2e_check "Orca named the count by its label" \
    e2e_wait_until 10 said_with_since "$dialog_line" "Number of sheets:"
e2e_check "Orca named the printer list by its label" \
    e2e_wait_until 10 said_with_since "$dialog_line" "Printer:"
e2e_check "no label is said with its mnemonic's mark" \
    bash -c "! tail -n +$dialog_line '$ORCA_LOG' | grep 'SPEECH OUTPUT' | grep -q '&'"

e2e_section "a new caption"
step credits e2e_click "$main" "${E2E_GAME_CELL_AT[@]}"
sleep 1
e2e_equal "once" 1 "$(spoken | grep -cxF -- "$E2E_CREDITS_CAPTION")"

e2e_section "Save as PDF through its dialog"
saved=$E2E_WORK/saved.pdf
step save key ctrl+s
e2e_wait_window "$E2E_PID" "^Save the sheet as PDF\$" >/dev/null || e2e_abort "Ctrl+S opens the save dialog"
sleep 0.5
xdotool type --delay 5 "$saved"
step saved key Return
e2e_check "the typed path and Return save the PDF" e2e_wait_until 10 test -s "$saved"
e2e_check "saved: Orca says the focused command once" said_once_after "$step_before" "$command_said"

e2e_section "the Website command"
step website-focus key Tab
step website key Return
opener_called() {
    compgen -G "$opener/calls/call.*" >/dev/null
}
e2e_check "Return on \"Website\" runs the opener" e2e_wait_until 10 opener_called

e2e_section "Alt+F4"
app_log=$E2E_WORK/app-$e2e_launches.log
key alt+F4
e2e_expect_exit "Alt+F4 under Orca" "$E2E_PID"
e2e_check "whatever leaked at the end is Qt's copies of keys for Orca" \
    only_bridge_key_copies "$app_log"

# A print server that accepts and never answers: the print waits for its deadline. Orca's own
# keys speak meanwhile; the program's keys move nothing then or afterwards.
e2e_section "Orca's keys while a print waits"
fake_port=$E2E_WORK/fake.port
python3 "$here/../ui/printing/fakes/fakeprintserver.py" silent --port-file "$fake_port" \
    --upstream "$CUPS_SERVER" --lifetime 300 >/dev/null 2>&1 &
e2e_pids+=("$!")
e2e_wait_until 5 test -s "$fake_port" || e2e_abort "the silent print server starts"
step start start_program CUPS_SERVER=127.0.0.1:$(<"$fake_port")
step load load
e2e_check "load: Orca names the window once" said_once_after "$step_before" "$window_said"
held_line=$(($(wc -l <"$ORCA_LOG") + 1))
# Some 2 s into the wait the print's progress window comes, saying so, with Cancel under the
# focus: Orca's keys are tried there once Orca has presented it (its Escape would cancel the
# print, so Tab, which finds nothing else to go to, leaves the review).
step hold key ctrl+p
step hold-review key KP_Up
step hold-tab key Tab
step hold-where key KP_Enter
e2e_equal "the held window keeps its caption" "$E2E_DESIGN_CAPTION" "$(e2e_caption "$main")"
step box wait_box
sleep 1
e2e_equal "box: the window's command is not said over the box" 0 \
    "$(said_since "$step_before" "$first_command_said")"
step box-closed key Return
# not_said_since LINE PHRASE: Orca has not spoken PHRASE since line LINE of its log.
not_said_since() {
    ! tail -n +"$1" "$ORCA_LOG" | sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' *[[{].*$/\1/p" |
        grep -qxF -- "$2"
}
e2e_check "the Tab pressed during the print moved nothing: Orca names no other command" \
    not_said_since "$held_line" "$(head -n 1 <<<"${phrases[tab]}")"
key ctrl+q
e2e_expect_exit "Ctrl+Q after the failed print" "$E2E_PID"
e2e_check "Orca never failed on an event of the program" \
    bash -c "! grep -q 'object has no attribute' '$ORCA_LOG'"
# Orca logs what it would say even without a working speech server; speech-dispatcher's own logs
# say whether its dummy output loaded and could open its sound device.
speech_server_works() {
    local logs=$XDG_RUNTIME_DIR/speech-dispatcher/log
    grep -q "started with 1 output module" "$logs/speech-dispatcher.log" &&
        ! grep -qi "couldn't open" "$logs/dummy.log" "$logs/speech-dispatcher.log"
}
e2e_check "Orca spoke through speech-dispatcher's dummy output all along" speech_server_works
# QUILLRUN_ORCA_LOG_DIR keeps Orca's whole log of the run, for a look at what it said.
if [[ -n ${QUILLRUN_ORCA_LOG_DIR:-} ]]; then
    mkdir -p "$QUILLRUN_ORCA_LOG_DIR" && cp "$ORCA_LOG" "$QUILLRUN_ORCA_LOG_DIR/orca.log"
fi

e2e_finish

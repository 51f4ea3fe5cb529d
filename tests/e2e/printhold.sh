#!/usr/bin/env bash
# A print that the print system holds up (run under with-cups.sh, with-xvfb.sh and
# with-openbox.sh), on servers that misbehave (tests/ui/printing/fakes/fakeprintserver.py): while
# the print waits for its deadline the window is painted again when uncovered and answers the
# window manager's ping, takes no click or key (none is carried out afterwards either), and a
# close asked for meanwhile gives the print up and ends the program within 2 s, with status 0
# and no box; a job that the print system had printed before the close stays printed.
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
e2e_init "$@"

[[ -n ${QUILLRUN_PRINT_OUT:-} && -n ${CUPS_SERVER:-} ]] ||
    e2e_skip "no private print system: run through tests/support/with-cups.sh"
[[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]] ||
    e2e_skip "no window manager: run through tests/support/with-openbox.sh"
command -v pdftotext >/dev/null || e2e_skip "pdftotext is missing (package poppler-utils)"
e2e_sheet 1 "$E2E_WORK/sheet1"
box_regex="^KESTOVAR Quillrun\$"
deadline_s=15

# fake_server MODE: starts the misbehaving server and sets fake_address to its address; it is
# stopped with the script.
fake_address=
fake_server() {
    local port_file=$E2E_WORK/fake-$1.port
    python3 "$here/../ui/printing/fakes/fakeprintserver.py" "$1" --port-file "$port_file" \
        --upstream "$CUPS_SERVER" --lifetime 300 >/dev/null 2>&1 &
    e2e_pids+=("$!")
    e2e_wait_until 5 test -s "$port_file" || return 1
    fake_address=127.0.0.1:$(<"$port_file")
}

xclient() {
    python3 "$here/../support/xclient.py" "$@"
}

# The magenta of xclient.py's cover, counted in a shot.
cover_pixels() {
    /usr/bin/convert "$1" -fill black +opaque '#FF00FF' -fill white -opaque '#FF00FF' \
        -format '%[fx:round(mean*w*h)]' info:
}

# alive_during_the_hold WHAT: the held window answers a ping at once and, uncovered, is painted
# again within half a second.
alive_during_the_hold() {
    local what=$1 took left
    if took=$(xclient ping "$main" 1 2>&1); then
        e2e_pass "$what: the window answers the window manager's ping (${took} ms)"
    else
        e2e_fail "$what: the window answers the window manager's ping" "$took"
    fi
    xclient cover "$main" 0.3
    sleep 0.5
    /usr/bin/import -window "$main" -depth 8 "ppm:$E2E_WORK/uncovered.ppm"
    left=$(cover_pixels "$E2E_WORK/uncovered.ppm")
    e2e_equal "$what: uncovered, the window is painted again within 0.5 s (pixels of the cover left)" \
        0 "$left"
    e2e_equal "$what: the print is still held meanwhile" "" "$(boxes)"
}

# The print's progress window has the boxes' title; its window role tells it apart. A window
# whose role cannot be read is one being destroyed (the progress window as the box replaces it),
# and is no box either.
is_box() {
    local role
    [[ $(e2e_caption "$1") =~ $box_regex ]] || return 1
    role=$(xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null) || return 1
    [[ $role != *'"print-progress"'* ]]
}

progress_shown() {
    local w role
    for w in $(e2e_windows "$pid"); do
        role=$(xprop -id "$w" WM_WINDOW_ROLE 2>/dev/null) || continue
        [[ $role == *'"print-progress"'* ]] && return 0
    done
    return 1
}

boxes() {
    local w
    for w in $(e2e_windows "$pid"); do
        is_box "$w" && echo "$w"
    done
}

# wait_box SECONDS: prints the id of a box of the program as soon as there is one.
wait_box() {
    local deadline box
    deadline=$(e2e_deadline "$1")
    while e2e_before "$deadline"; do
        box=$(boxes | head -n 1)
        [[ -n $box ]] && echo "$box" && return 0
        sleep 0.05
    done
    return 1
}

# ends_soon_after_the_close WHAT CLOSED: the program gives the print up and ends within 2 s of
# the close, long before the print's deadline, with status 0, and without a box on the way.
ends_soon_after_the_close() {
    local what=$1 closed=$2 box_seen= ended elapsed_ms
    while e2e_running "$pid"; do
        [[ -n $(boxes) ]] && box_seen=1
        ((${EPOCHREALTIME//[!0-9]/} - closed < (deadline_s + 10) * 1000000)) || break
        sleep 0.05
    done
    ended=${EPOCHREALTIME//[!0-9]/}
    if ! e2e_wait_exit "$pid" 1; then
        e2e_fail "$what ends the program" "still running $((deadline_s + 10)) s after the close"
        return
    fi
    elapsed_ms=$(((ended - closed) / 1000))
    if ((elapsed_ms <= 2000)); then
        e2e_pass "$what ends the program within 2 s of the close (${elapsed_ms} ms)"
    else
        e2e_fail "$what ends the program within 2 s of the close" "${elapsed_ms} ms after the close"
    fi
    e2e_equal "$what: the program ends with status 0" 0 "$E2E_STATUS"
    e2e_equal "$what: no box on the way" "" "$box_seen"
}

e2e_section "a print server that never answers: clicks and keys meanwhile"
fake_server silent || e2e_abort "the silent server starts"
e2e_start_main CUPS_SERVER="$fake_address"
pid=$E2E_PID main=$E2E_MAIN
e2e_shot "$pid" "$main" "$E2E_WORK/before.ppm" || e2e_abort "a screenshot of the main window"
e2e_click "$main" "${E2E_PRINTING_AT[@]}"
sleep 0.3
# Every command the window has, by mouse and by key, and what a wheel or a right click could do,
# while the window is the active one: before the wait is shown (after 2 s).
e2e_click "$main" "${E2E_GAME_CELL_AT[@]}"
e2e_click_again "$main" "${E2E_GENERATE_NEW_AT[@]}"
e2e_click_again "$main" "${E2E_PRINTING_AT[@]}"
e2e_click_again "$main" 3 500
xdotool click 3 click 4 click 5
xdotool key --clearmodifiers ctrl+n ctrl+p ctrl+s space Return
e2e_click_again "$main" "${E2E_EXIT_AT[@]}"
e2e_settle
alive_during_the_hold "held by a silent server"
e2e_equal "the held window keeps its caption" "$E2E_DESIGN_CAPTION" "$(e2e_caption "$main")"
if box=$(wait_box $((deadline_s + 5))); then
    e2e_pass "the print ends in its failure box"
    xdotool windowfocus --sync "$box" key Return
    e2e_check "Return closes the box" e2e_wait_no_window "$pid" "$box_regex" 5
else
    e2e_fail "the print ends in its failure box" "no box $((deadline_s + 5)) s after the click"
fi
sleep 1
e2e_check "the click on \"[   Exit  ]\" made during the print is not carried out" e2e_running "$pid"
e2e_equal "no second print was started: no second box" "" "$(boxes)"
e2e_equal "the clicks in the sheet made during the print are not carried out: the caption stays" \
    "$E2E_DESIGN_CAPTION" "$(e2e_caption "$main")"
e2e_shot "$pid" "$main" "$E2E_WORK/after.ppm" || e2e_abort "a screenshot after the print"
e2e_check "\"[ Generate New ]\" clicked during the print is not carried out: the sheet stays" \
    e2e_screen_sheet "$E2E_WORK/after.ppm" "$E2E_WORK/sheet1"
e2e_click_again "$main" "${E2E_GAME_CELL_AT[@]}"
e2e_check "a click after the print is taken again" e2e_wait_caption "$main" "$E2E_CREDITS_CAPTION"
e2e_click_again "$main" "${E2E_EXIT_AT[@]}"
e2e_expect_exit "\"[   Exit  ]\" after the print" "$pid"

e2e_section "a print server that trickles: the window manager's close during the print"
fake_server trickle || e2e_abort "the trickle server starts"
e2e_start_main CUPS_SERVER="$fake_address"
pid=$E2E_PID main=$E2E_MAIN
e2e_click "$main" "${E2E_PRINTING_AT[@]}"
sleep 0.5
alive_during_the_hold "held by a trickling server"
closed=${EPOCHREALTIME//[!0-9]/}
xclient close "$main"
ends_soon_after_the_close "the close asked for during the print" "$closed"

e2e_section "a job the print system took, its answer withheld: Alt+F4 during the print"
completed_jobs() { lpstat -W completed -o "$QUILLRUN_PRINT_QUEUE" 2>/dev/null | wc -l; }
jobs_before=$(completed_jobs)
rm -f "$QUILLRUN_PRINT_OUT"
fake_server withhold || e2e_abort "the withhold server starts"
e2e_start_main CUPS_SERVER="$fake_address"
pid=$E2E_PID main=$E2E_MAIN
e2e_click "$main" "${E2E_PRINTING_AT[@]}"
# The sheet reaches the print system at once; only its answer is withheld, and after 2 s the
# waiting window says so. Alt+F4 there would give the print up and keep the program: the key
# goes to the main window, active again once the waiting window has come.
e2e_wait_until 10 progress_shown || e2e_fail "the waiting window comes" "none after 10 s"
xdotool windowactivate --sync "$main" 2>/dev/null
closed=${EPOCHREALTIME//[!0-9]/}
xdotool key --clearmodifiers alt+F4
ends_soon_after_the_close "Alt+F4 during the print" "$closed"
e2e_check "the job printed before the close stays printed" "$here/../support/wait-print.sh" 30
e2e_equal "one job completed in the queue" 1 $(($(completed_jobs) - jobs_before))
if [[ -s $QUILLRUN_PRINT_OUT ]]; then
    cp "$QUILLRUN_PRINT_OUT" "$E2E_WORK/withheld.pdf"
    e2e_check "its page holds the sheet that was shown, cell for cell" \
        e2e_pdf_sheet "$E2E_WORK/withheld.pdf" "$E2E_WORK/sheet1"
fi

e2e_finish

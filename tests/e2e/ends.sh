#!/usr/bin/env bash
# Every end of a print honoured (run under with-cups.sh, with-xvfb.sh and with-openbox.sh): a
# close of the main window, Ctrl+Q, the progress window's Cancel and SIGTERM, each while 1,000
# sheets are being drawn for the private print system and while 200 are being sent to a print
# server that reads them slowly (256 KiB/s, a proxy in front of the private cupsd). After each,
# the print system holds no unfinished job and has printed nothing, and the program has ended
# within 2 s (status 0, or 143 by SIGTERM) or is back at its window with the box that says the
# print was cancelled. Then the same signals on the command line's print.
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
e2e_init "$@"

[[ -n ${QUILLRUN_PRINT_OUT:-} && -n ${CUPS_SERVER:-} ]] ||
    e2e_skip "no private print system: run through tests/support/with-cups.sh"
[[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]] ||
    e2e_skip "no window manager: run through tests/support/with-openbox.sh"
box_regex="^KESTOVAR Quillrun\$"
# The longest an end may take, from the asking to the program gone.
end_ms=2000

slow_address=
start_slow_server() {
    local port_file=$E2E_WORK/slowread.port
    python3 "$here/../ui/printing/fakes/fakeprintserver.py" slowread --port-file "$port_file" \
        --upstream "$CUPS_SERVER" --lifetime 600 >/dev/null 2>&1 &
    e2e_pids+=("$!")
    e2e_wait_until 5 test -s "$port_file" || return 1
    slow_address=127.0.0.1:$(<"$port_file")
}

unfinished_jobs() {
    lpstat -W not-completed -o 2>/dev/null
}

has_unfinished_jobs() {
    [[ -n $(unfinished_jobs) ]]
}

now_us() {
    echo "${EPOCHREALTIME//[!0-9]/}"
}

# The print's progress window: the program's window of that caption other than the main one.
progress_window() {
    local deadline w
    deadline=$(e2e_deadline "${1:-5}")
    while e2e_before "$deadline"; do
        for w in $(e2e_windows "$pid"); do
            [[ $w != "$main" && $(e2e_caption "$w") =~ $box_regex ]] && {
                echo "$w"
                return 0
            }
        done
        e2e_running "$pid" || return 1
        sleep 0.05
    done
    return 1
}

# print_sheets N: Ctrl+Shift+P, N and Return: N sheets on the default printer.
print_sheets() {
    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key --clearmodifiers ctrl+shift+p
    e2e_wait_window "$pid" "^Print\$" >/dev/null || e2e_abort "Ctrl+Shift+P opens the print dialog"
    sleep 0.3
    xdotool type --delay 20 "$1"
    xdotool key --clearmodifiers Return
}

# The ends, each as the user (or the session) asks for it, and what must follow.
ask_end() {
    case $1 in
    close) python3 "$here/../support/xclient.py" close "$main" ;;
    ctrl+q) xdotool key --clearmodifiers ctrl+q ;;
    cancel) xdotool windowfocus --sync "$progress" key --clearmodifiers space ;;
    sigterm) kill -TERM "$pid" ;;
    esac
}

# row END PHASE: one end during one phase of a print.
row() {
    local end=$1 phase=$2 what="$1 during the $2" sheets after_s asked ended ms
    e2e_section "$what"
    rm -f "$QUILLRUN_PRINT_OUT"
    if [[ $phase == drawing ]]; then
        e2e_start_main
        sheets=1000 after_s=0.2
    else
        e2e_start_main CUPS_SERVER="$slow_address"
        sheets=200 after_s=1.5
    fi
    pid=$E2E_PID main=$E2E_MAIN
    print_sheets "$sheets"
    if ! progress=$(progress_window 5); then
        e2e_fail "$what: the print shows its progress with Cancel" "no progress window"
        e2e_stop_pid "$pid"
        return
    fi
    sleep "$after_s"
    e2e_check "$what: the print is still under way as the end is asked for" has_unfinished_jobs
    asked=$(now_us)
    ask_end "$end"
    if [[ $end == cancel ]]; then
        e2e_check "$what: the progress window goes" e2e_wait_no_window "$pid" "^KESTOVAR Quillrun\$" 2
        if box=$(progress_window 2); then
            ms=$((($(now_us) - asked) / 1000))
            e2e_pass "$what: back at the window with a box ${ms} ms after Cancel"
            e2e_check "$what: the box comes within 2 s" test "$ms" -le "$end_ms"
            xdotool windowfocus --sync "$box" key Return
            e2e_check "$what: Return closes the box" e2e_wait_no_window "$pid" "$box_regex" 5
            e2e_check "$what: the program goes on" e2e_running "$pid"
        else
            e2e_fail "$what: back at the window with the box that says the print was cancelled" "no box"
        fi
    else
        if e2e_wait_exit "$pid" 10; then
            ended=$(now_us)
            ms=$(((ended - asked) / 1000))
            if ((ms <= end_ms)); then
                e2e_pass "$what: the program ends ${ms} ms after the end was asked for"
            else
                e2e_fail "$what: the program ends within 2 s" "${ms} ms"
            fi
            e2e_equal "$what: its status" "$([[ $end == sigterm ]] && echo 143 || echo 0)" "$E2E_STATUS"
        else
            e2e_fail "$what: the program ends" "still running 10 s after"
        fi
    fi
    e2e_equal "$what: no unfinished job is left" "" "$(unfinished_jobs)"
    sleep 1
    e2e_check "$what: nothing was printed" test ! -s "$QUILLRUN_PRINT_OUT"
    e2e_stop_pid "$pid"
}

start_slow_server || e2e_abort "the slow-reading server starts"
for phase in drawing send; do
    for end in close ctrl+q cancel sigterm; do
        row "$end" "$phase"
    done
done

# cli SIGNAL STATUS PHASE: the command line's print given up by a signal.
cli() {
    local signal=$1 status=$2 phase=$3 what="the command line's print: $1 during the $3"
    local server=$CUPS_SERVER sheets=1000 asked ms
    e2e_section "$what"
    rm -f "$QUILLRUN_PRINT_OUT"
    if [[ $phase == send ]]; then
        server=$slow_address sheets=200
    fi
    # A script's background job starts with SIGINT ignored, which the program leaves so.
    env --default-signal=INT -u LPDEST -u PRINTER HOME="$E2E_WORK/cli-home" CUPS_SERVER="$server" \
        "$E2E_PROGRAM" --print --sheets "$sheets" >"$E2E_WORK/cli.log" 2>&1 &
    pid=$!
    e2e_pids+=("$pid")
    e2e_wait_until 5 has_unfinished_jobs || e2e_fail "$what: the job is made" "no job"
    sleep 0.2
    asked=$(now_us)
    kill "-$signal" "$pid"
    if e2e_wait_exit "$pid" 10; then
        ms=$((($(now_us) - asked) / 1000))
        e2e_check "$what: ends within 2 s (${ms} ms)" test "$ms" -le "$end_ms"
        e2e_equal "$what: its status" "$status" "$E2E_STATUS"
    else
        e2e_fail "$what: ends" "still running 10 s after"
    fi
    e2e_equal "$what: no unfinished job is left" "" "$(unfinished_jobs)"
    sleep 1
    e2e_check "$what: nothing was printed" test ! -s "$QUILLRUN_PRINT_OUT"
}

mkdir -p "$E2E_WORK/cli-home"
cli TERM 143 drawing
cli HUP 129 send
cli INT 130 drawing

e2e_finish

#!/usr/bin/env bash
# A save and a wait with the real screen reader (run under with-cups.sh, with-xvfb.sh and
# with-openbox.sh), Orca on a private session bus as orca.sh runs it: Save as PDF is confirmed
# once with the file's name; a print on a server that never answers says once, after some two
# seconds, that it waits for the print system, with Cancel under the focus; Space on Cancel gives
# the print up and says so; and the job list of the private print system holds nothing after.
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
e2e_init "$@"
[[ -n ${QUILLRUN_PRINT_QUEUE:-} && -n ${CUPS_SERVER:-} ]] ||
    e2e_skip "no private print system: run through tests/support/with-cups.sh"

source "$here/orca_session.sh"
orca_session_start

key() {
    xdotool key --clearmodifiers "$@"
}
# count PHRASE: how many times Orca has spoken PHRASE, whole, so far.
count() {
    spoken | grep -cxF -- "$1"
}
# said_once_after LINE PHRASES: Orca speaks one of PHRASES (separated by |) after its LINE-th
# utterance, and one of them once only.
said_once_after() {
    local alternative
    local -a alternatives patterns=()
    IFS='|' read -ra alternatives <<<"$2"
    for alternative in "${alternatives[@]}"; do
        patterns+=(-e "$alternative")
    done
    said_after "$1" "$2" && sleep 1.5 &&
        [[ $(spoken | tail -n +"$(($1 + 1))" | grep -cxF "${patterns[@]}") == 1 ]]
}

fake_port=$E2E_WORK/fake.port
python3 "$here/../ui/printing/fakes/fakeprintserver.py" silent --port-file "$fake_port" \
    --upstream "$CUPS_SERVER" --lifetime 300 >/dev/null 2>&1 &
e2e_pids+=("$!")
e2e_wait_until 5 test -s "$fake_port" || e2e_abort "the silent print server starts"

e2e_start LSAN_OPTIONS=exitcode=0 CUPS_SERVER=127.0.0.1:$(<"$fake_port")
pid=$E2E_PID
e2e_wait_window "$pid" "^${E2E_SPLASH_CAPTION}\$" >/dev/null || e2e_abort "the splash appears"
orca_settle
key Return
main=$(e2e_wait_window "$pid" "^${E2E_DESIGN_PREFIX}") || e2e_abort "Return on \"Load ::\" shows the main window"
orca_settle

e2e_section "Save as PDF, confirmed with the file's name"
saved=$E2E_WORK/evening.pdf
key ctrl+s
e2e_wait_window "$pid" "^Save the sheet as PDF\$" >/dev/null || e2e_abort "Ctrl+S opens the save dialog"
sleep 0.5
orca_settle
xdotool type --delay 5 "$saved"
# The dialog's events of the typing flood Orca for a while: what comes meanwhile may be dropped.
orca_settle
before=$(utterances)
key Return
e2e_check "the PDF is written" e2e_wait_until 10 test -s "$saved"
# Orca 43 says the role of a notification before it, Orca 48 the words alone.
e2e_check "Orca says \"Saved the sheet to evening.pdf\", once" \
    said_once_after "$before" "notification Saved the sheet to evening.pdf.|Saved the sheet to evening.pdf.|Saved the sheet to evening.pdf"

e2e_section "a print on a server that never answers: the wait said, Cancel"
orca_settle
before=$(utterances)
started=${EPOCHREALTIME//[!0-9]/}
key ctrl+p
# Orca names the window as it comes, with the words it shows, then the focused Cancel.
e2e_check "Orca says \"Waiting for the print system…\"" \
    said_after "$before" "KESTOVAR Quillrun dialog Waiting for the print system…|Waiting for the print system…" 8
heard_ms=$(((${EPOCHREALTIME//[!0-9]/} - started) / 1000))
e2e_check "it is said some 2 s into the wait (${heard_ms} ms after Ctrl+P)" \
    test "$heard_ms" -ge 1900 -a "$heard_ms" -le 4500
e2e_check "Cancel has the focus: Orca names it" \
    said_after "$before" "Cancel push button.|Cancel button." 3
sleep 1.5
e2e_equal "the wait is said once" 1 \
    "$(spoken | tail -n +"$((before + 1))" | grep -c -- "Waiting for the print system…")"
before=$(utterances)
key space
e2e_check "Orca says that nothing was printed" \
    said_after "$before" "Nothing was printed: the print was cancelled before it was sent to the printer." 8
e2e_equal "no job is left on the print system" "" "$(lpstat -W not-completed -o 2>/dev/null)"
key Return
sleep 0.5
e2e_check "the program goes on after the cancel" e2e_running "$pid"
e2e_equal "the caption stays" "$E2E_DESIGN_CAPTION" "$(e2e_caption "$main")"
key ctrl+q
e2e_expect_exit "Ctrl+Q" "$pid"
if [[ -n ${QUILLRUN_ORCA_LOG_DIR:-} ]]; then
    mkdir -p "$QUILLRUN_ORCA_LOG_DIR" && cp "$ORCA_LOG" "$QUILLRUN_ORCA_LOG_DIR/orca_waits.log"
fi

e2e_finish

#!/usr/bin/env bash
# A save and a wait with the real screen reader (run under with-cups.sh, with-xvfb.sh and
# with-openbox.sh), Orca on a private session bus as orca.sh runs it: Save as PDF is confirmed
# once with the file's name; a print on a server that never answers says once, after some two
# seconds, that it waits for the print system, with Cancel under the focus; Space on Cancel gives
# the print up and says so; and the job list of the private print system holds nothing after.
# The main window's name and its focused command are said once each time the focus comes back
# to them (the window's coming, the save, the box), and the command not over the box.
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

fake_port=$E2E_WORK/fake.port
python3 "$here/../ui/printing/fakes/fakeprintserver.py" silent --port-file "$fake_port" \
    --upstream "$CUPS_SERVER" --lifetime 300 >/dev/null 2>&1 &
e2e_pids+=("$!")
e2e_wait_until 5 test -s "$fake_port" || e2e_abort "the silent print server starts"

e2e_start LSAN_OPTIONS=exitcode=0 CUPS_SERVER=127.0.0.1:$(<"$fake_port")
pid=$E2E_PID
e2e_wait_window "$pid" "^${E2E_SPLASH_CAPTION}\$" >/dev/null || e2e_abort "the splash appears"
orca_settle
# The focused command of the main window as Orca says it when the focus comes to it.
case $ORCA_VERSION in
43) command_said="Generate New push button Ctrl+N." ;;
*) command_said="Generate New button." ;;
esac
before=$(utterances)
key Return
main=$(e2e_wait_window "$pid" "^${E2E_DESIGN_PREFIX}") || e2e_abort "Return on \"Load ::\" shows the main window"
e2e_check "Orca names the main window once" said_once_after "$before" \
    "$E2E_DESIGN_CAPTION frame.|$E2E_DESIGN_CAPTION frame|$E2E_DESIGN_CAPTION"
e2e_check "and says its focused command once" said_once_after "$before" "$command_said"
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
e2e_check "back from the dialog, Orca says the focused command once" \
    said_once_after "$before" "$command_said"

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
e2e_check "the box's button has the focus" said_after "$before" "OK push button.|OK button." 5
sleep 1
e2e_equal "the window's command is not said over the box" 0 "$(said_since "$before" "$command_said")"
before=$(utterances)
key Return
e2e_check "the box gone, Orca says the focused command once" said_once_after "$before" "$command_said"
e2e_check "the program goes on after the cancel" e2e_running "$pid"
e2e_equal "the caption stays" "$E2E_DESIGN_CAPTION" "$(e2e_caption "$main")"
key ctrl+q
e2e_expect_exit "Ctrl+Q" "$pid"
if [[ -n ${QUILLRUN_ORCA_LOG_DIR:-} ]]; then
    mkdir -p "$QUILLRUN_ORCA_LOG_DIR" && cp "$ORCA_LOG" "$QUILLRUN_ORCA_LOG_DIR/orca_waits.log"
fi

e2e_finish

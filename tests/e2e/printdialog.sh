#!/usr/bin/env bash
# Many sheets at once through "Print…", from the keyboard alone (run under with-cups.sh,
# with-ipp-printers.sh, with-xvfb.sh and with-openbox.sh): Ctrl+Shift+P, a number and Return print
# one job of that many pages on the default queue, the first page the sheet shown and each next
# one the next sheet of the stream, and the window then shows the last; the arrows choose an IPP
# Everywhere printer, and "PDF file" a file through the save dialog; Escape in the progress window
# of a long print cancels it, which prints nothing and says so.
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
source "$here/../support/pdfpages.sh"
e2e_init "$@"

[[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]] ||
    e2e_skip "no window manager: run through tests/support/with-openbox.sh"
[[ -n ${QUILLRUN_PRINT_OUT:-} && -n ${CUPS_SERVER:-} ]] ||
    e2e_skip "no private print system: run through tests/support/with-cups.sh"
[[ -n ${QUILLRUN_IPP_LETTER_URI:-} ]] ||
    e2e_skip "no IPP Everywhere printer: run through tests/support/with-ipp-printers.sh"
command -v pdftotext >/dev/null && command -v pdfseparate >/dev/null ||
    e2e_skip "pdftotext or pdfseparate is missing (package poppler-utils)"
for n in 1 2 3 4 5 6; do
    e2e_sheet "$n" "$E2E_WORK/sheet$n"
done
# Both sort before the default queue, quillrun-test: the A4 printer first.
lpadmin -p quillrun-a4 -E -v "$QUILLRUN_IPP_A4_URI" -m everywhere &&
    lpadmin -p quillrun-letter -E -v "$QUILLRUN_IPP_LETTER_URI" -m everywhere ||
    e2e_abort "lpadmin makes queues of the IPP Everywhere printers"

key() {
    xdotool key --clearmodifiers "$@"
}
pages_are() {
    pdf_pages_are "$E2E_WORK" "$E2E_SHEETDUMP" "$@"
}
wait_sheet() {
    e2e_wait_sheet "$main" "$1"
}
# open_dialog: Ctrl+Shift+P opens "Print" with the number's text selected; sets dialog.
open_dialog() {
    key ctrl+shift+p
    dialog=$(e2e_wait_window "$pid" "^Print\$") || e2e_abort "Ctrl+Shift+P opens the print dialog"
    # The number has the focus with its text selected: typing replaces it.
    sleep 0.3
}
# other_window NOT REGEX: the id of a visible window of the program whose caption matches, other
# than NOT, once NOT has gone.
other_window() {
    local deadline w
    deadline=$(e2e_deadline 10)
    while e2e_before "$deadline"; do
        if (($(e2e_windows "$pid" | grep -cx "$1") == 0)); then
            for w in $(e2e_windows "$pid"); do
                [[ $(xdotool getwindowname "$w" 2>/dev/null) =~ $2 ]] && {
                    echo "$w"
                    return 0
                }
            done
        fi
        sleep 0.05
    done
    return 1
}

e2e_section "three sheets on the default printer"
e2e_start
pid=$E2E_PID
e2e_wait_window "$pid" "^${E2E_SPLASH_CAPTION}\$" >/dev/null || e2e_abort "the splash window appears"
key Return
main=$(e2e_wait_window "$pid" "^${E2E_DESIGN_PREFIX}") || e2e_abort "Return on \"Load ::\" shows the main window"
rm -f "$QUILLRUN_PRINT_OUT"
open_dialog
e2e_pass "Ctrl+Shift+P opens the print dialog"
xdotool type --delay 20 3
key Return
e2e_check "\"3\" and Return print: the printing caption" \
    e2e_wait_caption "$main" "$E2E_PRINTING_CAPTION" 20
if out=$("$here/../support/wait-print.sh" 30 2>&1); then
    e2e_check "one job of three pages: the sheet shown, then the next two" \
        pages_are "$QUILLRUN_PRINT_OUT" "$E2E_WORK"/sheet{1,2,3}
    e2e_equal "one job" 1 "$(lpstat -W completed -o "$QUILLRUN_PRINT_QUEUE" | wc -l)"
else
    e2e_fail "the job reaches the queue's file" "$out"
fi
e2e_check "the window shows the last sheet printed" wait_sheet "$E2E_WORK/sheet3"

e2e_section "another printer, chosen from the keyboard"
open_dialog
xdotool type --delay 20 2
key Tab Up Up Return
# The printer gets the job as its queue's filters made it; the document as the program sent it
# is the one cupsd kept.
a4_jobs_done() {
    [[ $(lpstat -W completed -o quillrun-a4 | wc -l) == "$1" ]]
}
e2e_wait_until 30 a4_jobs_done 1 || true
e2e_equal "Tab and Up twice choose quillrun-a4, which gets one job" 1 \
    "$(lpstat -W completed -o quillrun-a4 | wc -l)"
job=$(lpstat -W completed -o quillrun-a4 | awk '{ print $1 }' | sed 's/.*-//')
document=$QUILLRUN_PRINT_SPOOL/$(printf 'd%05d-001' "${job:-0}")
e2e_check "of the two sheets from the one shown" pages_are "$document" "$E2E_WORK"/sheet{3,4}
e2e_check "the window shows the last sheet printed" wait_sheet "$E2E_WORK/sheet4"

e2e_section "PDF file"
saved=$E2E_WORK/sheets.pdf
open_dialog
xdotool type --delay 20 2
key Tab End Return
e2e_wait_window "$pid" "^Save the sheet as PDF\$" >/dev/null ||
    e2e_abort "\"PDF file\" and Return open the save dialog"
e2e_pass "\"PDF file\" and Return open the save dialog"
sleep 0.5
xdotool type --delay 5 "$saved"
key Return
e2e_wait_until 10 test -s "$saved" || true
e2e_check "the PDF holds the two sheets" pages_are "$saved" "$E2E_WORK"/sheet{4,5}
e2e_equal "a file is not a print: the caption stays" "$E2E_PRINTING_CAPTION" "$(e2e_caption "$main")"
e2e_check "the window shows the last sheet saved" wait_sheet "$E2E_WORK/sheet5"

e2e_section "remembered, then the set, the first sheet and the copies by their mnemonics"
open_dialog
# The count and the PDF file are remembered: Return alone saves two sheets again, the save
# dialog at the last file.
key Return
if save=$(e2e_wait_window "$pid" "^Save the sheet as PDF\$"); then
    e2e_pass "the dialog remembers the PDF file: Return opens the save dialog"
    key Escape
    e2e_wait_no_window "$pid" "^Save the sheet as PDF\$" 10 || true
else
    e2e_fail "the dialog remembers the PDF file: Return opens the save dialog" "no save dialog"
fi
open_dialog
key alt+p Home alt+o
xdotool type --delay 20 2
key alt+e
xdotool type --delay 20 3
key alt+f
xdotool type --delay 20 5
key Return
e2e_wait_until 30 a4_jobs_done 2 || true
e2e_equal "Home chooses quillrun-a4, which gets a second job" 2 \
    "$(lpstat -W completed -o quillrun-a4 | wc -l)"
job=$(lpstat -W completed -o quillrun-a4 | awk '{ print $1 }' | sed 's/.*-//' | sort -n | tail -n 1)
document=$QUILLRUN_PRINT_SPOOL/$(printf 'd%05d-001' "${job:-0}")
marks=$(pdftotext "$document" - 2>/dev/null | grep -o 'Set [0-9]* [^ ]* Sheet [0-9]*' | tr '\n' '|')
e2e_equal "two sheets from sheet 5 of set 3, two copies collated, each marked" \
    "Set 3 · Sheet 5|Set 3 · Sheet 6|Set 3 · Sheet 5|Set 3 · Sheet 6|" "$marks"
e2e_check "a print from another set leaves the window at its sheet" wait_sheet "$E2E_WORK/sheet5"

e2e_section "a count beyond the limit is refused"
open_dialog
xdotool type --delay 20 1500
key Return
if box=$(e2e_wait_window "$pid" "^KESTOVAR Quillrun\$" 10); then
    e2e_pass "1500 and Return: a box refuses it"
    xdotool windowactivate --sync "$box" 2>/dev/null
    key Return
    e2e_check "the box goes, the dialog stays" e2e_wait_no_window "$pid" "^KESTOVAR Quillrun\$" 10
    e2e_check "the dialog stays open" e2e_wait_window "$pid" "^Print\$" 5
    key Escape
    e2e_check "Escape closes the dialog" e2e_wait_no_window "$pid" "^Print\$" 10
else
    e2e_fail "1500 and Return: a box refuses it" "no box came"
fi
e2e_equal "nothing more reached quillrun-a4" 2 "$(lpstat -W completed -o quillrun-a4 | wc -l)"

e2e_section "a long print cancelled while its pages are drawn"
# The credits caption, so that a caption the cancel left alone shows as such.
e2e_click "$main" "${E2E_GAME_CELL_AT[@]}"
e2e_wait_caption "$main" "$E2E_CREDITS_CAPTION" >/dev/null
rm -f "$QUILLRUN_PRINT_OUT"
open_dialog
# The dialog remembers the PDF file chosen last: the default queue is the one before it.
xdotool type --delay 20 1000
key Tab End Up Return
if progress=$(e2e_wait_window "$pid" "^KESTOVAR Quillrun\$" 10); then
    e2e_pass "a print of 1,000 sheets shows its progress"
    # As a user would: once the window is up and has the focus.
    xdotool windowactivate --sync "$progress" 2>/dev/null
    sleep 0.3
    key Escape
    sleep 0.3
    if box=$(other_window "$progress" "^KESTOVAR Quillrun\$"); then
        e2e_pass "Escape cancels it: the progress goes and a box says so"
        xdotool windowactivate --sync "$box" 2>/dev/null
        key Return
    else
        e2e_fail "Escape cancels it: the progress goes and a box says so" "no box came"
    fi
else
    e2e_fail "a print of 1,000 sheets shows its progress" "no progress window"
fi
e2e_check "the box goes" e2e_wait_no_window "$pid" "^KESTOVAR Quillrun\$" 10
# The pages go to the print system as they are drawn, so a job is begun with the first of them;
# the cancel cancels it: nothing of it waits on the queue.
e2e_equal "no job is left on the queue" "" "$(lpstat -W not-completed -o)"
e2e_check "nothing was printed" test ! -e "$QUILLRUN_PRINT_OUT"
e2e_equal "the caption stays" "$E2E_CREDITS_CAPTION" "$(e2e_caption "$main")"
e2e_check "the window still shows the sheet it showed" wait_sheet "$E2E_WORK/sheet5"

e2e_section "exit"
key ctrl+q
e2e_expect_exit "Ctrl+Q" "$pid"

# A print server that accepts and never answers: the dialog does not wait for its list of
# printers, and a print asked for at once fails once the listing's deadline has passed, not a
# second deadline later.
e2e_section "a print server that never answers"
fake_port=$E2E_WORK/fake.port
python3 "$here/../ui/printing/fakes/fakeprintserver.py" silent --port-file "$fake_port" \
    --upstream "$CUPS_SERVER" --lifetime 120 >/dev/null 2>&1 &
e2e_pids+=("$!")
e2e_wait_until 5 test -s "$fake_port" || e2e_abort "the silent print server starts"
e2e_start CUPS_SERVER=127.0.0.1:$(<"$fake_port")
pid=$E2E_PID
e2e_wait_window "$pid" "^${E2E_SPLASH_CAPTION}\$" >/dev/null || e2e_abort "the splash window appears"
key Return
main=$(e2e_wait_window "$pid" "^${E2E_DESIGN_PREFIX}") || e2e_abort "Return on \"Load ::\" shows the main window"
started=$EPOCHREALTIME
key ctrl+shift+p
if dialog=$(e2e_wait_window "$pid" "^Print\$" 5); then
    opened=$EPOCHREALTIME
    e2e_check "the dialog opens at once (within 2 s), the printers still being listed" \
        python3 -c "import sys; sys.exit(0 if $opened - $started < 2 else 1)"
    sleep 0.3
    key Return
    if box=$(e2e_wait_window "$pid" "^KESTOVAR Quillrun\$" 30); then
        boxed=$EPOCHREALTIME
        e2e_check "the failure box comes within 17 s of Ctrl+Shift+P ($(python3 -c "print(round($boxed - $started, 1))") s)" \
            python3 -c "import sys; sys.exit(0 if $boxed - $started <= 17 else 1)"
        xdotool windowactivate --sync "$box" 2>/dev/null
        key Return
        e2e_check "the box goes" e2e_wait_no_window "$pid" "^KESTOVAR Quillrun\$" 10
    else
        e2e_fail "a print asked for at once fails with a box" "no box within 30 s"
    fi
else
    e2e_fail "Ctrl+Shift+P opens the print dialog at once" "no dialog within 5 s"
fi
key ctrl+q
e2e_expect_exit "Ctrl+Q after the failed print" "$pid"

e2e_finish

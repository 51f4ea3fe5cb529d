#!/usr/bin/env bash
# The program from the keyboard alone (run under with-cups.sh, with-xvfb.sh and with-openbox.sh):
# the pointer never touches a window. Return on "Load ::" opens the main window, Ctrl+N and
# Return on "[ Generate New ]" make new sheets, Tab and Return print one job through the private
# print system, Ctrl+S saves the sheet as a PDF through the save dialog, Ctrl+Q ends the program.
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
e2e_init "$@"

[[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]] ||
    e2e_skip "no window manager: run through tests/support/with-openbox.sh"
[[ -n ${QUILLRUN_PRINT_OUT:-} && -n ${CUPS_SERVER:-} ]] ||
    e2e_skip "no private print system: run through tests/support/with-cups.sh"
command -v pdftotext >/dev/null || e2e_skip "pdftotext is missing (package poppler-utils)"
for n in 1 2 3; do
    e2e_sheet "$n" "$E2E_WORK/sheet$n"
done

# Keys go to the window that has the focus, as a user's keyboard does.
key() {
    xdotool key --clearmodifiers "$@"
}
wait_sheet() {
    e2e_wait_sheet "$main" "$1"
}

e2e_section "open the main window"
e2e_start
pid=$E2E_PID
e2e_wait_window "$pid" "^${E2E_SPLASH_CAPTION}\$" >/dev/null || e2e_abort "the splash window appears"
key Return
main=$(e2e_wait_window "$pid" "^${E2E_DESIGN_PREFIX}") || e2e_abort "Return on \"Load ::\" shows the main window"
e2e_pass "Return on \"Load ::\" shows the main window"
e2e_check "which is the active window" bash -c "[[ \$(xdotool getactivewindow) == $main ]]"
e2e_check "showing the first sheet" wait_sheet "$E2E_WORK/sheet1"

e2e_section "generate"
key ctrl+n
e2e_check "Ctrl+N shows the second sheet" wait_sheet "$E2E_WORK/sheet2"
key Return
e2e_check "Return on \"[ Generate New ]\" shows the third" wait_sheet "$E2E_WORK/sheet3"

e2e_section "print"
rm -f "$QUILLRUN_PRINT_OUT"
key Tab Return
e2e_check "Tab and Return on \"[ Printing ]\" set the printing caption" \
    e2e_wait_caption "$main" "$E2E_PRINTING_CAPTION" 20
if out=$("$here/../support/wait-print.sh" 30 2>&1); then
    e2e_check "the job's page is the third sheet" e2e_pdf_sheet "$QUILLRUN_PRINT_OUT" "$E2E_WORK/sheet3"
else
    e2e_fail "the job reaches the queue's file" "$out"
fi

e2e_section "save as PDF"
saved=$E2E_WORK/saved.pdf
key ctrl+s
dialog=$(e2e_wait_window "$pid" "^Save the sheet as PDF\$") || e2e_abort "Ctrl+S opens the save dialog"
e2e_pass "Ctrl+S opens the save dialog"
# The file name field has the focus with the suggested name selected: typing replaces it.
sleep 0.5
xdotool type --delay 5 "$saved"
key Return
e2e_check "the typed path and Return save the PDF" e2e_wait_until 10 test -s "$saved"
e2e_check "which is the third sheet" e2e_pdf_sheet "$saved" "$E2E_WORK/sheet3"
e2e_check "and the dialog is gone" e2e_wait_no_window "$pid" "^Save the sheet as PDF\$"
e2e_equal "the caption stays" "$E2E_PRINTING_CAPTION" "$(e2e_caption "$main")"

e2e_section "a held shortcut"
# Held down, a key repeats about 30 times a second: a held shortcut is still one command.
all_jobs() { lpstat -W all -o "$QUILLRUN_PRINT_QUEUE" 2>/dev/null | wc -l; }
before=$(all_jobs)
rm -f "$QUILLRUN_PRINT_OUT"
xdotool keydown ctrl+p
sleep 5
xdotool keyup ctrl+p
e2e_settle
"$here/../support/wait-print.sh" 60 >/dev/null 2>&1
e2e_equal "Ctrl+P held for 5 s prints one job" 1 $(($(all_jobs) - before))
# Return on the focused command, "[ Printing ]", the same.
before=$(all_jobs)
rm -f "$QUILLRUN_PRINT_OUT"
xdotool keydown Return
sleep 3
xdotool keyup Return
e2e_settle
"$here/../support/wait-print.sh" 60 >/dev/null 2>&1
e2e_equal "Return held for 3 s on \"[ Printing ]\" prints one job" 1 $(($(all_jobs) - before))

# Ctrl+S held down: the save dialog opens, and once it is closed (through the window manager,
# the key still held) the repeats that follow reach the main window again, and must not open it
# once more.
dialogs_after_held_ctrl_s() {
    local dialog count=0
    xdotool keydown ctrl+s
    if dialog=$(e2e_wait_window "$pid" "^Save the sheet as PDF\$" 10); then
        count=1
        sleep 0.5
        e2e_close_window "$dialog"
        e2e_wait_no_window "$pid" "^Save the sheet as PDF\$" 5
        sleep 1.5
    fi
    xdotool keyup ctrl+s
    while e2e_wait_window "$pid" "^Save the sheet as PDF\$" 2 >/dev/null && ((count < 10)); do
        count=$((count + 1))
        key Escape
        e2e_wait_no_window "$pid" "^Save the sheet as PDF\$" 5 || break
    done
    echo "$count"
}
e2e_equal "Ctrl+S held opens the save dialog once, closed or not" 1 "$(dialogs_after_held_ctrl_s)"

e2e_section "the context menu"
# menu_by KEY...: the keys open the menu, under the focused command ("[ Printing ]"), and Escape
# closes it with nothing run.
menu_by() {
    local popup x y placed=0
    key "$@"
    popup=$(e2e_wait_popup "$pid" 5) || {
        echo "no menu appeared"
        return 1
    }
    read -r _ x y _ <<<"$popup"
    read -r main_x main_y _ <<<"$(e2e_geometry "$main")"
    # The commands row's boxes are 17 pixels high from y 64; "[ Printing ]" starts at x 128.
    ((x == main_x + 128 && y == main_y + 80)) || placed=1
    key Escape
    e2e_wait_no_popup "$pid" 5 || {
        echo "Escape left the menu open"
        return 1
    }
    ((placed == 0)) || {
        echo "the menu was at $x,$y, not under \"[ Printing ]\" at $((main_x + 128)),$((main_y + 80))"
        return 1
    }
}
e2e_check "Shift+F10 opens it under the focused command; Escape closes it" menu_by shift+F10
e2e_check "so does the Menu key" menu_by Menu
e2e_check "and the sheet is still the third" wait_sheet "$E2E_WORK/sheet3"

e2e_section "exit"
key ctrl+q
e2e_expect_exit "Ctrl+Q" "$pid"

e2e_finish

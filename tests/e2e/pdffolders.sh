#!/usr/bin/env bash
# Save as PDF from home folders with awkward names (run under with-xvfb.sh and with-openbox.sh):
# one whose name holds a tab is saved into like any other, and one whose name is not valid in
# the system's encoding, which the program cannot open, is named in a box before the dialog
# rather than the dialog silently opening in the working folder.
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
e2e_init "$@"

[[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]] ||
    e2e_skip "no window manager: run through tests/support/with-openbox.sh"
dialog_regex="^Save the sheet as PDF\$"
box_regex="^KESTOVAR Quillrun\$"

key() {
    xdotool key --clearmodifiers "$@"
}

# The program's working folder: where the dialog would fall back to.
cwd=$E2E_WORK/cwd
mkdir -p "$cwd"
cd "$cwd" || e2e_abort "the working folder"

e2e_section "a home folder whose name holds a tab"
home=$E2E_WORK/tab$'\t'here
mkdir -p "$home"
e2e_start_main HOME="$home"
pid=$E2E_PID
key ctrl+s
e2e_wait_window "$pid" "$dialog_regex" >/dev/null || e2e_abort "Ctrl+S opens the save dialog"
e2e_pass "Ctrl+S opens the save dialog"
# The name field has the focus with the suggested name selected: typing replaces it.
sleep 0.5
xdotool type --delay 5 "sheet.pdf"
key Return
e2e_check "the typed name and Return save the PDF in the home folder" \
    e2e_wait_until 10 test -s "$home/sheet.pdf"
e2e_check "the dialog is gone" e2e_wait_no_window "$pid" "$dialog_regex" 5
e2e_equal "and no box came" "" "$(e2e_wait_window "$pid" "$box_regex" 1)"
e2e_stop_pid "$pid"

e2e_section "a home folder whose name is not valid UTF-8"
home=$E2E_WORK/caf$'\xe9'
mkdir -p "$home"
e2e_start_main HOME="$home" LANG=C.UTF-8
pid=$E2E_PID
key ctrl+s
if box=$(e2e_wait_window "$pid" "$box_regex" 10); then
    e2e_pass "Ctrl+S says first that the home folder cannot be used"
    xdotool windowfocus --sync "$box" key Return
    e2e_check "Return closes the box" e2e_wait_no_window "$pid" "$box_regex" 5
else
    e2e_fail "Ctrl+S says first that the home folder cannot be used" "no box within 10 s"
fi
dialog=$(e2e_wait_window "$pid" "$dialog_regex" 10) || e2e_abort "the save dialog opens"
e2e_pass "the save dialog opens then"
xdotool windowfocus --sync "$dialog" key Escape
e2e_check "Escape closes it" e2e_wait_no_window "$pid" "$dialog_regex" 5
e2e_equal "nothing is saved in the working folder" "" "$(ls -A "$cwd")"

e2e_finish

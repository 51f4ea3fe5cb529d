#!/usr/bin/env bash
# The print dialog on a 640 x 480 screen, under openbox, with a printer whose name and
# description are far wider than the screen: the dialog lies on the screen, whole, once the
# printers are in its list.
#
# Run by CTest without servers of its own; it runs itself again under with-cups.sh, an Xvfb of
# that size and with-openbox.sh, as
#   printdialog_small.sh --inner --program QUILLRUN --sheetdump SHEETDUMP
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
support=$here/../support
readonly SCREEN_W=640 SCREEN_H=480
if [[ ${1:-} != --inner ]]; then
    QUILLRUN_XVFB_SCREEN=${SCREEN_W}x${SCREEN_H}x24 exec "$support/with-cups.sh" \
        "$support/with-xvfb.sh" "$support/with-openbox.sh" "$0" --inner "$@"
fi
shift
source "$here/lib.sh"
e2e_init "$@"
[[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]] ||
    e2e_skip "no window manager: run through tests/support/with-openbox.sh"
[[ -n ${QUILLRUN_PRINT_QUEUE:-} && -n ${CUPS_SERVER:-} ]] ||
    e2e_skip "no private print system: run through tests/support/with-cups.sh"

long_name=quillrun-$(printf 'wide%.0s' {1..25})
long_description="The printer at the far end of the second floor corridor, beside the \
kitchen, behind the door that sticks, which prints on both sides when it is in the mood for it"
lpadmin -p "$long_name" -D "$long_description" -E -v file:///dev/null \
    -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd ||
    e2e_abort "lpadmin makes a queue with a long name"

key() {
    xdotool key --clearmodifiers "$@"
}

e2e_start
pid=$E2E_PID
e2e_wait_window "$pid" "^${E2E_SPLASH_CAPTION}\$" >/dev/null || e2e_abort "the splash window appears"
key Return
e2e_wait_window "$pid" "^${E2E_DESIGN_PREFIX}" >/dev/null || e2e_abort "Return on \"Load ::\" shows the main window"
key ctrl+shift+p
dialog=$(e2e_wait_window "$pid" "^Print\$") || e2e_abort "Ctrl+Shift+P opens the print dialog"
# The list comes from the print system behind the open dialog; the dialog grows to it.
sleep 2
on_screen() {
    local x y w h
    read -r x y w h <<<"$(e2e_geometry "$dialog")"
    [[ -n $w ]] && ((x >= 0 && y >= 0 && x + w <= SCREEN_W && y + h <= SCREEN_H)) || {
        echo "the dialog's client area is ${w}x${h} at ${x},${y}, not within ${SCREEN_W}x${SCREEN_H}"
        return 1
    }
}
e2e_check "the dialog lies whole on the ${SCREEN_W}x${SCREEN_H} screen" on_screen
# The long printer is the first in the list: Tab, Home choose it, and the dialog stays on the
# screen.
key Tab Home
sleep 0.5
e2e_check "with the long printer chosen, too" on_screen
key Escape
e2e_check "Escape closes the dialog" e2e_wait_no_window "$pid" "^Print\$" 10
key ctrl+q
e2e_expect_exit "Ctrl+Q" "$pid"
e2e_finish

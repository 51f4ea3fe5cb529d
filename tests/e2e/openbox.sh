#!/usr/bin/env bash
# Under a real window manager (run under with-xvfb.sh and with-openbox.sh): openbox frames both
# windows, yet their client areas sit at their designed places; the main window cannot be
# resized; a close through the window manager, by its close key or its close request, ends the
# program with status 0.
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
e2e_init "$@"

[[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]] ||
    e2e_skip "no window manager: run through tests/support/with-openbox.sh"

# The window a client window sits in; under a window manager that is its frame, not the root.
parent_of() {
    xwininfo -children -id "$1" 2>/dev/null | awk '/Parent window id:/ { print $4 }'
}

framed() {
    local parent root
    parent=$(parent_of "$1")
    root=$(xwininfo -root 2>/dev/null | awk '/Window id:/ { print $4 }')
    [[ -n $parent && $parent != "$root" ]] || {
        echo "the window's parent is the root window: nothing frames it"
        return 1
    }
}

# The client's own size hints, as the window manager reads them.
size_hints() {
    xprop -id "$1" WM_NORMAL_HINTS 2>/dev/null |
        grep -E 'program specified (minimum|maximum) size' | sed 's/^[[:space:]]*//'
}

wm_close() {
    python3 "$here/../support/xclient.py" close "$1"
}

e2e_section "start"
e2e_start
splash=$(e2e_wait_window "$E2E_PID" "^${E2E_SPLASH_CAPTION}\$") ||
    e2e_abort "the splash window appears"
e2e_pass "the splash window appears"
e2e_check "openbox frames it" framed "$splash"
e2e_equal "it is the only visible window of the program" "$splash" "$(e2e_windows "$E2E_PID")"
e2e_equal "its client area is 312 x 213 at 258,437" "$E2E_SPLASH_GEOMETRY" "$(e2e_geometry "$splash")"

e2e_section "\"Load ::\""
e2e_click "$splash" "${E2E_LOAD_AT[@]}"
main=$(e2e_wait_window "$E2E_PID" "^${E2E_DESIGN_PREFIX}") || e2e_abort "the main window appears"
e2e_pass "the main window appears"
e2e_check "openbox frames it" framed "$main"
e2e_check "the splash is gone" e2e_wait_no_window "$E2E_PID" "^${E2E_SPLASH_CAPTION}\$" 5
e2e_equal "its client area is 746 x 987 at 47,33" "$E2E_MAIN_GEOMETRY" "$(e2e_geometry "$main")"
e2e_equal "its minimum and maximum size hints are both its size" \
    "$(printf '%s\n' 'program specified minimum size: 746 by 987' \
        'program specified maximum size: 746 by 987')" "$(size_hints "$main")"
# A resize asked of the window manager is refused.
xdotool windowsize "$main" 900 700 2>/dev/null
e2e_settle
e2e_equal "a resize leaves it as it was" "$E2E_MAIN_GEOMETRY" "$(e2e_geometry "$main")"

e2e_section "closing the main window through the window manager"
wm_close "$main"
e2e_expect_exit "the window manager's close of the main window" "$E2E_PID"

e2e_section "the window manager's close key on the splash"
e2e_start
splash=$(e2e_wait_window "$E2E_PID" "^${E2E_SPLASH_CAPTION}\$") ||
    e2e_abort "the splash window appears"
# Openbox's stock key for Close is Alt+F4, for the window that has the focus: the splash is
# activated through the window manager first.
xdotool windowactivate --sync "$splash" 2>/dev/null
# The key goes to the window openbox holds active; on a busy machine that can lag the request.
splash_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$splash" ]]; }
deadline=$(e2e_deadline 5)
until splash_active || ! e2e_before "$deadline"; do
    sleep 0.05
done
e2e_check "openbox holds the splash active" splash_active
xdotool key --clearmodifiers alt+F4
e2e_expect_exit "Alt+F4 on the splash" "$E2E_PID"

e2e_finish

#!/usr/bin/env bash
# with-xvfb.sh COMMAND [ARGS...]
#
# Runs COMMAND against an X server of its own: an Xvfb on the first free display, one screen of
# 1280 x 1024 at 24 bits (or the WIDTHxHEIGHTxDEPTH that QUILLRUN_XVFB_SCREEN names), no window
# manager, no TCP listener. COMMAND sees DISPLAY set to it.
# The exit status is COMMAND's; Xvfb is stopped by its PID whatever happens, so any number of
# these can run side by side. Exits 77 (CTest's SKIP_RETURN_CODE) when Xvfb, xdotool or
# ImageMagick's import is missing.
set -uo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
harness_usage 1 "COMMAND [ARGS...]" "$@"
[[ -x /usr/bin/Xvfb ]] || harness_skip "/usr/bin/Xvfb is missing (package xvfb)"
command -v xdotool >/dev/null || harness_skip "xdotool is missing (package xdotool)"
[[ -x /usr/bin/import ]] || harness_skip "/usr/bin/import is missing (package imagemagick)"

harness_begin xvfb

# -noreset: by default the server resets whenever its last client leaves, and a program started
# at that moment cannot connect.
/usr/bin/Xvfb -displayfd 9 -screen 0 "${QUILLRUN_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
    9>"$harness_dir/display" </dev/null >"$harness_dir/log" 2>&1 &
xvfb_pid=$!
harness_pids+=("$xvfb_pid")

if ! display=$(harness_display_from "$harness_dir/display" "$xvfb_pid"); then
    echo "$harness_name: Xvfb did not start; its log:" >&2
    cat "$harness_dir/log" >&2
    exit 1
fi
export DISPLAY=:$display
unset WAYLAND_DISPLAY

# The first key sent through XTEST (xdotool) switches the server's keyboard to the XTEST device's
# keymap, and every client is told the keymap changed: openbox then drops and takes again all its
# key bindings, and a key that arrives meanwhile, a test's Alt+F4, is lost. One harmless key here
# makes that switch before a window manager or the program starts.
xdotool key shift 2>/dev/null

harness_run "$@"

#!/usr/bin/env bash
# with-xvfb.sh COMMAND [ARGS...]
#
# Runs COMMAND against an X server of its own: an Xvfb on the first free display, one screen of
# 1280 x 1024 at 24 bits, no window manager, no TCP listener. COMMAND sees DISPLAY set to it.
# The exit status is COMMAND's; Xvfb is stopped by its PID whatever happens, so any number of
# these can run side by side. Exits 77 (CTest's SKIP_RETURN_CODE) when Xvfb, xdotool or
# ImageMagick's import is missing.
set -uo pipefail

skip() {
    echo "with-xvfb.sh: skipped: $*" >&2
    exit 77
}

if (($# == 0)); then
    echo "usage: with-xvfb.sh COMMAND [ARGS...]" >&2
    exit 2
fi
[[ -x /usr/bin/Xvfb ]] || skip "/usr/bin/Xvfb is missing (package xvfb)"
command -v xdotool >/dev/null || skip "xdotool is missing (package xdotool)"
[[ -x /usr/bin/import ]] || skip "/usr/bin/import is missing (package imagemagick)"

source "$(dirname "${BASH_SOURCE[0]}")/stop-pid.sh"

dir=$(mktemp -d /tmp/quillrun-xvfb.XXXXXX) || exit 1
xvfb_pid=
command_pid=

stop() {
    local status=$?
    if [[ -n $command_pid ]] && kill -0 "$command_pid" 2>/dev/null; then
        kill -TERM "$command_pid" 2>/dev/null
        wait "$command_pid" 2>/dev/null
    fi
    stop_pid "$xvfb_pid"
    rm -rf "$dir"
    exit "$status"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# -displayfd makes Xvfb pick a free display itself and write its number once it accepts
# clients, so there is no race with other servers starting at the same time. -noreset: by
# default the server resets whenever its last client leaves, and a program started at that
# moment cannot connect.
/usr/bin/Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset 9>"$dir/display" \
    </dev/null >"$dir/log" 2>&1 &
xvfb_pid=$!

display=
for _ in $(seq 100); do
    if read -r display 2>/dev/null <"$dir/display" && [[ $display =~ ^[0-9]+$ ]]; then
        break
    fi
    display=
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ -z $display ]]; then
    echo "with-xvfb.sh: Xvfb did not start; its log:" >&2
    cat "$dir/log" >&2
    exit 1
fi
export DISPLAY=:$display
unset WAYLAND_DISPLAY

# In the background, so that a TERM from the test driver reaches the trap at once.
"$@" &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=
exit "$status"

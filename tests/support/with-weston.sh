#!/usr/bin/env bash
# with-weston.sh COMMAND [ARGS...]
#
# Runs COMMAND in a Wayland session of its own: weston's headless backend (1280 x 1024) on a
# socket in a private XDG_RUNTIME_DIR, and a standalone Xwayland on that socket as the X display,
# as a desktop's XWayland is. weston's own --xwayland is not used: it brings weston's X window
# manager, which places X windows itself; the standalone one shows them where they ask to be.
# COMMAND sees WAYLAND_DISPLAY, DISPLAY and XDG_RUNTIME_DIR set to them. The exit status is
# COMMAND's; Xwayland and weston are stopped by their PIDs whatever happens, so any number of
# these can run side by side. Exits 77 (CTest's SKIP_RETURN_CODE) when weston, its headless
# backend or Xwayland is missing, or when weston cannot run on this machine.
set -uo pipefail

skip() {
    echo "with-weston.sh: skipped: $*" >&2
    exit 77
}

if (($# == 0)); then
    echo "usage: with-weston.sh COMMAND [ARGS...]" >&2
    exit 2
fi
command -v weston >/dev/null || skip "weston is missing (package weston)"
[[ -x /usr/bin/Xwayland ]] || skip "/usr/bin/Xwayland is missing (package xwayland)"
compgen -G "/usr/lib/*/libweston-*/headless-backend.so" >/dev/null ||
    skip "weston's headless backend is missing (package libweston-10-0)"

source "$(dirname "${BASH_SOURCE[0]}")/stop-pid.sh"

dir=$(mktemp -d /tmp/quillrun-weston.XXXXXX) || exit 1
chmod 0700 "$dir"
weston_pid=
xwayland_pid=
command_pid=

stop() {
    local status=$?
    if [[ -n $command_pid ]] && kill -0 "$command_pid" 2>/dev/null; then
        kill -TERM "$command_pid" 2>/dev/null
        wait "$command_pid" 2>/dev/null
    fi
    stop_pid "$xwayland_pid"
    stop_pid "$weston_pid"
    rm -rf "$dir"
    exit "$status"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

export XDG_RUNTIME_DIR=$dir
socket=quillrun-$$
weston --backend=headless-backend.so --socket="$socket" --width=1280 --height=1024 \
    --idle-time=0 --no-config </dev/null >"$dir/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [[ -S $dir/$socket ]] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ ! -S $dir/$socket ]]; then
    echo "with-weston.sh: weston's log:" >&2
    tail -n 20 "$dir/weston.log" >&2
    skip "weston's headless backend does not start here"
fi
export WAYLAND_DISPLAY=$socket

# Not rootless: one screen the size of weston's output, with no window manager on it.
/usr/bin/Xwayland -displayfd 9 -nolisten tcp -noreset 9>"$dir/display" </dev/null \
    >"$dir/xwayland.log" 2>&1 &
xwayland_pid=$!
display=
for _ in $(seq 100); do
    if read -r display 2>/dev/null <"$dir/display" && [[ $display =~ ^[0-9]+$ ]]; then
        break
    fi
    display=
    kill -0 "$xwayland_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ -z $display ]]; then
    echo "with-weston.sh: Xwayland did not start; its log:" >&2
    cat "$dir/xwayland.log" >&2
    exit 1
fi
export DISPLAY=:$display

"$@" &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=
exit "$status"

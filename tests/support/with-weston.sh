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

source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
harness_usage 1 "COMMAND [ARGS...]" "$@"
command -v weston >/dev/null || harness_skip "weston is missing (package weston)"
[[ -x /usr/bin/Xwayland ]] || harness_skip "/usr/bin/Xwayland is missing (package xwayland)"
compgen -G "/usr/lib/*/libweston-*/headless-backend.so" >/dev/null ||
    harness_skip "weston's headless backend is missing (package libweston-10-0)"

harness_begin weston
chmod 0700 "$harness_dir"

export XDG_RUNTIME_DIR=$harness_dir
socket=quillrun-$$
weston --backend=headless-backend.so --socket="$socket" --width=1280 --height=1024 \
    --idle-time=0 --no-config </dev/null >"$harness_dir/weston.log" 2>&1 &
weston_pid=$!
harness_pids+=("$weston_pid")
for _ in $(seq 100); do
    [[ -S $harness_dir/$socket ]] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ ! -S $harness_dir/$socket ]]; then
    echo "$harness_name: weston's log:" >&2
    tail -n 20 "$harness_dir/weston.log" >&2
    harness_skip "weston's headless backend does not start here"
fi
export WAYLAND_DISPLAY=$socket

# Not rootless: one screen the size of weston's output, with no window manager on it. An Xwayland
# that knows -geometry (Xwayland 23 and later) starts its rootful screen at 640 x 480 unless told
# the size; an older one takes the output's size and knows no such option.
screen=()
# The whole help is read before it is searched: grep -q would stop reading at the match, and the
# help's writer, cut off, would make the pipeline fail under pipefail.
xwayland_help=$(/usr/bin/Xwayland -help 2>&1 || true)
if grep -q '^-geometry ' <<<"$xwayland_help"; then
    screen=(-geometry 1280x1024)
fi
/usr/bin/Xwayland -displayfd 9 -nolisten tcp -noreset "${screen[@]}" 9>"$harness_dir/display" \
    </dev/null >"$harness_dir/xwayland.log" 2>&1 &
xwayland_pid=$!
harness_pids+=("$xwayland_pid")
if ! display=$(harness_display_from "$harness_dir/display" "$xwayland_pid"); then
    echo "$harness_name: Xwayland did not start; its log:" >&2
    cat "$harness_dir/xwayland.log" >&2
    exit 1
fi
export DISPLAY=:$display

harness_run "$@"

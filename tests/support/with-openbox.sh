#!/usr/bin/env bash
# with-openbox.sh COMMAND [ARGS...]
#
# Inside with-xvfb.sh: runs COMMAND with the openbox window manager managing the X server, so
# that windows get frames, title bars and the window manager's close and resize rules, as on a
# user's desktop. openbox runs with an empty home of its own (its stock configuration) and is
# stopped by its PID whatever happens. Exits 77 when openbox is missing.
set -uo pipefail

skip() {
    echo "with-openbox.sh: skipped: $*" >&2
    exit 77
}

if (($# == 0)); then
    echo "usage: with-openbox.sh COMMAND [ARGS...]" >&2
    exit 2
fi
[[ -n ${DISPLAY:-} ]] || skip "no DISPLAY: run inside with-xvfb.sh"
command -v openbox >/dev/null || skip "openbox is missing (package openbox)"
command -v xprop >/dev/null || skip "xprop is missing (package x11-utils)"

source "$(dirname "${BASH_SOURCE[0]}")/stop-pid.sh"

dir=$(mktemp -d /tmp/quillrun-openbox.XXXXXX) || exit 1
openbox_pid=
command_pid=

stop() {
    local status=$?
    if [[ -n $command_pid ]] && kill -0 "$command_pid" 2>/dev/null; then
        kill -TERM "$command_pid" 2>/dev/null
        wait "$command_pid" 2>/dev/null
    fi
    stop_pid "$openbox_pid"
    rm -rf "$dir"
    exit "$status"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir -p "$dir/home"
HOME=$dir/home XDG_CONFIG_HOME=$dir/home/.config XDG_CACHE_HOME=$dir/home/.cache \
    openbox --sm-disable </dev/null >"$dir/log" 2>&1 &
openbox_pid=$!

# A window manager that has taken over names itself on the root window.
managing=
for _ in $(seq 100); do
    kill -0 "$openbox_pid" 2>/dev/null || break
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        managing=1
        break
    fi
    sleep 0.1
done
if [[ -z $managing ]]; then
    echo "with-openbox.sh: openbox did not take over the display; its log:" >&2
    cat "$dir/log" >&2
    exit 1
fi

"$@" &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=
exit "$status"

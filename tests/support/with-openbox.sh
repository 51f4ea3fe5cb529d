#!/usr/bin/env bash
# with-openbox.sh COMMAND [ARGS...]
#
# Inside with-xvfb.sh: runs COMMAND with the openbox window manager managing the X server, so
# that windows get frames, title bars and the window manager's close and resize rules, as on a
# user's desktop. openbox runs with an empty home of its own (its stock configuration) and is
# stopped by its PID whatever happens. Exits 77 when openbox is missing.
set -uo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
harness_usage 1 "COMMAND [ARGS...]" "$@"
[[ -n ${DISPLAY:-} ]] || harness_skip "no DISPLAY: run inside with-xvfb.sh"
command -v openbox >/dev/null || harness_skip "openbox is missing (package openbox)"
command -v xprop >/dev/null || harness_skip "xprop is missing (package x11-utils)"

harness_begin openbox

home=$harness_dir/home
mkdir -p "$home"
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
    openbox --sm-disable </dev/null >"$harness_dir/log" 2>&1 &
openbox_pid=$!
harness_pids+=("$openbox_pid")

# A window manager that has taken over names itself on the root window.
managing=
for _ in $(seq 100); do
    kill -0 "$openbox_pid" 2>/dev/null || break
    if [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]]; then
        managing=1
        break
    fi
    sleep 0.1
done
if [[ -z $managing ]]; then
    echo "$harness_name: openbox did not take over the display; its log:" >&2
    cat "$harness_dir/log" >&2
    exit 1
fi

harness_run "$@"

#!/usr/bin/env bash
# "[ Generate New ]" + repaint with and without Qt's accessibility, on the program's real
# platform (xcb on a private Xvfb) with a private session bus whose accessibility bus runs:
#   - as the program runs without a screen reader (accessibility off);
#   - with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, after a reader has read the whole sheet.
# Usage: measure-accessibility.sh BUILD_DIR [REPETITIONS]
set -euo pipefail
build=$(realpath "${1:-build/release}")
repetitions=${2:-5}
bench=$build/bench/window_bench
here=$(dirname "$(realpath "$0")")
source "$here/../tests/support/stop-pid.sh"

work=$(mktemp -d)
xvfb_pid=
bus_pid=
cleanup() {
    # To the end whatever fails here: the bus forked away from this shell, so the wait for it
    # fails, and under set -e that would leave Xvfb running, holding this script's output.
    set +e
    stop_pid "$bus_pid"
    # What the bus started (the accessibility bus and its registry) carries its mark.
    local file pid
    for file in /proc/[0-9]*/environ; do
        pid=${file#/proc/}
        pid=${pid%/environ}
        grep -qzxF "QUILLRUN_BENCH_BUS=$work" "$file" 2>/dev/null && kill "$pid" 2>/dev/null
    done
    stop_pid "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset 9>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && xdpyinfo -display ":$(cat "$work/display")" >/dev/null 2>&1 && break
    sleep 0.05
done
export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb
export HOME=$work XDG_RUNTIME_DIR=$work
{ read -r address && read -r bus_pid; } < <(
    env QUILLRUN_BENCH_BUS="$work" dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$address
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null

run() {
    "$bench" --benchmark_filter='GenerateAndRepaint' --benchmark_repetitions="$repetitions" \
        --benchmark_report_aggregates_only=true 2>/dev/null | grep -E 'median|Benchmark'
}
echo "== no screen reader"
run
echo "== QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 run

#!/usr/bin/env bash
# Start-up and memory of quillrun against a bare Qt window program built beside it, on a
# private Xvfb:
#   - start until the first window is first painted (the splash), median of RUNS launches each;
#   - peak resident memory once the main window is shown ("Load ::" clicked), against the bare
#     program's once it shows a window of the main window's size (746 x 987: a window's backing
#     store is the same cost for both).
# Usage: measure-startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(realpath "${1:-build/release}")
runs=${2:-15}
quillrun=$build/app/quillrun
bare=$build/bench/startup/barewindow
firstpaint=$build/bench/startup/firstpaint

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# -noreset: the server would otherwise reset whenever its last client leaves, and the next launch
# could come just then and fail to connect.
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset 9>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && xdpyinfo -display ":$(cat "$work/display")" >/dev/null 2>&1 && break
    sleep 0.05
done
export DISPLAY=:$(cat "$work/display")
export HOME=$work XDG_RUNTIME_DIR=$work

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

for _ in $(seq "$runs"); do
    "$firstpaint" "$bare" >>"$work/bare"
    "$firstpaint" "$bare" --text >>"$work/bare-text"
    "$firstpaint" "$quillrun" >>"$work/quillrun"
done
bare_ms=$(median <"$work/bare")
text_ms=$(median <"$work/bare-text")
quillrun_ms=$(median <"$work/quillrun")
echo "first paint: quillrun ${quillrun_ms} ms; bare Qt window ${bare_ms} ms" \
    "(ratio $(ratio "$quillrun_ms" "$bare_ms")); bare window with one line of text" \
    "${text_ms} ms (ratio $(ratio "$quillrun_ms" "$text_ms"))"

wait_window() { # PID NAME: waits, bounded, for a visible window of PID whose name matches
    for _ in $(seq 100); do
        xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n 1 && return
        sleep 0.05
    done
    return 1
}
peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

bare_peak() { # ARGS...: the bare program's peak RSS in KiB once its window is shown
    "$bare" "$@" 746 987 2>/dev/null &
    app_pid=$!
    wait_window "$app_pid" '^bare$' >/dev/null
    sleep 0.3
    peak_kib "$app_pid"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
}
bare_kib=$(bare_peak)
text_kib=$(bare_peak --text)

"$quillrun" 2>/dev/null &
app_pid=$!
wait_window "$app_pid" '^KESTOVAR Quillrun$' >/dev/null
xdotool mousemove --sync 288 622 click 1 # "Load ::" at 30,185 in the splash at 258,437
wait_window "$app_pid" 'Game Form Generator' >/dev/null
sleep 0.3
quillrun_kib=$(peak_kib "$app_pid")
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=

mib() { awk -v a="$1" 'BEGIN { printf "%.1f", a / 1024 }'; }
delta() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f", (a - b) / 1024 }'; }
echo "peak RSS with the main window shown: quillrun $(mib "$quillrun_kib") MiB;" \
    "bare Qt window $(mib "$bare_kib") MiB ($(delta "$quillrun_kib" "$bare_kib") MiB);" \
    "bare window with text $(mib "$text_kib") MiB ($(delta "$quillrun_kib" "$text_kib") MiB)"

#!/usr/bin/env bash
# Instructions for one "[ Generate New ]" with the full repaint that follows it, counted by
# callgrind (repeatable whatever else the machine does). Usage: measure-repaint.sh BUILD_DIR
set -euo pipefail
build=${1:-build/release}
out=$(mktemp)
trap 'rm -f "$out" "$out".*' EXIT
repeats=$(QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out" \
    --toggle-collect='*regenerateAndRepaint*' "$build/bench/repaint_probe" 2>/dev/null)
total=$(callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
echo "regenerate + repaint: $((total / repeats)) instructions each ($repeats runs, $total in all)"

#!/usr/bin/env bash
# Many sheets in one print: time and bytes a sheet for 1, 10, 200 and 1,000 sheets, beside Qt's
# bare PDF writer drawing pages of the same content, and the peak memory of a print of one sheet
# and of 500. Usage: measure-sheets.sh BUILD_DIR
set -euo pipefail
build=$(realpath "${1:-build/release}")
bench=$build/bench/sheets_bench
"$bench" --benchmark_counters_tabular=true
one=$("$bench" --peak-rss 1)
many=$("$bench" --peak-rss 500)
echo "peak RSS: one sheet $((one / 1024)) MiB, 500 sheets $((many / 1024)) MiB," \
    "$(((many - one) / 1024)) MiB more"

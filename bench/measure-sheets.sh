#!/usr/bin/env bash
# Many sheets in one print: a sheet beyond the first in time and bytes beside Qt's bare PDF
# writer drawing a page of the same shape, in the same run; prints of 1, 10, 200 and 1,000
# sheets; and the peak memory of 1, 200 and 1,000 sheets streamed, as the window prints them and
# as --save-pdf writes them. Usage: measure-sheets.sh BUILD_DIR
set -euo pipefail
build=$(realpath "${1:-build/release}")
bench=$build/bench/sheets_bench
"$bench" --per-sheet
"$bench" --benchmark_counters_tabular=true
for how in window pdf; do
    one=$("$bench" --peak-rss 1 "$how")
    line="peak RSS ($how): 1 sheet $((one / 1024)) MiB"
    for count in 200 1000; do
        many=$("$bench" --peak-rss "$count" "$how")
        line+=", $count sheets +$(((many - one) / 1024)) MiB"
    done
    echo "$line"
done

#!/usr/bin/env bash
# wait-print.sh [SECONDS]
#
# Inside with-cups.sh: waits until the private queue has finished every job (`lpstat -o` is
# empty) and the job's PDF at QUILLRUN_PRINT_OUT is non-empty. Gives up after SECONDS (default
# 30) with status 1, showing what is still queued.
set -uo pipefail

limit=${1:-30}
: "${QUILLRUN_PRINT_OUT:?wait-print.sh runs inside with-cups.sh}"

deadline=$((SECONDS + limit))
while ((SECONDS < deadline)); do
    if [[ -z $(lpstat -o 2>/dev/null) && -s $QUILLRUN_PRINT_OUT ]]; then
        exit 0
    fi
    sleep 0.1
done
echo "wait-print.sh: no finished job in $QUILLRUN_PRINT_OUT after ${limit} s; queued:" >&2
lpstat -o >&2
exit 1

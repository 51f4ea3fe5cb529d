#!/usr/bin/env bash
# with-small-disks.sh COMMAND [ARGS...]
#
# Runs COMMAND with two small file systems of its own, mounted for it and gone afterwards:
#   QUILLRUN_READONLY_DIR  a read-only one
#   QUILLRUN_FULL_DIR      a writable one of 64 KiB, too small for a saved sheet
# The exit status is COMMAND's. Exits 77 (CTest's SKIP_RETURN_CODE) where it may not mount (not
# root, or no right to mount here).
set -uo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
harness_usage 1 "COMMAND [ARGS...]" "$@"
((EUID == 0)) || harness_skip "mounting needs root"

mounted=()
# shellcheck disable=SC2317 # run by the harness when it stops
harness_cleanup() {
    local point
    for point in "${mounted[@]}"; do
        umount "$point" 2>/dev/null
    done
}
harness_begin disks

mkdir -p "$harness_dir/readonly" "$harness_dir/full"
if ! mount -t tmpfs -o ro,size=64k,mode=0755 quillrun-readonly "$harness_dir/readonly" \
    2>/dev/null; then
    harness_skip "may not mount a tmpfs here"
fi
mounted+=("$harness_dir/readonly")
mount -t tmpfs -o size=64k,mode=0755 quillrun-full "$harness_dir/full" || exit 1
mounted+=("$harness_dir/full")

export QUILLRUN_READONLY_DIR=$harness_dir/readonly
export QUILLRUN_FULL_DIR=$harness_dir/full
harness_run "$@"

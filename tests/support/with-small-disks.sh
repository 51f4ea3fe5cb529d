#!/usr/bin/env bash
# with-small-disks.sh COMMAND [ARGS...]
#
# Runs COMMAND with two small file systems of its own, mounted for it and gone afterwards:
#   QUILLRUN_READONLY_DIR  a read-only one
#   QUILLRUN_FULL_DIR      a writable one of 64 KiB, too small for a saved sheet
# The exit status is COMMAND's. Exits 77 (CTest's SKIP_RETURN_CODE) where it may not mount (not
# root, or no right to mount here).
set -uo pipefail

if (($# == 0)); then
    echo "usage: with-small-disks.sh COMMAND [ARGS...]" >&2
    exit 2
fi
((EUID == 0)) || {
    echo "with-small-disks.sh: skipped: mounting needs root" >&2
    exit 77
}

dir=$(mktemp -d /tmp/quillrun-disks.XXXXXX) || exit 1
mounted=()
stop() {
    local status=$?
    local point
    for point in "${mounted[@]}"; do
        umount "$point" 2>/dev/null
    done
    rm -rf "$dir"
    exit "$status"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir -p "$dir/readonly" "$dir/full"
if ! mount -t tmpfs -o ro,size=64k,mode=0755 quillrun-readonly "$dir/readonly" 2>/dev/null; then
    echo "with-small-disks.sh: skipped: may not mount a tmpfs here" >&2
    exit 77
fi
mounted+=("$dir/readonly")
mount -t tmpfs -o size=64k,mode=0755 quillrun-full "$dir/full" || exit 1
mounted+=("$dir/full")

export QUILLRUN_READONLY_DIR=$dir/readonly
export QUILLRUN_FULL_DIR=$dir/full
"$@"

#!/usr/bin/env bash
# One print of the main window through a private print system, as the user starts it, and the
# size of the page the program sends. Needs root (the private cupsd). Usage: measure-print.sh BUILD_DIR
set -euo pipefail
build=$(realpath "${1:-build/release}")
cd "$(dirname "$0")/.."
tests/support/with-cups.sh "$build/bench/window_bench" --benchmark_filter='Print'

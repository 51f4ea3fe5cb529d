#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQUILLRUN_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --target quillrun
exec build/release/app/quillrun "$@"

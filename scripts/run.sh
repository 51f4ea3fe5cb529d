#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
build=build/release
# A new build folder is set up for the program alone: the tests and benchmarks need libraries
# that only the test profile installs. A folder that is already set up (by test.sh, say, with
# everything on) keeps its settings: passing ours would switch them back and forth between the
# two commands. Ninja re-runs CMake by itself when a CMakeLists.txt has changed.
if [[ ! -f $build/build.ninja ]]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DQUILLRUN_BUILD_TESTS=OFF -DQUILLRUN_BUILD_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$build" --target quillrun
exec "$build"/app/quillrun "$@"

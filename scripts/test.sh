#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice: a normal build, and
# one with AddressSanitizer and UndefinedBehaviorSanitizer. Fails if either run fails.
set -uo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test || exit 1

jobs=$(nproc)
status=0

# Each build folder is given every setting the suite depends on, so that one made by run.sh
# (tests and benchmarks off) is switched on, and one made here is left as it is.
build_and_test() {
    local dir=$1
    shift
    echo "== $dir"
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null &&
        cmake --build "$dir" -j "$jobs" &&
        ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600 ||
        status=1
}

build_and_test build/release -DCMAKE_BUILD_TYPE=Release -DQUILLRUN_SANITIZE=OFF \
    -DQUILLRUN_BUILD_TESTS=ON -DQUILLRUN_BUILD_BENCHMARKS=ON
build_and_test build/sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLRUN_SANITIZE=ON \
    -DQUILLRUN_BUILD_TESTS=ON -DQUILLRUN_BUILD_BENCHMARKS=ON

exit $status

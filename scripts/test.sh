#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice: a normal build, and
# one with AddressSanitizer and UndefinedBehaviorSanitizer. Run as root, it then runs all of that
# once more in a clean root of the other Debian release (scripts/check-other-release.sh). Fails if
# any run fails. When tests were skipped, the last line says how many and why.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

scripts/install-deps.sh test || exit 1
# The checks on a clean Debian root run only as root, and bootstrap it the first time.
if ((EUID == 0)); then
    scripts/install-deps.sh package || exit 1
fi

jobs=$(nproc)
status=0
outputs=$(mktemp -d) || exit 1
trap 'rm -rf "$outputs"' EXIT

# Each build folder is given every setting the suite depends on, so that one made by run.sh
# (tests and benchmarks off) is switched on, and one made here is left as it is.
build_and_test() {
    local dir=$1 started=$SECONDS built
    shift
    echo "== $dir"
    if cmake -S . -B "$dir" -G Ninja "$@" >/dev/null && cmake --build "$dir" -j "$jobs"; then
        built=$SECONDS
        ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600 |
            tee "$outputs/${dir//\//_}.log" || status=1
        echo "== $dir: built in $((built - started)) s, tested in $((SECONDS - built)) s"
    else
        status=1
    fi
}

# "build/release name reason" for every test CTest reports skipped: the name from CTest's list of
# tests that did not run, the reason from the first line of the test's own output that says
# "skipped" (for a GoogleTest skip, "FILE:LINE: Skipped", the line after it, its message). Steps
# of this script's own that were skipped are in $outputs/skipped, in the same form.
skipped_tests() {
    local dir log
    [[ -f $outputs/skipped ]] && cat "$outputs/skipped"
    for dir in "$@"; do
        log=$outputs/${dir//\//_}.log
        [[ -f $log ]] || continue
        sed -n 's/^[[:space:]]*[0-9]\{1,\} - \(.*\) (Skipped)$/\1/p' "$log" |
            while read -r name; do
                printf '%s %s %s\n' "$dir" "$name" "$(skip_reason "$dir" "$name")"
            done
    done
}

skip_reason() {
    local reason
    reason=$(awk -v name="$2" '
        /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); current = $0; next }
        current == name && message {
            if ($0 !~ /^\[  SKIPPED \]/ && $0 != "") print
            exit
        }
        current == name && /: Skipped$/ { message = 1; next }
        current == name && tolower($0) ~ /skipped/ {
            line = $0
            sub(/^.*[Ss]kipped(: |[;:,.]? *)/, "", line)
            if (line == "") line = $0
            print line
            exit
        }' "$1/Testing/Temporary/LastTest.log" 2>/dev/null)
    echo "${reason:-it gave no reason}"
}

# What each test that failed printed, taken from the builds' CTest output, at most 60 lines a
# test: shown again at the end, where a reader of the run's last lines finds it.
failed_output() {
    local dir log
    for dir in "$@"; do
        log=$outputs/${dir//\//_}.log
        [[ -f $log ]] || continue
        awk -v dir="$dir" '
            function close_block() {
                if (kept > 60) printf "  ... %d lines more, in %s/Testing/Temporary/LastTest.log\n", kept - 60, dir
                on = 0
            }
            /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / || /^ +Start +[0-9]+: / ||
                /^[0-9]+% tests passed/ || /^The following tests/ {
                if (on) close_block()
            }
            /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / && /\*\*\*(Failed|Timeout|Exception)/ {
                name = $0
                sub(/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: /, "", name)
                sub(/ .*$/, "", name)
                print "-- " dir ": " name
                on = 1
                kept = 0
                next
            }
            on && ++kept <= 60 { print }
            END { if (on) close_block() }' "$log"
    done
}

builds=(build/release build/sanitize)
build_and_test build/release -DCMAKE_BUILD_TYPE=Release -DQUILLRUN_SANITIZE=OFF \
    -DQUILLRUN_BUILD_TESTS=ON -DQUILLRUN_BUILD_BENCHMARKS=ON
build_and_test build/sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLRUN_SANITIZE=ON \
    -DQUILLRUN_BUILD_TESTS=ON -DQUILLRUN_BUILD_BENCHMARKS=ON

# The other Debian release, in a clean root: only from the host's own run, never from within it.
if [[ -n ${QUILLRUN_IN_OTHER_RELEASE:-} ]]; then
    echo "== the other release: this run is the other release's own, which does not cross again"
else
    echo "== the other release"
    scripts/check-other-release.sh --skipped "$outputs/skipped" 2>"$outputs/other-release.err"
    other_status=$?
    cat "$outputs/other-release.err" >&2
    case $other_status in
    0) ;;
    77)
        reason=$(sed -n 's/^check-other-release: skipped: //p' "$outputs/other-release.err")
        echo "scripts/check-other-release.sh the-whole-suite-on-the-other-release" \
            "${reason:-it gave no reason}" >>"$outputs/skipped"
        ;;
    *) status=1 ;;
    esac
fi

echo "== ${SECONDS} s in all"

failed=$(failed_output "${builds[@]}")
if [[ -n $failed ]]; then
    echo
    echo "What the failed tests printed:"
    echo "$failed"
fi

skipped=$(skipped_tests "${builds[@]}")
if [[ -n $skipped ]]; then
    echo
    echo "Skipped tests (they did not run, so they proved nothing):"
    while read -r dir name reason; do
        echo "  $dir: $name: $reason"
    done <<<"$skipped"
    count=$(wc -l <<<"$skipped")
    why=$(cut -d' ' -f3- <<<"$skipped" | sort | uniq -c | sort -rn |
        awk '{ n = $1; $1 = ""; sub(/^ /, ""); printf "%s%d because %s", (NR > 1 ? "; " : ""), n, $0 }')
    noun='tests'
    ((count == 1)) && noun='test'
    echo "test.sh: $count $noun SKIPPED, not passed: $why"
fi

exit $status

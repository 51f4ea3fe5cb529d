#!/usr/bin/env bash
# Runs the whole test command once more on the other Debian release: on a Debian 12 ("bookworm")
# host in a clean Debian 13 ("trixie") root, on a Debian 13 host in a clean Debian 12 root. Root
# clones the checkout's last commit there and runs scripts/test.sh, which installs everything
# through the README's own commands and runs both builds' suites, the checks on a clean root of
# that release among them (they bootstrap nothing: the host's tarball of the release is handed
# over). That run does not cross releases again. Its output shows as it comes, each line marked
# with the release; all of it is kept in build/chroot/SUITE-logs/test.log.
#   check-other-release.sh [--skipped FILE]
# With --skipped, every test that run reports skipped is added to FILE as a line
# "SUITE:BUILD NAME REASON" (scripts/test.sh lists them with its own).
# The clean root is scripts/lib/clean-root.sh's. Needs root (chroot, mounts); exits 77 without it,
# on a host of another release, or without git.
set -euo pipefail
CLEAN_ROOT_NAME=check-other-release
# shellcheck source=lib/clean-root.sh
source "$(dirname "$0")/lib/clean-root.sh"
repo=$CLEAN_ROOT_REPO
SECONDS=0

skip() { clean_root_skip "$@"; }
fail() { clean_root_fail "$@"; }
step() { clean_root_step "$@"; }

skipped_file=
if [[ ${1:-} == --skipped && -n ${2:-} ]]; then
    skipped_file=$2
elif (($#)); then
    echo "usage: check-other-release.sh [--skipped FILE]" >&2
    exit 2
fi

((EUID == 0)) || skip "the run on the other Debian release needs root (chroot and mounts)"
[[ -z ${QUILLRUN_IN_OTHER_RELEASE:-} ]] ||
    skip "this is already the run on the other release; it does not cross releases again"
host=$(clean_root_host_suite)
other=$(clean_root_other_suite "$host")
[[ -n $other ]] ||
    skip "the host runs '${host:-an unknown release}', neither Debian 12 (bookworm) nor 13 (trixie)"
command -v git >/dev/null || skip "git is missing"
git -c safe.directory="$repo" -C "$repo" rev-parse -q --verify HEAD >/dev/null ||
    skip "$repo is not a git checkout with a commit to clone"

clean_root_use_suite "$other"
root=$CLEAN_ROOT
logs=$CLEAN_ROOT_LOGS
readonly checkout=/root/quillrun

clean_root_prepare
# What the suite needs besides /proc, /sys and /dev: shared memory for Qt and the X servers.
clean_root_mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"

step "apt-get update, adding git and ca-certificates"
{
    "${CLEAN_ROOT_RUN[@]}" apt-get update -qq &&
        "${CLEAN_ROOT_RUN[@]}" apt-get install -y --no-install-recommends git ca-certificates
} >"$logs/apt.log" 2>&1 || fail "setting up git failed; see $logs/apt.log"

step "cloning the checkout's last commit"
git -c safe.directory="$repo" -C "$repo" bundle create -q "$root/tmp/checkout.bundle" HEAD
"${CLEAN_ROOT_RUN[@]}" git -c advice.detachedHead=false clone -q /tmp/checkout.bundle "$checkout" \
    </dev/null >"$logs/clone.log" 2>&1 || fail "git clone failed; see $logs/clone.log"
# The run's own checks on a clean root of its release start from this host's tarball of it.
mkdir -p "$root$checkout/build/chroot"
[[ -f $CLEAN_ROOT_CACHE ]] && ln "$CLEAN_ROOT_CACHE" "$root$checkout/build/chroot/"

step "scripts/test.sh on $other, as root"
log=$logs/test.log
started=$SECONDS
# A session of its own with stdin closed, as check-first-run's steps: a question fails rather than
# waits, and the trap reaches everything it started.
setsid "${CLEAN_ROOT_RUN[@]}" QUILLRUN_IN_OTHER_RELEASE=1 bash -c "cd $checkout && exec scripts/test.sh" \
    </dev/null >"$log" 2>&1 &
run_pid=$!
clean_root_track "$run_pid"
tail -n +1 --pid="$run_pid" -F "$log" 2>/dev/null | sed -u "s/^/$other| /" &
follow_pid=$!
wait "$run_pid" && status=0 || status=$?
wait "$follow_pid" || true
elapsed=$((SECONDS - started))

if ((status != 0)); then
    echo >&2
    echo "check-other-release: what failed on $other (the whole log: $log):" >&2
    # Each build's list of failed tests.
    if grep -q 'The following tests FAILED:' "$log"; then
        awk '/^== build\/[a-z]+$/ { print; next }
            /The following tests FAILED:/ { print; on = 1; next }
            on && /^\t/ { print; next }
            on && /^Errors while running CTest/ { next }
            { on = 0 }' "$log" >&2
    fi
    # The run's own account of what its failed tests printed, else the log's last lines.
    if grep -q '^What the failed tests printed:$' "$log"; then
        sed -n '/^What the failed tests printed:$/,$p' "$log" >&2
    else
        tail -n 40 "$log" >&2
    fi
    fail "scripts/test.sh ended with status $status on $other after ${elapsed}s"
fi
if [[ -n $skipped_file ]]; then
    sed -n '/^Skipped tests/,$ s|^  \(build/[a-z]*\): \([^:]*\): \(.*\)$|'"$other"':\1 \2 \3|p' "$log" \
        >>"$skipped_file"
fi
summary=$(grep -E '^(test.sh:|[0-9]+% tests passed)' "$log" | paste -sd ';' | sed 's/;/; /g')

step "root at its largest: $(du -sh --one-file-system "$root" | cut -f1)"
clean_root_release
step "PASS: the whole test command passed on a clean $other root in ${elapsed}s ($summary); ${SECONDS}s in all"

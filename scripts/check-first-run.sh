#!/usr/bin/env bash
# Proves the README's commands as a newcomer meets them: on a clean root of the host's own Debian
# release (12 or 13; CLEAN_ROOT_SUITE=bookworm or trixie chooses another) with only git,
# ca-certificates and sudo added, a user with sudo clones this checkout and runs scripts/run.sh
# as the very first command, and the splash window must appear; then, in the same root,
# scripts/install-deps.sh test must add the rest without asking anything.
#   check-first-run.sh       on the X server in DISPLAY, e.g. under tests/support/with-xvfb.sh
# The clone is of the checkout's last commit, as a fresh clone would be: work not yet committed
# is not in it. The clean root is scripts/lib/clean-root.sh's. Needs root (chroot, mounts);
# exits 77 without it or without a local X server, git or xdotool.
set -euo pipefail
CLEAN_ROOT_NAME=check-first-run
# shellcheck source=lib/clean-root.sh
source "$(dirname "$0")/lib/clean-root.sh"
repo=$CLEAN_ROOT_REPO
root=$CLEAN_ROOT
logs=$CLEAN_ROOT_LOGS
SECONDS=0

skip() { clean_root_skip "$@"; }
fail() { clean_root_fail "$@"; }
step() { clean_root_step "$@"; }

((EUID == 0)) || skip "the first run's check on a clean root needs root (chroot and mounts)"
[[ ${DISPLAY:-} =~ ^:([0-9]+)(\.[0-9]+)?$ && -S /tmp/.X11-unix/X${BASH_REMATCH[1]} ]] ||
    skip "needs a local X server in DISPLAY (run it under tests/support/with-xvfb.sh)"
for tool in git xdotool xwininfo; do
    command -v "$tool" >/dev/null || skip "$tool is missing"
done
git -c safe.directory="$repo" -C "$repo" rev-parse -q --verify HEAD >/dev/null ||
    skip "$repo is not a git checkout with a commit to clone"

readonly user=newcomer home=/home/newcomer
readonly splash_caption="KESTOVAR Quillrun" splash_geometry="258 437 312 213"
readonly window_timeout=900 install_timeout=900
# The build runs beside the rest of the test suite: half the machine is enough.
jobs=$(($(nproc) / 2))
((jobs >= 2)) || jobs=2

clean_root_prepare

step "apt-get update"
"${CLEAN_ROOT_RUN[@]}" apt-get update -qq >"$logs/first-run-apt.log" 2>&1 ||
    fail "apt-get update failed; see $logs/first-run-apt.log"
step "adding git, ca-certificates and sudo"
"${CLEAN_ROOT_RUN[@]}" apt-get install -y --no-install-recommends git ca-certificates sudo \
    >>"$logs/first-run-apt.log" 2>&1 ||
    fail "installing git, ca-certificates and sudo failed; see $logs/first-run-apt.log"

# A user of the machine as Debian makes one: sudo lets them install, with no password to type in a
# test; nothing from the host's environment reaches them, no DEBIAN_FRONTEND either.
"${CLEAN_ROOT_RUN[@]}" useradd --create-home --shell /bin/bash "$user"
echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
chmod 440 "$root/etc/sudoers.d/$user"
uid=$("${CLEAN_ROOT_RUN[@]}" id -u "$user")
runtime=/tmp/runtime-$user
install -d -m 700 -o "$uid" -g "$uid" "$root$runtime"

# The host's X server, reached through its socket.
install -d -m 1777 "$root/tmp/.X11-unix"
clean_root_mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"

as_user=(chroot "$root" /usr/bin/env -i HOME="$home" USER="$user" LOGNAME="$user"
    SHELL=/bin/bash LANG=C.UTF-8 TERM=dumb PATH=/usr/local/bin:/usr/bin:/bin
    DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$runtime" CMAKE_BUILD_PARALLEL_LEVEL="$jobs"
    setpriv --reuid="$user" --regid="$user" --init-groups)

# Every long step runs in a session of its own with stdin closed, as a background job, so that a
# question would fail rather than wait, and a stop from the test driver reaches the trap at once.
start_as_user() { # LOG COMMAND
    setsid "${as_user[@]}" bash -c "$2" </dev/null >"$1" 2>&1 &
    clean_root_track $!
}

step "cloning the checkout's last commit as $user"
git -c safe.directory="$repo" -C "$repo" bundle create -q "$root/tmp/checkout.bundle" HEAD
chmod 644 "$root/tmp/checkout.bundle"
"${as_user[@]}" git -c advice.detachedHead=false clone -q /tmp/checkout.bundle "$home/quillrun" \
    </dev/null >"$logs/first-run-clone.log" 2>&1 ||
    fail "git clone failed; see $logs/first-run-clone.log"

step "scripts/run.sh, the first command"
run_log=$logs/first-run.log
run_started=$SECONDS
start_as_user "$run_log" "cd ~/quillrun && exec scripts/run.sh"
run_pid=$!
installing_at='' building_at='' window=''
deadline=$((SECONDS + window_timeout))
while ((SECONDS < deadline)); do
    if ! kill -0 "$run_pid" 2>/dev/null; then
        wait "$run_pid" && status=0 || status=$?
        tail -n 40 "$run_log" >&2
        fail "scripts/run.sh ended with status $status before showing a window; see $run_log"
    fi
    if [[ -z $installing_at ]] && grep -q '^install-deps: installing' "$run_log"; then
        installing_at=$SECONDS
    fi
    if [[ -z $building_at ]] && grep -Eq '^\[[0-9]+/[0-9]+\] ' "$run_log"; then
        building_at=$SECONDS
        step "building (packages installed and configured after $((building_at - run_started)) s)"
    fi
    window=$(xdotool search --all --onlyvisible --name "^$splash_caption\$" 2>/dev/null |
        head -n 1) || true
    [[ -n $window ]] && break
    sleep 0.2
done
if [[ -z $window ]]; then
    tail -n 40 "$run_log" >&2
    fail "no window captioned '$splash_caption' within $window_timeout s; see $run_log"
fi
window_at=$SECONDS
step "the splash window is up, $((window_at - run_started)) s after scripts/run.sh started"

[[ -n $installing_at ]] ||
    fail "scripts/run.sh said nothing about the packages it installs; see $run_log"
grep -q '^Unpacking ' "$run_log" ||
    fail "apt's own progress (its 'Unpacking' lines) did not show; see $run_log"
owner=$(xdotool getwindowpid "$window" 2>/dev/null) || true
[[ $owner == "$run_pid" ]] ||
    fail "the window belongs to process '$owner', not to the program scripts/run.sh started ($run_pid)"
geometry=$(xwininfo -id "$window" | awk '
    /Absolute upper-left X:/ { x = $NF }
    /Absolute upper-left Y:/ { y = $NF }
    /^ *Width:/ { w = $NF }
    /^ *Height:/ { h = $NF }
    END { print x, y, w, h }')
[[ $geometry == "$splash_geometry" ]] ||
    fail "the splash's client area is '$geometry' (x y width height), not '$splash_geometry'"
step "its client area is 312 x 213 at 258,437, and it is the program $user's scripts/run.sh ran"
clean_root_stop "$run_pid"

step "scripts/install-deps.sh test, in the same root"
deps_log=$logs/first-run-test-deps.log
deps_started=$SECONDS
start_as_user "$deps_log" "cd ~/quillrun && exec timeout $install_timeout scripts/install-deps.sh test"
wait $! && status=0 || status=$?
if ((status != 0)); then
    tail -n 40 "$deps_log" >&2
    fail "scripts/install-deps.sh test ended with status $status; see $deps_log"
fi
deps_at=$SECONDS
left=$("${as_user[@]}" bash -c 'cd ~/quillrun && scripts/install-deps.sh test' </dev/null 2>&1) ||
    fail "scripts/install-deps.sh test failed on its second run: $left"
[[ -z $left ]] || fail "scripts/install-deps.sh test left packages to install: $left"
step "the test packages are all installed ($((deps_at - deps_started)) s)"

step "root at its largest: $(du -sh --one-file-system "$root" | cut -f1)"
clean_root_release
step "PASS: on a clean $CLEAN_ROOT_SUITE root scripts/run.sh showed the splash after" \
    "$((window_at - run_started)) s (packages and configure $((${building_at:-$window_at} - run_started)) s," \
    "build and start $((window_at - ${building_at:-$window_at})) s); install-deps.sh test then" \
    "took $((deps_at - deps_started)) s; ${SECONDS}s in all"

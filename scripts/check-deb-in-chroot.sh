#!/usr/bin/env bash
# Installs the Debian package on a clean root of the host's own Debian release (12 "bookworm" or
# 13 "trixie", the release it was built on) and starts the program there under Xvfb, to prove
# that the package's own Depends bring everything the program needs there.
#   check-deb-in-chroot.sh [PACKAGE.deb]     default: the one scripts/build-deb.sh made in
#                                            build/deb (its -dbgsym package stays out)
# The clean root is scripts/lib/clean-root.sh's: bootstrapped once, kept as a tarball in
# build/chroot/, unpacked afresh on every run. Needs root, and debootstrap while there is no
# tarball yet; exits 77 without them.
set -euo pipefail
CLEAN_ROOT_NAME=check-deb-in-chroot
# shellcheck source=lib/clean-root.sh
source "$(dirname "$0")/lib/clean-root.sh"
repo=$CLEAN_ROOT_REPO
SECONDS=0

skip() { clean_root_skip "$@"; }
fail() { clean_root_fail "$@"; }
step() { clean_root_step "$@"; }

((EUID == 0)) || skip "needs root (debootstrap, chroot and mounts)"

if (($# > 0)); then
    deb=$(realpath "$1")
else
    debs=("$repo"/build/deb/quillrun_*.deb)
    ((${#debs[@]} == 1)) || fail "expected one package in build/deb, found ${#debs[@]}"
    deb=${debs[0]}
fi
[[ -f $deb ]] || fail "no package at $deb (run scripts/build-deb.sh first)"

cache_dir=$CLEAN_ROOT_LOGS
root=$CLEAN_ROOT
in_root=("${CLEAN_ROOT_RUN[@]}")

clean_root_prepare

step "apt-get update"
"${in_root[@]}" apt-get update -qq >"$cache_dir/apt.log" 2>&1 ||
    fail "apt-get update failed; see $cache_dir/apt.log"

# Recommends stay out: the package's Depends alone must make the program work.
mkdir -p "$root/tmp/package"
cp "$deb" "$root/tmp/package/"
step "installing $(basename "$deb") with apt"
"${in_root[@]}" sh -c 'cd /tmp/package &&
    apt-get install -y --no-install-recommends ./quillrun_*.deb' >>"$cache_dir/apt.log" 2>&1 ||
    fail "installing the package failed; see $cache_dir/apt.log"

program=$("${in_root[@]}" sh -c 'command -v quillrun') ||
    fail "quillrun is not on PATH after the install"
step "quillrun installed at $program"

# The installed program is the package's version.
deb_version=$(dpkg-deb -f "$deb" Version)
printed=$("${in_root[@]}" QT_QPA_PLATFORM=offscreen quillrun --version) ||
    fail "quillrun --version failed"
[[ $printed == "quillrun $deb_version" ]] ||
    fail "quillrun --version prints '$printed', the package's version is $deb_version"

# What the program needs only later (a print, a link) or cannot fail without (its face) must be
# there as well.
"${in_root[@]}" sh -c 'ldconfig -p | grep -q "libcups\.so\.2 "' ||
    fail "libcups.so.2, opened at the first print, is not installed"
"${in_root[@]}" sh -c 'command -v xdg-open' >/dev/null || fail "xdg-open is not installed"
[[ -n $("${in_root[@]}" fc-list ':family=Liberation Sans') ]] ||
    fail "the font Liberation Sans is not installed"

# The display and its tools are the check's own, installed only after the package.
step "installing xvfb and xdotool for the check"
"${in_root[@]}" apt-get install -y --no-install-recommends xvfb xdotool \
    >>"$cache_dir/apt.log" 2>&1 ||
    fail "installing xvfb and xdotool failed; see $cache_dir/apt.log"

step "starting quillrun under Xvfb"
display_file=$root/tmp/display
rm -f "$display_file"
"${in_root[@]}" Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp \
    9>"$display_file" >"$cache_dir/xvfb.log" 2>&1 &
clean_root_track $!
for ((i = 0; i < 100; i++)); do
    [[ -s $display_file ]] && break
    sleep 0.1
done
display=$(<"$display_file")
[[ -n $display ]] || fail "Xvfb did not start; see $cache_dir/xvfb.log"

mkdir -m 700 "$root/tmp/runtime"
"${in_root[@]}" DISPLAY=":$display" HOME=/tmp XDG_RUNTIME_DIR=/tmp/runtime quillrun \
    >"$cache_dir/quillrun.log" 2>&1 &
quillrun_pid=$!
clean_root_track "$quillrun_pid"

window_timeout=30
deadline=$((SECONDS + window_timeout))
window=
while ((SECONDS < deadline)); do
    kill -0 "$quillrun_pid" 2>/dev/null || {
        cat "$cache_dir/quillrun.log" >&2
        fail "quillrun ended before showing a window"
    }
    window=$("${in_root[@]}" DISPLAY=":$display" xdotool search --all --onlyvisible \
        --pid "$quillrun_pid" --name '^KESTOVAR Quillrun( |$)' 2>/dev/null | head -n 1) || true
    [[ -n $window ]] && break
    sleep 0.2
done
if [[ -z $window ]]; then
    cat "$cache_dir/quillrun.log" >&2
    fail "no window titled 'KESTOVAR Quillrun' within $window_timeout s"
fi
title=$("${in_root[@]}" DISPLAY=":$display" xdotool getwindowname "$window")
step "window $window '$title' is up"

clean_root_stop "$quillrun_pid"
clean_root_release

step "PASS: $(basename "$deb") installs and runs on a clean $CLEAN_ROOT_SUITE root (${SECONDS}s)"

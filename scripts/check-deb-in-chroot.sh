#!/usr/bin/env bash
# Installs the Debian package on a clean Debian 12 (bookworm) root and starts the program there
# under Xvfb, to prove that the package's own Depends bring everything the program needs.
#   check-deb-in-chroot.sh [PACKAGE.deb]     default: the one scripts/build-deb.sh made
# The bootstrapped root is kept as a tarball in build/chroot/, so later runs skip debootstrap;
# every run unpacks it afresh. The mirror is the host's own Debian mirror, read from its APT
# sources. Needs root and debootstrap; exits 77 without them.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
SECONDS=0

skip() {
    echo "check-deb-in-chroot: $*; skipped" >&2
    exit 77
}
fail() {
    echo "check-deb-in-chroot: FAIL: $*" >&2
    exit 1
}
step() { printf '== [%3ds] %s\n' "$SECONDS" "$*"; }

((EUID == 0)) || skip "needs root (debootstrap, chroot and mounts)"
command -v debootstrap >/dev/null || skip "debootstrap is missing (apt-get install debootstrap)"

if (($# > 0)); then
    deb=$(realpath "$1")
else
    debs=("$repo"/build/deb/quillrun_*.deb)
    ((${#debs[@]} == 1)) || fail "expected one package in build/deb, found ${#debs[@]}"
    deb=${debs[0]}
fi
[[ -f $deb ]] || fail "no package at $deb (run scripts/build-deb.sh first)"

suite=bookworm
arch=$(dpkg --print-architecture)
cache_dir=$repo/build/chroot
cache=$cache_dir/$suite-$arch-minbase.tar
root=$cache_dir/root

# The host's APT sources for this suite and its -updates and -security suites, as lines of
# "URI SUITE COMPONENTS...", from both the one-line and the deb822 formats.
host_sources() {
    local files=()
    [[ -f /etc/apt/sources.list ]] && files+=(/etc/apt/sources.list)
    for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [[ -f $f ]] && files+=("$f")
    done
    ((${#files[@]})) || return 0
    awk -v suite="$suite" '
        function emit(uris, suites, comps,   u, s, nu, ns, i, j) {
            nu = split(uris, u, " "); ns = split(suites, s, " ")
            for (i = 1; i <= nu; i++)
                for (j = 1; j <= ns; j++)
                    if (s[j] ~ ("^" suite "(-updates|-security)?$"))
                        print u[i], s[j], comps
        }
        function flush() {
            if (types ~ /(^| )deb( |$)/ && enabled != "no") emit(uris, suites, comps)
            types = uris = suites = comps = ""; enabled = "yes"
        }
        FNR == 1 { flush(); deb822 = FILENAME ~ /\.sources$/ }
        /^[[:space:]]*#/ { next }
        { sub(/[[:space:]]#.*/, "") }
        deb822 && /^[[:space:]]*$/ { flush(); next }
        deb822 && /^[[:space:]]/ { next }
        deb822 {
            key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "")
            if (key == "types") types = $0
            else if (key == "uris") uris = $0
            else if (key == "suites") suites = $0
            else if (key == "components") comps = $0
            else if (key == "enabled") enabled = tolower($0)
            next
        }
        $1 == "deb" {
            if ($2 ~ /^\[/) { while ($2 !~ /\]$/) { $2 = ""; $0 = $0 }; $2 = ""; $0 = $0 }
            uri = $2; s = $3; $1 = $2 = $3 = ""; sub(/^ +/, "")
            emit(uri, s, $0)
        }
        END { flush() }
    ' "${files[@]}"
}

sources=$(host_sources)
mirror=$(awk -v suite="$suite" '$2 == suite { print $1; exit }' <<<"$sources")
[[ -n $mirror ]] || fail "no '$suite' entry in the host's APT sources to take a mirror from"

mounted=()
xvfb_pid=
quillrun_pid=
cleanup() {
    local status=$? pid i
    for pid in $quillrun_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" ||
            echo "check-deb-in-chroot: could not unmount ${mounted[i]}" >&2
    done
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mount_in_root() { # mount arguments..., the target last
    local target=${*: -1}
    mount "$@"
    mounted+=("$target")
}

# Nothing may be left mounted below a folder that is about to be removed.
remove_root() {
    if findmnt -rn -o TARGET | grep -q "^$1\(/\|$\)"; then
        fail "something is still mounted below $1; unmount it first"
    fi
    rm -rf --one-file-system "$1"
}

mkdir -p "$cache_dir"
if [[ ! -f $cache ]]; then
    step "bootstrapping a clean $suite root from $mirror (once; kept in $cache)"
    remove_root "$root.bootstrap"
    debootstrap --variant=minbase --arch="$arch" "$suite" "$root.bootstrap" "$mirror" \
        >"$cache_dir/debootstrap.log" 2>&1 ||
        fail "debootstrap failed; see $cache_dir/debootstrap.log"
    chroot "$root.bootstrap" apt-get clean
    tar -C "$root.bootstrap" --numeric-owner -cf "$cache.tmp" .
    mv "$cache.tmp" "$cache"
    remove_root "$root.bootstrap"
fi

step "unpacking the clean root"
remove_root "$root"
mkdir -p "$root"
tar -C "$root" --numeric-owner -xf "$cache"

cp /etc/resolv.conf /etc/hosts "$root/etc/"
awk '{ $1 = "deb " $1; print }' <<<"$sources" >"$root/etc/apt/sources.list"
rm -f "$root"/etc/apt/sources.list.d/*
# No service may start inside the root.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

mount_in_root -t proc proc "$root/proc"
mount_in_root -t sysfs sysfs "$root/sys"
mount_in_root --bind /dev "$root/dev"
mount_in_root --bind /dev/pts "$root/dev/pts"

# A plain command, not a function, so that a background job's $! is the program's own PID.
in_root=(chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
    DEBIAN_FRONTEND=noninteractive)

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
xvfb_pid=$!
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

kill "$quillrun_pid"
wait "$quillrun_pid" 2>/dev/null || true
quillrun_pid=

step "PASS: $(basename "$deb") installs and runs on a clean $suite root (${SECONDS}s)"

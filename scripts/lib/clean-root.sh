# shellcheck shell=bash
# clean-root.sh: a clean Debian root (12 "bookworm" or 13 "trixie") for the checks that must start
# from nothing, sourced by scripts/check-deb-in-chroot.sh, scripts/check-first-run.sh and
# scripts/check-other-release.sh. The caller sets CLEAN_ROOT_NAME (the word its messages start
# with) and may set CLEAN_ROOT_SUITE (default: the host's own release) before sourcing it, then:
#   clean_root_prepare            unpacks a fresh root into $CLEAN_ROOT and mounts what it needs
#   "${CLEAN_ROOT_RUN[@]}" CMD    runs CMD in the root as root, with a clean environment
#   clean_root_mount ARGS TARGET  mounts something more below the root
#   clean_root_track PID          stops that process (and its process group, if it leads one)
#                                 when the script ends
# Each suite's root comes from one debootstrap --variant=minbase, kept as a tarball in
# build/chroot/ so later runs skip debootstrap; every run unpacks it afresh into
# build/chroot/SUITE, and its logs go to build/chroot/SUITE-logs/. Its APT sources are the host's
# own mirror: the host's entries for that suite, or, for the other release, the host's entries
# for its own release with the suite names swapped. One check at a time holds a root (one lock in
# build/chroot/, whatever the suite), so checks may be started side by side. Everything started in
# the root is stopped and everything mounted unmounted in the EXIT trap that clean_root_prepare
# sets.

CLEAN_ROOT_REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# The host's release by its code name ("bookworm"), empty where /etc/os-release names none.
clean_root_host_suite() {
    local VERSION_CODENAME=
    # shellcheck disable=SC1091
    [[ -r /etc/os-release ]] && . /etc/os-release
    echo "$VERSION_CODENAME"
}

# The other of the two releases, empty for a host of neither.
clean_root_other_suite() {
    case $1 in
    bookworm) echo trixie ;;
    trixie) echo bookworm ;;
    esac
}

# Points the CLEAN_ROOT variables at the suite SUITE's root; run once as this file is sourced, and
# again by a caller that chooses the suite only later.
clean_root_use_suite() {
    CLEAN_ROOT_SUITE=$1
    CLEAN_ROOT_CACHE=$CLEAN_ROOT_DIR/$CLEAN_ROOT_SUITE-$CLEAN_ROOT_ARCH-minbase.tar
    CLEAN_ROOT=$CLEAN_ROOT_DIR/$CLEAN_ROOT_SUITE
    CLEAN_ROOT_LOGS=$CLEAN_ROOT_DIR/$CLEAN_ROOT_SUITE-logs
    # A plain command, not a function, so that a background job's $! is the command's own PID.
    # shellcheck disable=SC2034
    CLEAN_ROOT_RUN=(chroot "$CLEAN_ROOT" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
        DEBIAN_FRONTEND=noninteractive)
}

CLEAN_ROOT_ARCH=$(dpkg --print-architecture)
CLEAN_ROOT_DIR=$CLEAN_ROOT_REPO/build/chroot
suite=${CLEAN_ROOT_SUITE:-$(clean_root_host_suite)}
clean_root_use_suite "${suite:-bookworm}"
unset suite

# shellcheck source=../../tests/support/stop-pid.sh disable=SC1091
source "$CLEAN_ROOT_REPO/tests/support/stop-pid.sh"

clean_root_mounted=()
clean_root_tracked=()

clean_root_skip() {
    echo "$CLEAN_ROOT_NAME: skipped: $*" >&2
    exit 77
}
clean_root_fail() {
    echo "$CLEAN_ROOT_NAME: FAIL: $*" >&2
    exit 1
}
clean_root_step() { printf '== [%3ds] %s\n' "$SECONDS" "$*"; }

# The host's APT sources, as lines of "URI SUITE COMPONENTS...", from both the one-line and the
# deb822 formats.
clean_root_host_sources() {
    local files=() f
    [[ -f /etc/apt/sources.list ]] && files+=(/etc/apt/sources.list)
    for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [[ -f $f ]] && files+=("$f")
    done
    ((${#files[@]})) || return 0
    awk '
        function emit(uris, suites, comps,   u, s, nu, ns, i, j) {
            nu = split(uris, u, " "); ns = split(suites, s, " ")
            for (i = 1; i <= nu; i++)
                for (j = 1; j <= ns; j++)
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

# The sources for the suite SUITE, -updates and -security as "URI SUITE COMPONENTS..." lines: the
# host's own entries for them or, where it has none (the host runs the other release), the
# entries for the host's release with the other suite's name: the same mirror, and the security
# suite SUITE-security at the host's security mirror. Empty where neither is there.
clean_root_sources_for() {
    local suite=$1 all host
    all=$(clean_root_host_sources)
    host=$(clean_root_host_suite)
    awk -v suite="$suite" -v host="$host" '
        function kind(s) {
            if (s == suite || s == host) return ""
            if (s == suite "-updates" || s == host "-updates") return "-updates"
            if (s == suite "-security" || s == host "-security") return "-security"
            return "none"
        }
        function base(s) { sub(/-(updates|security)$/, "", s); return s }
        { k = kind($2) }
        k != "none" && base($2) == suite { own[++n_own] = $0 }
        k != "none" && host != "" && base($2) == host {
            line = $0; $2 = suite k; mapped[++n_mapped] = $0; $0 = line
        }
        END {
            if (n_own) for (i = 1; i <= n_own; i++) print own[i]
            else for (i = 1; i <= n_mapped; i++) print mapped[i]
        }
    ' <<<"$all"
}

clean_root_mount() { # mount arguments..., the target last
    local target=${*: -1}
    mount "$@"
    clean_root_mounted+=("$target")
}

clean_root_track() {
    clean_root_tracked+=("$1")
}

# Stops a tracked process: its whole process group when it leads one (a build run in the root
# leaves compilers and apt behind it otherwise), else the process alone; a PID that another
# process has taken since is left alone (pid_ours). Safe under set -e: a process that is gone
# already is no error.
clean_root_stop() {
    local pid=$1 stat pgid _
    pid_ours "$pid" || return 0
    stat=$(cat "/proc/$pid/stat" 2>/dev/null) || return 0
    read -r _ _ pgid _ <<<"${stat##*) }"
    if [[ $pgid == "$pid" ]]; then
        kill -TERM -- "-$pid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL -- "-$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    else
        stop_pid "$pid"
    fi
    return 0
}

# Whatever still runs inside the root (a daemon a package started despite policy-rc.d, a
# compiler whose parent was stopped, a check that made a clean root of its own inside this one)
# would keep its mounts busy: those processes, found by their root folder, end with it.
clean_root_pids_inside() {
    local link pid dir
    for link in /proc/[0-9]*/root; do
        pid=${link#/proc/}
        pid=${pid%/root}
        dir=$(readlink "$link" 2>/dev/null) || continue
        [[ $dir == "$CLEAN_ROOT" || $dir == "$CLEAN_ROOT"/* ]] && echo "$pid"
    done
    return 0
}

# What a run inside the root mounted below it itself (a clean root of its own, a small disk) and
# left behind when it was stopped, deepest first.
clean_root_unmount_inner() {
    local target known targets
    targets=$(findmnt -rn -o TARGET | awk -v root="$CLEAN_ROOT/" 'index($0, root) == 1' | sort -r)
    while read -r target; do
        [[ -n $target ]] || continue
        for known in "${clean_root_mounted[@]}"; do
            [[ $target == "$known" ]] && continue 2
        done
        umount "$target" 2>/dev/null || umount -l "$target" ||
            echo "$CLEAN_ROOT_NAME: could not unmount $target" >&2
    done <<<"$targets"
    return 0
}

clean_root_stop_all() {
    local i pid _
    for ((i = ${#clean_root_tracked[@]} - 1; i >= 0; i--)); do
        clean_root_stop "${clean_root_tracked[i]}"
    done
    clean_root_tracked=()
    for _ in $(seq 50); do
        pid=$(clean_root_pids_inside)
        [[ -z $pid ]] && return 0
        # shellcheck disable=SC2086
        kill -KILL $pid 2>/dev/null || true
        sleep 0.1
    done
    echo "$CLEAN_ROOT_NAME: processes still running in $CLEAN_ROOT: ${pid//$'\n'/ }" >&2
}

clean_root_cleanup() {
    local status=$? i
    clean_root_stop_all
    clean_root_unmount_inner
    for ((i = ${#clean_root_mounted[@]} - 1; i >= 0; i--)); do
        umount "${clean_root_mounted[i]}" 2>/dev/null || umount -l "${clean_root_mounted[i]}" ||
            echo "$CLEAN_ROOT_NAME: could not unmount ${clean_root_mounted[i]}" >&2
    done
    exit "$status"
}

# Nothing may be left mounted below a folder that is about to be removed.
clean_root_remove() {
    if findmnt -rn -o TARGET | grep -q "^$1\(/\|$\)"; then
        clean_root_fail "something is still mounted below $1; unmount it first"
    fi
    rm -rf --one-file-system "$1"
}

clean_root_prepare() {
    trap clean_root_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM

    local sources mirror
    sources=$(clean_root_sources_for "$CLEAN_ROOT_SUITE")
    mirror=$(awk -v suite="$CLEAN_ROOT_SUITE" '$2 == suite { print $1; exit }' <<<"$sources")
    [[ -n $mirror ]] ||
        clean_root_skip "the host's APT sources have no entry for '$CLEAN_ROOT_SUITE', nor one" \
            "for its own release '$(clean_root_host_suite)' to take the mirror from"

    mkdir -p "$CLEAN_ROOT_DIR" "$CLEAN_ROOT_LOGS"
    exec {clean_root_lock}>"$CLEAN_ROOT_DIR/lock"
    if ! flock -n "$clean_root_lock"; then
        clean_root_step "waiting for another check to release the clean root"
        flock "$clean_root_lock"
    fi

    if [[ ! -f $CLEAN_ROOT_CACHE ]]; then
        command -v debootstrap >/dev/null ||
            clean_root_skip "debootstrap is missing (apt-get install debootstrap)"
        clean_root_step "bootstrapping a clean $CLEAN_ROOT_SUITE root from $mirror (once; kept in $CLEAN_ROOT_CACHE)"
        clean_root_remove "$CLEAN_ROOT.bootstrap"
        debootstrap --variant=minbase --arch="$CLEAN_ROOT_ARCH" "$CLEAN_ROOT_SUITE" \
            "$CLEAN_ROOT.bootstrap" "$mirror" >"$CLEAN_ROOT_LOGS/debootstrap.log" 2>&1 ||
            clean_root_fail "debootstrap failed; see $CLEAN_ROOT_LOGS/debootstrap.log"
        chroot "$CLEAN_ROOT.bootstrap" apt-get clean
        tar -C "$CLEAN_ROOT.bootstrap" --numeric-owner -cf "$CLEAN_ROOT_CACHE.tmp" .
        mv "$CLEAN_ROOT_CACHE.tmp" "$CLEAN_ROOT_CACHE"
        clean_root_remove "$CLEAN_ROOT.bootstrap"
    fi

    clean_root_step "unpacking the clean root"
    clean_root_remove "$CLEAN_ROOT"
    mkdir -p "$CLEAN_ROOT"
    tar -C "$CLEAN_ROOT" --numeric-owner -xf "$CLEAN_ROOT_CACHE"

    cp /etc/resolv.conf /etc/hosts "$CLEAN_ROOT/etc/"
    awk '{ $1 = "deb " $1; print }' <<<"$sources" >"$CLEAN_ROOT/etc/apt/sources.list"
    rm -f "$CLEAN_ROOT"/etc/apt/sources.list.d/*
    # No service may start inside the root.
    printf '#!/bin/sh\nexit 101\n' >"$CLEAN_ROOT/usr/sbin/policy-rc.d"
    chmod 755 "$CLEAN_ROOT/usr/sbin/policy-rc.d"

    clean_root_mount -t proc proc "$CLEAN_ROOT/proc"
    clean_root_mount -t sysfs sysfs "$CLEAN_ROOT/sys"
    clean_root_mount --bind /dev "$CLEAN_ROOT/dev"
    clean_root_mount --bind /dev/pts "$CLEAN_ROOT/dev/pts"
}

# Ends a check that passed: stops what it started, unmounts and removes the unpacked root, so
# that only the tarball stays under build/chroot/. A failed check leaves its root for a look.
clean_root_release() {
    local i
    clean_root_stop_all
    clean_root_unmount_inner
    for ((i = ${#clean_root_mounted[@]} - 1; i >= 0; i--)); do
        umount "${clean_root_mounted[i]}" ||
            clean_root_fail "could not unmount ${clean_root_mounted[i]}"
        unset 'clean_root_mounted[i]'
    done
    clean_root_mounted=()
    clean_root_remove "$CLEAN_ROOT"
}

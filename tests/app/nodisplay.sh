#!/usr/bin/env bash
# nodisplay.sh QUILLRUN
#
# The program started with nothing to show a window on (no DISPLAY, no WAYLAND_DISPLAY, no
# platform chosen, or displays named that cannot be opened) says so in one line on stderr and
# ends with status 1, without a crash and before Qt loads anything; so does a platform the user
# chose (X or Wayland) whose display cannot be opened, and one Qt cannot start at all. Qt's own
# options are taken, as by every Qt program. A platform chosen by the user is still honoured
# without a display, and a window start says nothing on stderr.
set -uo pipefail

program=$(realpath -- "${1:?usage: nodisplay.sh QUILLRUN}")
[[ -x $program ]] || {
    echo "not a program: $program" >&2
    exit 2
}
source "$(dirname "${BASH_SOURCE[0]}")/../support/stop-pid.sh"

work=$(mktemp -d /tmp/quillrun-nodisplay.XXXXXX) || exit 1
pid=
cleanup() {
    local status=$?
    stop_pid "$pid"
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
mkdir -p "$work/home" "$work/run" "$work/cwd"
chmod 0700 "$work/run"
failed=0
fail() {
    echo "FAIL  $*"
    failed=1
}
pass() { echo "ok    $*"; }

# A bare environment, as `env -i` gives, plus what every login has. QT_DEBUG_PLUGINS makes Qt
# report every plugin it loads: if Qt were asked to open anything, stderr would say so.
bare=(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8
    QT_DEBUG_PLUGINS=1)

# fails_to_start WHAT WORDS [VAR=VALUE...] [-- ARGS...]: status 1, one line on stderr with WORDS
# and "needs a desktop session", nothing on stdout, no core file.
fails_to_start() {
    local what=$1 words=$2 settings=() status lines
    shift 2
    while (($#)) && [[ $1 != -- ]]; do
        settings+=("$1")
        shift
    done
    (($#)) && shift
    rm -f "$work"/cwd/core*
    (
        cd "$work/cwd" || exit 99
        ulimit -c unlimited
        exec timeout -s KILL 20 "${bare[@]}" "${settings[@]}" "$program" "$@" >"$work/out" 2>"$work/err"
    )
    status=$?
    lines=$(wc -l <"$work/err")
    if ((status == 1)); then pass "$what: status 1"; else fail "$what: status $status, not 1"; fi
    if ((lines == 1)) && grep -q -- "$words" "$work/err" &&
        grep -q 'needs a desktop session' "$work/err"; then
        pass "$what: one line on stderr: $(cat "$work/err")"
    else
        fail "$what: stderr is not the one line expected:"
        sed 's/^/      /' "$work/err"
    fi
    if [[ -s $work/out ]]; then fail "$what: stdout is not empty"; else pass "$what: nothing on stdout"; fi
    if compgen -G "$work/cwd/core*" >/dev/null; then fail "$what: left a core file"; else pass "$what: no core file"; fi
}

# no_display WHAT [VAR=VALUE...] [-- ARGS...]
no_display() {
    local what=$1
    shift
    fails_to_start "$what" 'no graphical display was found' "$@"
}

no_display "no display"
no_display "DISPLAY and WAYLAND_DISPLAY empty" DISPLAY= WAYLAND_DISPLAY=
no_display "QT_QPA_PLATFORM empty" QT_QPA_PLATFORM=

# A DISPLAY that names no X server (a session that has ended, a host that is not there) is no
# display either: Qt's X plugin would abort on it.
dead=159
while [[ -e /tmp/.X11-unix/X$dead || -e /tmp/.X$dead-lock ]]; do dead=$((dead + 1)); done
no_display "DISPLAY=:$dead, no X server there" DISPLAY=":$dead"
no_display "DISPLAY=nohost:0, no such host" DISPLAY=nohost:0
no_display "DISPLAY=:$dead and a WAYLAND_DISPLAY with no compositor" DISPLAY=":$dead" \
    WAYLAND_DISPLAY=wayland-none
no_display "a WAYLAND_DISPLAY with no compositor" WAYLAND_DISPLAY=wayland-none

# A platform the user chose: Qt's plugin would abort (status 134) on a display it cannot open,
# and on a plugin it cannot find.
no_display "QT_QPA_PLATFORM=wayland, no compositor" QT_QPA_PLATFORM=wayland
no_display "-platform wayland, no compositor" -- -platform wayland
no_display "QT_QPA_PLATFORM=xcb, DISPLAY=:$dead" QT_QPA_PLATFORM=xcb DISPLAY=":$dead"
no_display "-platform xcb -display :$dead" -- -platform xcb -display ":$dead"
fails_to_start "-platform nosuch, a plugin Qt does not have" 'could not be started' \
    -- -platform nosuch
# Qt's own options are read as Qt's (not "unknown options"), whatever else is wrong.
no_display "Qt's options, no display" -- -qmljsdebugger=port:1234 --style fusion -reverse \
    -stylesheet=none.qss -nograb

# starts WHAT [VAR=VALUE...] -- [ARGS...]: the program is still running after two seconds. With
# quiet=1 in front, stderr must also be empty by then.
starts() {
    local what=$1 settings=() status
    shift
    while (($#)) && [[ $1 != -- ]]; do
        settings+=("$1")
        shift
    done
    shift
    (cd "$work/cwd" && exec "${bare[@]}" "${settings[@]}" "$program" "$@") >"$work/out" 2>"$work/err" &
    pid=$!
    sleep 2
    if kill -0 "$pid" 2>/dev/null; then
        pass "$what: the program starts and keeps running"
        if [[ ${quiet:-} == 1 && -s $work/err ]]; then
            fail "$what: stderr is not empty:"
            sed 's/^/      /' "$work/err"
        fi
    else
        wait "$pid"
        status=$?
        fail "$what: the program ended with status $status:"
        tail -n 5 "$work/err" | sed 's/^/      /'
    fi
    stop_pid "$pid"
    pid=
}

starts "QT_QPA_PLATFORM=offscreen chosen, no display" QT_QPA_PLATFORM=offscreen --
starts "-platform offscreen chosen, no display" -- -platform offscreen
starts "Qt's own options" -- -platform offscreen -qmljsdebugger=port:1234 --style fusion -reverse
# Without XDG_RUNTIME_DIR Qt takes a folder of its own, and says so: not to the user.
bare=(env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8)
quiet=1 starts "no XDG_RUNTIME_DIR: nothing on stderr" QT_QPA_PLATFORM=offscreen --

exit "$failed"

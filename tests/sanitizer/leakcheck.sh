#!/usr/bin/env bash
# leakcheck.sh LEAKPROBE: the sanitizer build's leak check still reports a leak of the program's
# own code, and nothing else, while the system libraries it suppresses (libdbus, fontconfig,
# Mesa's GLX, Qt's own services) are at work: LEAKPROBE shows a window on the X server in DISPLAY
# through GTK's theme where that is installed (run it under tests/support/with-xvfb.sh), then
# leaks once from Qt's event loop.
set -uo pipefail
probe=$1
[[ -n ${DISPLAY:-} ]] || { echo "leakcheck: skipped: no DISPLAY; run it under with-xvfb.sh" >&2; exit 77; }

theme=
plugin=$(find /usr/lib -path '*/qt6/plugins/platformthemes/libqgtk3.so' 2>/dev/null | head -n 1)
[[ -n $plugin ]] && theme=gtk3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"

# As the theme tests run: no accessibility bus to wait for.
NO_AT_BRIDGE=1 HOME=$work XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=$theme \
    GTK_THEME=Adwaita:dark "$probe" >"$work/out" 2>&1
status=$?

failures=0
check() { # WHAT COMMAND...
    local what=$1
    shift
    if "$@"; then
        echo "ok    $what"
    else
        echo "FAIL  $what"
        failures=$((failures + 1))
    fi
}
check "the probe ends with the leak check's failure (status $status)" test "$status" -ne 0
check "the leak check names the probe's own function" \
    grep -q 'leakFromTheProgramsOwnCode' "$work/out"
check "the probe's leak is the only one reported" \
    grep -q '^SUMMARY: AddressSanitizer: 4099 byte(s) leaked in 1 allocation(s)\.$' "$work/out"
if ((failures)); then
    echo "the probe's output${theme:+ (theme $theme)}:"
    cat "$work/out"
    exit 1
fi

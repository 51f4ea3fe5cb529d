#!/usr/bin/env bash
# In a Wayland session with XWayland (run under with-weston.sh): with no platform chosen the
# program runs on X, so both windows keep their places; a platform the user chose is honoured;
# with no X display at all, or a DISPLAY no X server answers on, it still starts, on Wayland.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

[[ -n ${WAYLAND_DISPLAY:-} ]] || e2e_skip "no Wayland session: run through tests/support/with-weston.sh"
plugin_dir=$(find /usr/lib -path '*/qt6/plugins/platforms' -type d 2>/dev/null | head -n 1)
compgen -G "$plugin_dir/libqwayland-*.so" >/dev/null ||
    e2e_skip "Qt's Wayland platform plugin is missing (package qt6-wayland)"

# start_in_session [VAR=VALUE...] [-u NAME...]: starts the program with the session's own
# DISPLAY and WAYLAND_DISPLAY and no QT_QPA_PLATFORM, unlike e2e_start; sets E2E_PID.
start_in_session() {
    local n=$((++e2e_launches)) settings=() unset=(-u QT_QPA_PLATFORM)
    local home=$E2E_WORK/home-$n run=$E2E_WORK/run-$n
    while (($#)); do
        if [[ $1 == -u ]]; then
            unset+=(-u "$2")
            shift 2
        else
            settings+=("$1")
            shift
        fi
    done
    mkdir -p "$home"/{.config,.cache,.local/share} "$run"
    chmod 0700 "$run"
    # The program's Wayland connection goes to the session's socket, wherever its own runtime
    # folder is.
    local tag="$$-$n-$RANDOM"
    env "${unset[@]}" -u QT_SCALE_FACTOR -u QT_STYLE_OVERRIDE \
        HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
        XDG_DATA_HOME="$home/.local/share" WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" \
        XDG_RUNTIME_DIR="$run" QUILLRUN_E2E_TAG="$tag" "${settings[@]}" \
        "$E2E_PROGRAM" >"$E2E_WORK/app-$n.log" 2>&1 &
    E2E_PID=$!
    e2e_pids+=("$E2E_PID")
    e2e_tags[$E2E_PID]=$tag
}

# The Qt platform plugins the process has loaded, by name ("xcb", "wayland-generic"...).
platforms_of() {
    grep -o 'plugins/platforms/libq[a-z-]*\.so' "/proc/$1/maps" 2>/dev/null |
        sed 's|.*/libq||; s|\.so$||' | sort -u | tr '\n' ' '
}

# wait_platform PID REGEX: waits until the process has loaded a matching platform plugin.
wait_platform() {
    local deadline
    deadline=$(e2e_deadline 10)
    while e2e_running "$1"; do
        [[ $(platforms_of "$1") =~ $2 ]] && return 0
        e2e_before "$deadline" || break
        sleep 0.1
    done
    echo "platforms loaded: '$(platforms_of "$1")'"
    return 1
}

# runs_on_wayland WHAT [X-TRIED]: the program has loaded the Wayland plugin and not the X one (or,
# with X-TRIED, the X one too, which Qt tried first and gave up on), and is still running after
# two seconds without a single X window.
runs_on_wayland() {
    local what=$1 x_tried=${2:-} pid=$E2E_PID
    e2e_check "$what: it runs on Wayland" wait_platform "$pid" 'wayland'
    sleep 2
    if e2e_running "$pid"; then
        e2e_pass "$what: it keeps running"
    else
        e2e_fail "$what: it keeps running" "$(tail -n 5 "$E2E_WORK/app-$e2e_launches.log")"
    fi
    e2e_equal "$what: it has no X window at all" "" "$(xdotool search --all --pid "$pid" 2>/dev/null)"
    if [[ -z $x_tried ]]; then
        e2e_equal "$what: no X platform loaded" "" "$(platforms_of "$pid" | grep -o xcb)"
    fi
    e2e_stop_pid "$pid"
}

e2e_section "no platform chosen, XWayland there"
# Both windows are placed on the screen as designed: it must be weston's whole output.
e2e_equal "XWayland's screen is weston's output, 1280 x 1024" "1280x1024" \
    "$(xdpyinfo 2>/dev/null | awk '/^ *dimensions:/ { print $2; exit }')"
start_in_session
splash=$(e2e_wait_window "$E2E_PID" "^${E2E_SPLASH_CAPTION}\$") ||
    e2e_abort "the splash appears as an X window"
e2e_pass "the splash appears as an X window"
e2e_check "the program runs on X" wait_platform "$E2E_PID" '^xcb $'
e2e_equal "the splash's client area is 312 x 213 at 258,437" "$E2E_SPLASH_GEOMETRY" \
    "$(e2e_geometry "$splash")"
e2e_click "$splash" "${E2E_LOAD_AT[@]}"
main=$(e2e_wait_window "$E2E_PID" "^${E2E_DESIGN_PREFIX}") || e2e_abort "\"Load ::\" shows the main window"
e2e_equal "the main window's client area is 746 x 987 at 47,33" "$E2E_MAIN_GEOMETRY" \
    "$(e2e_geometry "$main")"
e2e_click "$main" "${E2E_EXIT_AT[@]}"
e2e_expect_exit "\"[   Exit  ]\"" "$E2E_PID"

e2e_section "QT_QPA_PLATFORM=wayland chosen"
start_in_session QT_QPA_PLATFORM=wayland
runs_on_wayland "QT_QPA_PLATFORM=wayland"

e2e_section "no X display, no platform chosen"
start_in_session -u DISPLAY
runs_on_wayland "without DISPLAY"
e2e_equal "without DISPLAY: no complaint about a missing display" "" \
    "$(grep -i 'no graphical display' "$E2E_WORK/app-$e2e_launches.log")"

e2e_section "a DISPLAY that no X server answers on"
n=90
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do
    n=$((n + 1))
done
start_in_session DISPLAY=:$n
# The program finds that the X display cannot be opened before Qt would try it.
runs_on_wayland "DISPLAY=:$n with no X server"
e2e_equal "DISPLAY=:$n with no X server: no complaint about a missing display" "" \
    "$(grep -i 'no graphical display' "$E2E_WORK/app-$e2e_launches.log")"

e2e_finish

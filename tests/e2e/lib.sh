# shellcheck shell=bash disable=SC2034
# lib.sh: shared helpers of the end-to-end scripts, sourced by each of them (which read the
# settings it makes).
#
# A script runs under with-xvfb.sh (DISPLAY is an X server of its own with no window manager, so
# a window's client area lands exactly where the program puts it) and is called as
#   SCRIPT --program QUILLRUN --sheetdump SHEETDUMP [--website URL]
# Every program it starts gets an empty HOME and XDG folders of its own and is stopped by its
# PID when the script ends. Every wait polls against a deadline. What the checks compare against
# (captions, symbol colours, where the cells are) comes from sheetdump, which reads the program's
# own tables; the checks on pictures and PDF text are in e2e.py beside this file.
set -uo pipefail

E2E_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly E2E_HERE
source "$E2E_HERE/../support/stop-pid.sh"

E2E_PROGRAM=
E2E_SHEETDUMP=
E2E_WEBSITE=
E2E_WORK=
E2E_PID=
E2E_SPLASH=
E2E_MAIN=
E2E_STATUS=
e2e_passed=0
e2e_failed=0
e2e_launches=0
e2e_pids=()
declare -A e2e_tags=()

# Where the program's windows are, in screen pixels, and a spot where the pointer rests on
# nothing of the program.
readonly E2E_SPLASH_GEOMETRY="258 437 312 213"
readonly E2E_MAIN_GEOMETRY="47 33 746 987"
readonly E2E_PARK_X=1270 E2E_PARK_Y=1015

# Where the scripts click, in client coordinates of the window: a spot inside each control.
# "Load ::" is on the splash, the rest on the main window.
readonly -a E2E_LOAD_AT=(30 185)
readonly -a E2E_GENERATE_NEW_AT=(60 72)
readonly -a E2E_PRINTING_AT=(150 72)
readonly -a E2E_WEBSITE_AT=(230 72)
readonly -a E2E_EXIT_AT=(300 72)
E2E_GAME_CELL_AT=() # the centre of a game cell: level row 10 from the top, game column 5

# The windows' captions, read from the designs by e2e_init:
E2E_SPLASH_CAPTION=   # the splash window's
E2E_DESIGN_CAPTION=   # the main window's, as it opens
E2E_CREDITS_CAPTION=  # the main window's after a click in the sheet
E2E_PRINTING_CAPTION= # the main window's once a print is under way
E2E_DESIGN_PREFIX=    # a regular expression matching the design caption

e2e_skip() {
    echo "skipped: $*" >&2
    exit 77
}

e2e_init() {
    while (($#)); do
        case $1 in
        --program) E2E_PROGRAM=$2 ;;
        --sheetdump) E2E_SHEETDUMP=$2 ;;
        --website) E2E_WEBSITE=$2 ;;
        *)
            echo "unknown argument: $1" >&2
            exit 2
            ;;
        esac
        shift 2 || {
            echo "missing value after $1" >&2
            exit 2
        }
    done
    [[ -x $E2E_PROGRAM ]] || {
        echo "--program must name the built quillrun" >&2
        exit 2
    }
    [[ -x $E2E_SHEETDUMP ]] || {
        echo "--sheetdump must name the built sheetdump" >&2
        exit 2
    }
    [[ -n ${DISPLAY:-} ]] || e2e_skip "no DISPLAY: run through tests/support/with-xvfb.sh"
    command -v xdotool >/dev/null || e2e_skip "xdotool is missing"
    command -v xwininfo >/dev/null || e2e_skip "xwininfo is missing (package x11-utils)"
    [[ -x /usr/bin/import && -x /usr/bin/convert ]] || e2e_skip "ImageMagick is missing"
    command -v python3 >/dev/null || e2e_skip "python3 is missing"

    E2E_WORK=$(mktemp -d /tmp/quillrun-e2e.XXXXXX) || exit 1
    trap e2e_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    E2E_SPLASH_CAPTION=$(e2e_design_text SplashCaption) &&
        E2E_DESIGN_CAPTION=$(e2e_design_text DesignCaption) &&
        E2E_CREDITS_CAPTION=$(e2e_design_text CreditsCaption) &&
        E2E_PRINTING_CAPTION=$(e2e_design_text PrintingCaption) ||
        e2e_abort "sheetdump reads the captions of the designs"
    E2E_DESIGN_PREFIX=$(e2e_regex_literal "$E2E_DESIGN_CAPTION")
    read -r -a E2E_GAME_CELL_AT <<<"$(e2e_cell_centre 10 5)"
    ((${#E2E_GAME_CELL_AT[@]} == 2)) || e2e_abort "sheetdump places the game cells"
    readonly E2E_SPLASH_CAPTION E2E_DESIGN_CAPTION E2E_CREDITS_CAPTION E2E_PRINTING_CAPTION \
        E2E_DESIGN_PREFIX E2E_GAME_CELL_AT
    # The pointer starts where no window of the program will be.
    e2e_park_pointer
}

e2e_cleanup() {
    local status=$?
    local pid
    for pid in "${e2e_pids[@]}"; do
        e2e_stop_pid "$pid"
        # A helper process of a script's own (a reader waiting for an event) carries no tag.
        [[ -n ${e2e_tags[$pid]:-} ]] && e2e_stop_leftovers "${e2e_tags[$pid]}"
    done
    if ((status != 0 && status != 77)) && [[ -n $E2E_WORK ]]; then
        local log
        for log in "$E2E_WORK"/app-*.log; do
            [[ -s $log ]] || continue
            echo "--- ${log##*/}" >&2
            tail -n 40 "$log" >&2
        done
    fi
    # QUILLRUN_E2E_KEEP=FOLDER keeps the run's work folder there, with the logs of the program,
    # of Orca and of the servers: for a developer comparing a rare failure with a good run.
    if [[ -n ${QUILLRUN_E2E_KEEP:-} && -n $E2E_WORK ]] && mkdir -p "$QUILLRUN_E2E_KEEP" &&
        cp -r "$E2E_WORK" "$QUILLRUN_E2E_KEEP/"; then
        echo "work folder kept in $QUILLRUN_E2E_KEEP/${E2E_WORK##*/}" >&2
    fi
    [[ -n $E2E_WORK ]] && rm -rf "$E2E_WORK"
    exit "$status"
}

# Stops one process the script started: TERM, a bounded wait, then KILL.
e2e_stop_pid() {
    stop_pid "$1"
}

e2e_stop_leftovers() {
    local pid
    for pid in $(e2e_leftovers "$1"); do
        kill -KILL "$pid" 2>/dev/null
    done
}

# Every wait polls until a deadline, kept in microseconds: whole seconds of $SECONDS would cut a
# short wait by up to a second.
e2e_deadline() {
    echo $((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
}

e2e_before() {
    ((${EPOCHREALTIME//[!0-9]/} < $1))
}

# e2e_wait_until SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds; status 1 if it
# has not within SECONDS.
e2e_wait_until() {
    local deadline
    deadline=$(e2e_deadline "$1")
    shift
    until "$@"; do
        e2e_before "$deadline" || return 1
        sleep 0.1
    done
}

# Alive and not yet a zombie waiting to be reaped.
e2e_running() {
    pid_running "$1"
}

# A bash regular expression that matches TEXT and nothing else where it stands.
e2e_regex_literal() {
    sed 's/[][\\.^$*+?(){}|]/\\&/g' <<<"$1"
}

# PIDs of every live process that carries the environment mark of one launch: the program and
# anything it started, even after they have been handed to another parent.
e2e_leftovers() {
    local tag=$1 file pid
    for file in /proc/[0-9]*/environ; do
        pid=${file#/proc/}
        pid=${pid%/environ}
        [[ $pid == "$BASHPID" ]] && continue
        if grep -qzxF "QUILLRUN_E2E_TAG=$tag" "$file" 2>/dev/null && e2e_running "$pid"; then
            echo "$pid"
        fi
    done
}

# --- reporting --------------------------------------------------------------------------------

e2e_section() {
    echo
    echo "== $*"
}

e2e_pass() {
    ((++e2e_passed))
    echo "ok    $1"
}

e2e_fail() {
    ((++e2e_failed))
    echo "FAIL  $1${2:+: $2}"
}

# e2e_check WHAT COMMAND...: passes when COMMAND succeeds; COMMAND's output is the detail shown
# when it fails.
e2e_check() {
    local what=$1 out
    shift
    if out=$("$@" 2>&1); then
        e2e_pass "$what"
    else
        e2e_fail "$what" "$out"
    fi
}

# e2e_equal WHAT EXPECTED ACTUAL
e2e_equal() {
    if [[ $2 == "$3" ]]; then
        e2e_pass "$1"
    else
        e2e_fail "$1" "expected '$2', got '$3'"
    fi
}

# A step the rest of the script cannot do without: stop here, counting it as a failure.
e2e_abort() {
    e2e_fail "$1" "${2:-}"
    echo "stopping: the remaining checks need this step"
    e2e_finish
}

e2e_finish() {
    echo
    echo "$e2e_passed passed, $e2e_failed failed"
    if ((e2e_failed > 0 || e2e_passed == 0)); then
        exit 1
    fi
    exit 0
}

# --- the program --------------------------------------------------------------------------------

# e2e_start [VAR=VALUE...]: starts the program with an environment of its own plus the given
# settings; sets E2E_PID. LPDEST and PRINTER are removed so that no per-user default printer
# shadows the print server's default.
e2e_start() {
    local n=$((++e2e_launches))
    local home=$E2E_WORK/home-$n run=$E2E_WORK/run-$n
    mkdir -p "$home"/{.config,.cache,.local/share} "$run"
    chmod 0700 "$run"
    local tag="$$-$n-$RANDOM"
    env -u LPDEST -u PRINTER -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
        -u QT_FONT_DPI -u QT_STYLE_OVERRIDE \
        HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
        XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$run" QT_QPA_PLATFORM=xcb \
        QUILLRUN_E2E_TAG="$tag" "$@" "$E2E_PROGRAM" >"$E2E_WORK/app-$n.log" 2>&1 &
    E2E_PID=$!
    e2e_pids+=("$E2E_PID")
    e2e_tags[$E2E_PID]=$tag
}

e2e_tag_of() {
    echo "${e2e_tags[$1]}"
}

# e2e_expect_exit WHAT PID [SECONDS]: one check that the program ends within SECONDS (5), with
# status 0; WHAT says what ended it.
e2e_expect_exit() {
    local what=$1 pid=$2 seconds=${3:-5}
    if e2e_wait_exit "$pid" "$seconds"; then
        e2e_equal "$what ends the program with status 0" 0 "$E2E_STATUS"
    else
        e2e_fail "$what ends the program" "still running after $seconds s"
    fi
}

# e2e_wait_exit PID [SECONDS]: waits for the process to end; sets E2E_STATUS to its exit status.
# Fails when it is still running at the deadline.
e2e_wait_exit() {
    local pid=$1 deadline
    deadline=$(e2e_deadline "${2:-10}")
    E2E_STATUS=
    while e2e_running "$pid"; do
        e2e_before "$deadline" || return 1
        sleep 0.05
    done
    wait "$pid" 2>/dev/null
    E2E_STATUS=$?
    return 0
}

# e2e_start_main [VAR=VALUE...]: starts the program and clicks "Load ::"; sets E2E_PID, E2E_SPLASH
# and E2E_MAIN. Aborts the script when either window does not come.
e2e_start_main() {
    e2e_start "$@"
    E2E_SPLASH=$(e2e_wait_window "$E2E_PID" "^${E2E_SPLASH_CAPTION}\$") ||
        e2e_abort "the splash window appears"
    e2e_click "$E2E_SPLASH" "${E2E_LOAD_AT[@]}"
    E2E_MAIN=$(e2e_wait_window "$E2E_PID" "^${E2E_DESIGN_PREFIX}") ||
        e2e_abort "\"Load ::\" shows the main window"
}

# --- windows ------------------------------------------------------------------------------------

# Visible (mapped) windows of a process, one id a line.
e2e_windows() {
    xdotool search --all --onlyvisible --pid "$1" 2>/dev/null
}

# e2e_wait_window PID REGEX [SECONDS]: prints the id of a visible window of PID whose caption
# matches the bash regex, as soon as there is one.
e2e_wait_window() {
    local pid=$1 regex=$2 deadline w name
    deadline=$(e2e_deadline "${3:-10}")
    while :; do
        for w in $(e2e_windows "$pid"); do
            name=$(xdotool getwindowname "$w" 2>/dev/null) || continue
            if [[ $name =~ $regex ]]; then
                echo "$w"
                return 0
            fi
        done
        e2e_before "$deadline" || return 1
        e2e_running "$pid" || return 1
        sleep 0.05
    done
}

# e2e_wait_no_window PID REGEX [SECONDS]: succeeds once no visible window of PID matches.
e2e_wait_no_window() {
    local pid=$1 regex=$2 deadline w name found
    deadline=$(e2e_deadline "${3:-10}")
    while :; do
        found=
        for w in $(e2e_windows "$pid"); do
            name=$(xdotool getwindowname "$w" 2>/dev/null) || continue
            [[ $name =~ $regex ]] && found=1
        done
        [[ -z $found ]] && return 0
        e2e_before "$deadline" || return 1
        sleep 0.05
    done
}

# "X Y WIDTH HEIGHT" of a window's client area on the screen.
e2e_geometry() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { if (w != "") print x, y, w, h }'
}

e2e_override_redirect() {
    [[ $(xwininfo -id "$1" 2>/dev/null) == *'Override Redirect State: yes'* ]]
}

e2e_caption() {
    xdotool getwindowname "$1" 2>/dev/null
}

# e2e_wait_caption WINDOW TEXT [SECONDS]: succeeds once the caption is TEXT; otherwise prints
# the caption it last saw.
e2e_wait_caption() {
    local w=$1 text=$2 deadline caption
    deadline=$(e2e_deadline "${3:-5}")
    while :; do
        caption=$(e2e_caption "$w")
        [[ $caption == "$text" ]] && return 0
        if ! e2e_before "$deadline"; then
            echo "caption is '$caption', expected '$text'"
            return 1
        fi
        sleep 0.05
    done
}

# The program answers a click within a few milliseconds; this is how long a check waits before
# it concludes that a click did nothing.
e2e_settle() {
    sleep 0.4
}

# Moves the pointer to screen X Y. `mousemove --sync` to the point where the pointer already is
# would wait for a motion that never comes.
e2e_pointer_to() {
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell 2>/dev/null)"
    if [[ ${X:-} != "$1" || ${Y:-} != "$2" ]]; then
        xdotool mousemove --sync "$1" "$2"
    fi
}

# e2e_move WINDOW X Y: rests the pointer at client coordinates of WINDOW.
e2e_move() {
    local x y _
    read -r x y _ <<<"$(e2e_geometry "$1")"
    [[ -n $x ]] || return 1
    e2e_pointer_to $((x + $2)) $((y + $3))
}

# e2e_click WINDOW X Y: a left click at client coordinates of WINDOW.
e2e_click() {
    e2e_move "$@" || return 1
    xdotool click 1
}

e2e_park_pointer() {
    e2e_pointer_to "$E2E_PARK_X" "$E2E_PARK_Y"
}

# Visible override-redirect windows of a process (tooltips), as "ID X Y WIDTH HEIGHT" lines.
e2e_popups() {
    local w
    for w in $(e2e_windows "$1"); do
        if e2e_override_redirect "$w"; then
            echo "$w $(e2e_geometry "$w")"
        fi
    done
}

# e2e_wait_popup PID SECONDS: prints the first popup line seen before the deadline.
e2e_wait_popup() {
    local pid=$1 deadline popups
    deadline=$(e2e_deadline "$2")
    while :; do
        popups=$(e2e_popups "$pid")
        if [[ -n $popups ]]; then
            echo "${popups%%$'\n'*}"
            return 0
        fi
        e2e_before "$deadline" || return 1
        sleep 0.1
    done
}

e2e_wait_no_popup() {
    local pid=$1 deadline
    deadline=$(e2e_deadline "${2:-5}")
    while [[ -n $(e2e_popups "$pid") ]]; do
        e2e_before "$deadline" || return 1
        sleep 0.05
    done
}

# e2e_shot PID WINDOW FILE.ppm: the window's client area, with the pointer parked off every
# window of the program and no tooltip of it over the picture.
# A window the X server shows is not yet painted: until the program draws it, it is one colour
# (black). Every window of the program shows more than one, so the shot is taken again until it
# does, for up to 5 s; the last one is kept either way.
e2e_shot() {
    local deadline
    e2e_park_pointer
    e2e_wait_no_popup "$1" 5 || return 1
    deadline=$(e2e_deadline 5)
    while :; do
        /usr/bin/import -window "$2" -depth 8 "ppm:$3" || return 1
        (($(/usr/bin/convert "$3" -format %k info: 2>/dev/null || echo 0) > 1)) && return 0
        e2e_before "$deadline" || return 1
        sleep 0.05
    done
}

e2e_python() {
    python3 "$E2E_HERE/e2e.py" --sheetdump "$E2E_SHEETDUMP" "$@"
}

# Sends WM_DELETE_WINDOW, as a window manager's close button does.
e2e_close_window() {
    python3 "$E2E_HERE/../support/xclient.py" delete "$1"
}

# e2e_pixels FILE X,Y...: one "R G B" line per point.
e2e_pixels() {
    e2e_python pixels "$@"
}

# e2e_same_area A.ppm B.ppm X Y WIDTH HEIGHT: the two pictures agree in that rectangle.
e2e_same_area() {
    e2e_python same "$@"
}

# e2e_sheet N FILE: the N-th sheet of a fresh program stream.
e2e_sheet() {
    "$E2E_SHEETDUMP" sheet "$1" >"$2"
}

# e2e_screen_sheet SHOT.ppm SHEET: every game cell's background on the screen is its symbol's.
e2e_screen_sheet() {
    e2e_python cells "$@"
}

# e2e_wait_sheet WINDOW SHEET: the window shows SHEET within 10 s; says what differs otherwise.
e2e_wait_sheet() {
    local window=$1 sheet=$2 deadline
    deadline=$(e2e_deadline 10)
    until e2e_shot "$E2E_PID" "$window" "$E2E_WORK/screen.ppm" >/dev/null 2>&1 &&
        e2e_screen_sheet "$E2E_WORK/screen.ppm" "$sheet" >/dev/null 2>&1; do
        e2e_before "$deadline" || {
            e2e_shot "$E2E_PID" "$window" "$E2E_WORK/screen.ppm" &&
                e2e_screen_sheet "$E2E_WORK/screen.ppm" "$sheet"
            return 1
        }
        sleep 0.1
    done
}

# e2e_pdf_sheet FILE.pdf SHEET: the page's text holds the level numbers and the sheet's symbols,
# each in its own cell.
e2e_pdf_sheet() {
    pdftotext -bbox "$1" "$E2E_WORK/bbox.html" || return 1
    e2e_python pdf "$E2E_WORK/bbox.html" "$2"
}

# e2e_cell_centre ROW COLUMN: "X Y", the centre of that game cell in client coordinates of the
# main window (row 0 is the top level row, column 0 the first game column).
e2e_cell_centre() {
    "$E2E_SHEETDUMP" cells |
        awk -v r="$1" -v c="$2" '$1 == r && $2 == c { print $3 + int($5 / 2), $4 + int($6 / 2) }'
}

# e2e_level_centre ROW: "X Y", the centre of that row's level number box.
e2e_level_centre() {
    "$E2E_SHEETDUMP" levels | awk -v r="$1" '$1 == r { print $2 + int($4 / 2), $3 + int($5 / 2) }'
}

# e2e_design_text NAME: a caption of the designs (DesignCaption, CreditsCaption,
# PrintingCaption, SplashCaption), as the program has it.
e2e_design_text() {
    "$E2E_SHEETDUMP" caption "$1"
}

# --- clicks that must not pair up -----------------------------------------------------------------

# Two clicks at one spot within the double-click interval (Qt's 400 ms) are a double click, which
# does what one click does. e2e_click_again WINDOW X Y: a click at the spot of the last one that
# counts on its own, as a user's next click some time later does.
e2e_click_again() {
    sleep 0.5
    e2e_click "$@"
}

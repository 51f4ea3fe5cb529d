# shellcheck shell=bash disable=SC2034
# lib.sh: shared helpers of the end-to-end scripts, sourced by each of them (which read the
# settings it makes).
#
# A script runs under with-xvfb.sh (DISPLAY is an X server of its own with no window manager, so
# a window's client area lands exactly where the program puts it) and is called as
#   SCRIPT --program QUILLRUN --sheetdump SHEETDUMP [--design-header FORM1DESIGN_H]
#          [--website URL]
# Every program it starts gets an empty HOME and XDG folders of its own and is stopped by its
# PID when the script ends. Every wait polls against a deadline.
set -uo pipefail

E2E_PROGRAM=
E2E_SHEETDUMP=
E2E_DESIGN_HEADER=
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

readonly E2E_SPLASH_CAPTION="KESTOVAR Quillrun"
readonly E2E_DESIGN_PREFIX="KESTOVAR Quillrun - Game Form Generator  "
readonly E2E_PRINTING_CAPTION=":: Printing New Game Form ::"

e2e_skip() {
    echo "skipped: $*" >&2
    exit 77
}

e2e_init() {
    while (($#)); do
        case $1 in
        --program) E2E_PROGRAM=$2 ;;
        --sheetdump) E2E_SHEETDUMP=$2 ;;
        --design-header) E2E_DESIGN_HEADER=$2 ;;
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
    e2e_write_helper
    # The pointer starts where no window of the program will be.
    e2e_park_pointer
}

e2e_cleanup() {
    local status=$?
    local pid
    for pid in "${e2e_pids[@]}"; do
        e2e_stop_pid "$pid"
        e2e_stop_leftovers "${e2e_tags[$pid]}"
    done
    if ((status != 0 && status != 77)) && [[ -n $E2E_WORK ]]; then
        local log
        for log in "$E2E_WORK"/app-*.log; do
            [[ -s $log ]] || continue
            echo "--- ${log##*/}" >&2
            tail -n 40 "$log" >&2
        done
    fi
    [[ -n $E2E_WORK ]] && rm -rf "$E2E_WORK"
    exit "$status"
}

# Stops one process the script started: TERM, a bounded wait, then KILL.
e2e_stop_pid() {
    local pid=$1
    kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null
    local _
    for _ in $(seq 30); do
        e2e_running "$pid" || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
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

# Alive and not yet a zombie waiting to be reaped.
e2e_running() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [[ ${stat%% *} != Z ]]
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
    e2e_click "$E2E_SPLASH" 30 185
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

e2e_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

e2e_override_redirect() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Override Redirect State: yes'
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
e2e_shot() {
    e2e_park_pointer
    e2e_wait_no_popup "$1" 5 || return 1
    /usr/bin/import -window "$2" -depth 8 "ppm:$3"
}

# Sends WM_DELETE_WINDOW, as a window manager's close button does.
e2e_close_window() {
    python3 "$E2E_WORK/e2e.py" close "$1"
}

# e2e_pixels FILE X,Y...: one "R G B" line per point.
e2e_pixels() {
    python3 "$E2E_WORK/e2e.py" pixels "$@"
}

# e2e_same_area A.ppm B.ppm X Y WIDTH HEIGHT: the two pictures agree in that rectangle.
e2e_same_area() {
    python3 "$E2E_WORK/e2e.py" same "$@"
}

# e2e_sheet N FILE: the N-th sheet of a fresh program stream.
e2e_sheet() {
    "$E2E_SHEETDUMP" "$1" >"$2"
}

# e2e_screen_sheet SHOT.ppm SHEET: every game cell's background on the screen is its symbol's.
e2e_screen_sheet() {
    python3 "$E2E_WORK/e2e.py" cells "$@"
}

# e2e_pdf_sheet FILE.pdf SHEET: the page's text holds the level numbers and the sheet's symbols,
# each in its own cell.
e2e_pdf_sheet() {
    pdftotext -bbox "$1" "$E2E_WORK/bbox.html" || return 1
    python3 "$E2E_WORK/e2e.py" pdf "$E2E_WORK/bbox.html" "$2"
}

# e2e_design_text NAME: a caption of the main window's design, read from the program's source.
e2e_design_text() {
    [[ -f $E2E_DESIGN_HEADER ]] || return 1
    python3 "$E2E_WORK/e2e.py" design "$E2E_DESIGN_HEADER" "$1"
}

e2e_write_helper() {
    cat >"$E2E_WORK/e2e.py" <<'PY'
import ctypes
import html
import re
import sys

# Game cell (row r from the top, column c) has its top-left frame pixel at client
# (120 + 24c, 80 + 16r); one pixel in from there is its background.
ROWS, COLUMNS = 49, 22
CELL_LEFT, CELL_TOP, CELL_STEP_X, CELL_STEP_Y = 120, 80, 24, 16
BACKGROUND = {
    "T": (0x00, 0xC0, 0x00),
    "P": (0x00, 0x00, 0xFF),
    "B": (0xFF, 0x80, 0x00),
    "Z": (0x40, 0x40, 0x40),
    "END": (0xFF, 0x00, 0x00),
}
NUMBERS = {"1", "5", "10", "15", "25", "-1", "-5", "-10", "-15", "-25"}
WHITE = (0xFF, 0xFF, 0xFF)


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path}: not an 8-bit binary PPM")
    return int(fields[1]), int(fields[2]), data[pos + 1:]


def pixel(image, x, y):
    width, height, pixels = image
    if not (0 <= x < width and 0 <= y < height):
        sys.exit(f"pixel {x},{y} is outside the {width}x{height} picture")
    offset = 3 * (y * width + x)
    return tuple(pixels[offset:offset + 3])


def read_sheet(path):
    rows = [line.rstrip("\n").split("\t") for line in open(path)]
    if len(rows) != ROWS or any(len(row) != COLUMNS for row in rows):
        sys.exit(f"{path}: not a sheet of {ROWS} rows of {COLUMNS} captions")
    return rows


def expected_background(caption):
    if caption in NUMBERS:
        return WHITE
    if caption in BACKGROUND:
        return BACKGROUND[caption]
    sys.exit(f"unknown symbol {caption!r}")


def cmd_pixels(path, *points):
    image = read_ppm(path)
    for point in points:
        x, y = (int(v) for v in point.split(","))
        print(*pixel(image, x, y))


def cmd_same(a, b, x, y, w, h):
    x, y, w, h = int(x), int(y), int(w), int(h)
    first, second = read_ppm(a), read_ppm(b)
    differ = [(px, py) for py in range(y, y + h) for px in range(x, x + w)
              if pixel(first, px, py) != pixel(second, px, py)]
    if differ:
        sys.exit(f"{len(differ)} pixels differ, the first at {differ[0]}")


def cmd_cells(path, sheet_path):
    image, sheet = read_ppm(path), read_sheet(sheet_path)
    wrong = []
    for r in range(ROWS):
        for c in range(COLUMNS):
            want = expected_background(sheet[r][c])
            got = pixel(image, CELL_LEFT + CELL_STEP_X * c + 1, CELL_TOP + CELL_STEP_Y * r + 1)
            if got != want:
                wrong.append(f"row {r} column {c} ({sheet[r][c]}): "
                             f"#{bytes(got).hex()} instead of #{bytes(want).hex()}")
    if wrong:
        sys.exit(f"{len(wrong)} of {ROWS * COLUMNS} cells differ; " + "; ".join(wrong[:5]))


WORD = re.compile(r'<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" '
                  r'yMax="([-\d.]+)">(.*?)</word>')


def cmd_pdf(bbox_path, sheet_path):
    sheet = read_sheet(sheet_path)
    words = [((float(x0) + float(x1)) / 2, (float(y0) + float(y1)) / 2, html.unescape(text))
             for x0, y0, x1, y1, text in WORD.findall(open(bbox_path).read())]
    # Level "48" heads the first row and "0" the last; no other text is either word. They give
    # the page's scale and place of the window's picture (the aspect ratio is kept).
    anchors = {text: (x, y) for x, y, text in words if text in ("48", "0")}
    if len(anchors) != 2 or sum(1 for _, _, t in words if t in ("48", "0")) != 2:
        sys.exit("the page does not hold the level numbers 48 and 0 once each")
    (x48, y48), (_, y0) = anchors["48"], anchors["0"]
    scale = (y0 - y48) / (CELL_STEP_Y * (ROWS - 1))
    if scale <= 0:
        sys.exit("level 0 is not below level 48")
    level_centre_x = 28.5  # the level number box spans client x 8 to 49
    found_levels, found_cells, stray = {}, {}, []
    for x, y, text in words:
        row_f = (y - y48) / (scale * CELL_STEP_Y)
        row = round(row_f)
        if not 0 <= row < ROWS:
            continue
        client_x = level_centre_x + (x - x48) / scale
        if abs(row_f - row) > 0.25:
            stray.append(f"{text!r} between rows {row_f:.2f}")
            continue
        if 8 <= client_x < 48:
            found_levels.setdefault(row, []).append(text)
            continue
        column_f = (client_x - (CELL_LEFT + 12.5)) / CELL_STEP_X
        column = round(column_f)
        if 0 <= column < COLUMNS and abs(column_f - column) < 0.3:
            found_cells.setdefault((row, column), []).append(text)
        else:
            stray.append(f"{text!r} at client x {client_x:.1f} in row {row}")
    wrong = list(stray)
    for r in range(ROWS):
        if found_levels.get(r) != [str(ROWS - 1 - r)]:
            wrong.append(f"level box of row {r} holds {found_levels.get(r)}")
        for c in range(COLUMNS):
            if found_cells.get((r, c)) != [sheet[r][c]]:
                wrong.append(f"cell row {r} column {c} holds {found_cells.get((r, c))}, "
                             f"expected {sheet[r][c]!r}")
    if wrong:
        sys.exit(f"{len(wrong)} problems: " + "; ".join(wrong[:6]))


def cmd_design(header, name):
    text = open(header).read()
    match = re.search(name + r'\s*=\s*"((?:[^"\\]|\\.)*)"', text)
    if not match:
        sys.exit(f"{name} not found in {header}")
    print(match.group(1).encode().decode("unicode_escape"))


def cmd_close(window):
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class XEvent(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(XEvent)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = int(window, 0)
    event.xclient.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.xclient.data[1] = 0  # CurrentTime
    sent = xlib.XSendEvent(display, int(window, 0), 0, 0, ctypes.byref(event))
    xlib.XFlush(display)
    xlib.XCloseDisplay(display)
    if not sent:
        sys.exit("XSendEvent failed")


COMMANDS = {"pixels": cmd_pixels, "same": cmd_same, "cells": cmd_cells, "pdf": cmd_pdf,
            "design": cmd_design, "close": cmd_close}
COMMANDS[sys.argv[1]](*sys.argv[2:])
PY
}

# --- clicks that must not pair up -----------------------------------------------------------------

# Two clicks at one spot within the double-click interval (Qt's 400 ms) are a double click, which
# does what one click does. e2e_click_again WINDOW X Y: a click at the spot of the last one that
# counts on its own, as a user's next click some time later does.
e2e_click_again() {
    sleep 0.5
    e2e_click "$@"
}

#!/usr/bin/env bash
# Screens smaller than the design, under openbox: for each screen of the table below, on an Xvfb
# and an openbox of its own, both windows' frames lie in the work area (the screen less a bottom
# panel where the row has one, which comes once the main window is shown); where the main
# window's design does not fit, its client area is a scrolled view of the design: End brings the
# bottom banner into view, a click on a game cell of the lowest levels and, scrolled by a turn of
# the wheel, a click on "[   Exit  ]" hit their targets. Where the design fits (1280 x 1024),
# every place and size is the designed one.
#
# Run by CTest without an X server of its own; each row runs this script again under
# with-xvfb.sh and with-openbox.sh, as
#   smallscreens.sh --row SCREEN SCALE PANEL --program QUILLRUN --sheetdump SHEETDUMP
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
support=$here/../support

# screen       QT_SCALE_FACTOR  bottom panel (px)
screens=(
    "1366x768 1 0"
    "1280x800 1 0"
    "1024x768 1 0"
    "1366x768 1 40"
    "1920x1080 1.5 0"
    "1920x1080 2 0"
    "1280x1024 1 0"
)

if [[ ${1:-} != --row ]]; then
    status=0
    for row in "${screens[@]}"; do
        read -r size scale panel <<<"$row"
        echo "=== ${size}, scale ${scale}, bottom panel ${panel} px"
        QUILLRUN_XVFB_SCREEN=${size}x24 "$support/with-xvfb.sh" "$support/with-openbox.sh" \
            "$0" --row "$size" "$scale" "$panel" "$@"
        row_status=$?
        # A row that cannot run skips the whole test; a failed row fails it.
        ((row_status == 77)) && exit 77
        ((row_status == 0)) || status=1
    done
    exit "$status"
fi

size=$2 scale=$3 panel=$4
shift 4
source "$here/lib.sh"
e2e_init "$@"
[[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]] ||
    e2e_skip "no window manager: run through tests/support/with-openbox.sh"

# Design pixels, and the same in the screen's pixels at this row's scale.
readonly DESIGN_HEIGHT=987 BANNER_TOP=928 BANNER_LEFT=8 BANNER_WIDTH=729 BANNER_HEIGHT=50
# What one turn of the wheel scrolls: Qt's three lines a notch, of 20 px each.
readonly WHEEL_NOTCH=60
px() { python3 -c "import sys; print(round(float(sys.argv[1]) * $scale))" "$1"; }
logical() { python3 -c "import sys; print(int(sys.argv[1]) / $scale)" "$1"; }

# The work area as the window manager publishes it, once it has.
work_area() {
    local deadline
    deadline=$(e2e_deadline 5)
    while :; do
        read -r wa_x wa_y wa_w wa_h _ <<<"$(xprop -root _NET_WORKAREA 2>/dev/null |
            grep = | sed 's/.*= //; s/,//g')"
        [[ -n $wa_h ]] || ! e2e_before "$deadline" && return
        sleep 0.05
    done
}
work_area
read -r screen_w screen_h <<<"${size/x/ }"
e2e_equal "the work area is the whole screen" "0 0 $screen_w $screen_h" "$wa_x $wa_y $wa_w $wa_h"

# The frame the window manager put around a window, and the check that it lies in the work area.
frame_of() {
    local x y w h left right top bottom
    read -r x y w h <<<"$(e2e_geometry "$1")"
    read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}
in_work_area() {
    local x y w h
    read -r x y w h <<<"$(frame_of "$1")"
    ((x >= wa_x && y >= wa_y && x + w <= wa_x + wa_w && y + h <= wa_y + wa_h)) && return 0
    echo "frame $x,$y ${w}x$h, work area $wa_x,$wa_y ${wa_w}x$wa_h"
    return 1
}
# The window manager frames a window just after it appears; its place settles after that.
settled_frame() {
    local deadline
    deadline=$(e2e_deadline 5)
    until [[ -n $(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep =) ]] ||
        ! e2e_before "$deadline"; do
        sleep 0.05
    done
    e2e_settle
}
fits=0
[[ $size == 1280x1024 && $scale == 1 && $panel == 0 ]] && fits=1

e2e_section "the splash"
e2e_start QT_SCALE_FACTOR="$scale"
splash=$(e2e_wait_window "$E2E_PID" "^${E2E_SPLASH_CAPTION}\$") || e2e_abort "the splash appears"
settled_frame "$splash"
e2e_check "its frame lies in the work area" in_work_area "$splash"
if ((fits)); then
    e2e_equal "its client area is the designed one" "$E2E_SPLASH_GEOMETRY" "$(e2e_geometry "$splash")"
fi
e2e_click "$splash" "$(px "${E2E_LOAD_AT[0]}")" "$(px "${E2E_LOAD_AT[1]}")"

e2e_section "the main window"
main=$(e2e_wait_window "$E2E_PID" "^${E2E_DESIGN_PREFIX}") || e2e_abort "\"Load ::\" shows it"
settled_frame "$main"
if ((panel > 0)); then
    # A panel that comes while the program runs takes its room from the window's screen.
    python3 "$support/xclient.py" panel "$panel" >"$E2E_WORK/panel" &
    e2e_pids+=("$!")
    deadline=$(e2e_deadline 5)
    until grep -q ready "$E2E_WORK/panel" 2>/dev/null || ! e2e_before "$deadline"; do
        sleep 0.05
    done
    e2e_settle
    work_area
    e2e_equal "a bottom panel leaves the work area $panel px lower" \
        "0 0 $screen_w $((screen_h - panel))" "$wa_x $wa_y $wa_w $wa_h"
fi
e2e_check "its frame lies in the work area" in_work_area "$main"
read -r _ _ client_w client_h <<<"$(e2e_geometry "$main")"
if ((fits)); then
    e2e_equal "its client area is the designed one" "$E2E_MAIN_GEOMETRY" "$(e2e_geometry "$main")"
fi
view_h=$(logical "$client_h")
scrolls=$(python3 -c "print(int($view_h < $DESIGN_HEIGHT))")
((scrolls == !fits)) && e2e_pass "it scrolls only where the design does not fit" ||
    e2e_fail "it scrolls only where the design does not fit" "client ${client_w}x$client_h"
# The furthest the view scrolls, in design pixels.
range=$(python3 -c "print(max(0, round($DESIGN_HEIGHT - $view_h)))")

e2e_section "End brings the bottom banner into view"
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool windowfocus --sync "$main" 2>/dev/null
xdotool key --clearmodifiers End
e2e_settle
e2e_check "a screenshot of the window" e2e_shot "$main" "$main" "$E2E_WORK/end.ppm"
banner=$E2E_WORK/banner.png
[[ $scale == 1 ]] && source_banner=$here/../../resources/banners/bottom.png ||
    source_banner=$here/../../resources/banners/bottom@2x.png
/usr/bin/convert "$source_banner" -resize "$(px $BANNER_WIDTH)x$(px $BANNER_HEIGHT)!" "$banner"
banner_y=$(px $((BANNER_TOP - range)))
# How far the window's pixels where the banner belongs are from the banner (root mean square,
# 0 to 1). At a fractional scale the banner lands between device pixels and is smoothed, so the
# best of the rows around its place is taken, against a looser bound.
banner_distance() {
    local dy best=1 distance
    for dy in "$@"; do
        /usr/bin/convert "$E2E_WORK/end.ppm" -crop \
            "$(px $BANNER_WIDTH)x$(px $BANNER_HEIGHT)+$(px $BANNER_LEFT)+$((banner_y + dy))" \
            +repage "$E2E_WORK/shown.png"
        distance=$(/usr/bin/compare -metric RMSE "$banner" "$E2E_WORK/shown.png" null: 2>&1 |
            sed 's/.*(\(.*\))/\1/')
        best=$(python3 -c "print(min($best, $distance))")
    done
    echo "$best"
}
if [[ $scale == *.* && ${scale#*.} != 0 ]]; then
    distance=$(banner_distance -1 0 1) bound=0.12
else
    distance=$(banner_distance 0) bound=0.02
fi
e2e_check "the bottom banner shows whole at the bottom of the view" \
    python3 -c "import sys; sys.exit(0 if $distance <= $bound else print('off by $distance') or 1)"

e2e_section "clicks after scrolling"
# Level 2, the fifth game cell: below the screen's edge until the view scrolls.
read -r cell_x cell_y <<<"$(e2e_cell_centre 46 5)"
e2e_click "$main" "$(px "$cell_x")" "$(px $((cell_y - range)))"
e2e_check "a click on a game cell of level 2 shows the credits" \
    e2e_wait_caption "$main" "$E2E_CREDITS_CAPTION"
xdotool key --clearmodifiers Home
e2e_settle
e2e_move "$main" "$(px 400)" "$(px 400)"
xdotool click 5
e2e_settle
notch=$((range < WHEEL_NOTCH ? range : WHEEL_NOTCH))
e2e_click "$main" "$(px "${E2E_EXIT_AT[0]}")" "$(px $((E2E_EXIT_AT[1] - notch)))"
e2e_expect_exit "\"[   Exit  ]\" clicked in a view the wheel scrolled by $notch px" "$E2E_PID"

e2e_finish

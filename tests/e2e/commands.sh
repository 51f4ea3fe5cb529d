#!/usr/bin/env bash
# The main window's commands as a user meets them: the credits caption on a click in the sheet,
# "[ Generate New ]", the controls that do nothing, the tooltips and "[   Exit  ]".
# Nothing here prints: a click on the bare background would.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

credits=$E2E_CREDITS_CAPTION
design=$E2E_DESIGN_CAPTION
for n in 1 2 3; do
    e2e_sheet "$n" "$E2E_WORK/sheet$n"
done

e2e_section "a click on any element of the sheet sets the credits caption"
# Client points of one element of each kind.
targets=(
    "${E2E_GAME_CELL_AT[*]} a game cell"
    "28 88 the level number 48"
    "84 408 a left count box"
    "692 856 the right count box of level 0"
    "60 872 the footer's first box"
    "400 872 the footer's middle box"
    "692 872 the footer's last box"
)
for target in "${targets[@]}"; do
    read -r x y what <<<"$target"
    e2e_start_main
    e2e_click "$E2E_MAIN" "$x" "$y"
    e2e_check "$what" e2e_wait_caption "$E2E_MAIN" "$credits"
    e2e_shot "$E2E_PID" "$E2E_MAIN" "$E2E_WORK/after-click.ppm"
    e2e_check "$what: the sheet stays" e2e_screen_sheet "$E2E_WORK/after-click.ppm" "$E2E_WORK/sheet1"
    e2e_stop_pid "$E2E_PID"
done

e2e_section "controls without a click handler"
e2e_start_main
pid=$E2E_PID main=$E2E_MAIN
e2e_shot "$pid" "$main" "$E2E_WORK/before.ppm" || e2e_abort "a screenshot of the main window"
inert=(
    "40 895 the legend's T box"
    "40 911 the legend's P box"
    "200 895 the legend's numbers box"
    "200 911 the legend's negative numbers box"
    "450 895 the legend's B box"
    "450 911 the legend's Z box"
    "600 895 the legend's END box"
    "600 911 the legend's empty box"
    "600 72 the screen resolution note"
    "300 30 the top banner"
    "300 950 the bottom banner"
)
for target in "${inert[@]}"; do
    read -r x y what <<<"$target"
    e2e_click "$main" "$x" "$y"
    e2e_settle
    # A click that reached the background would print, and with no print system here show a box.
    windows=$(e2e_windows "$pid")
    caption=$(e2e_caption "$main")
    if [[ $windows == "$main" && $caption == "$design" ]]; then
        e2e_pass "$what does nothing"
    else
        e2e_fail "$what does nothing" "caption '$caption', windows ${windows//$'\n'/ }"
    fi
done
e2e_shot "$pid" "$main" "$E2E_WORK/after.ppm"
e2e_check "the window looks as before" \
    e2e_same_area "$E2E_WORK/before.ppm" "$E2E_WORK/after.ppm" 0 0 746 987

e2e_section "[ Generate New ]"
# Waits until the screen shows the given sheet.
wait_sheet() {
    local sheet=$1 deadline out
    deadline=$(e2e_deadline 10)
    while :; do
        e2e_shot "$pid" "$main" "$E2E_WORK/generated.ppm" &&
            out=$(e2e_screen_sheet "$E2E_WORK/generated.ppm" "$sheet" 2>&1) && return 0
        if ! e2e_before "$deadline"; then
            echo "$out"
            return 1
        fi
        sleep 0.1
    done
}
e2e_click "$main" "${E2E_GENERATE_NEW_AT[@]}"
e2e_check "the grid shows the stream's second sheet" wait_sheet "$E2E_WORK/sheet2"
e2e_equal "the design caption stays" "$design" "$(e2e_caption "$main")"
e2e_click "$main" "${E2E_GAME_CELL_AT[@]}"
e2e_check "a click in the sheet then sets the credits caption" e2e_wait_caption "$main" "$credits"
e2e_click "$main" "${E2E_GENERATE_NEW_AT[@]}"
e2e_check "the next one shows the third sheet" wait_sheet "$E2E_WORK/sheet3"
e2e_equal "the credits caption stays" "$credits" "$(e2e_caption "$main")"

e2e_section "tooltips"
# Qt shows tooltips only in the active window; the clicks above made it active.
rest_on() {
    e2e_park_pointer
    e2e_wait_no_popup "$pid" 5 || return 1
    e2e_move "$main" "$1" "$2"
}
for target in "${E2E_GAME_CELL_AT[*]} the grid" "28 88 a level number" "200 895 the legend" "600 72 the note"; do
    read -r x y what <<<"$target"
    rest_on "$x" "$y"
    # Twice the time the commands' tooltips take.
    if popup=$(e2e_wait_popup "$pid" 2); then
        e2e_fail "$what shows no tooltip" "a popup appeared: $popup"
    else
        e2e_pass "$what shows no tooltip"
    fi
done
read -r main_x main_y _ <<<"$E2E_MAIN_GEOMETRY"
for target in "${E2E_GENERATE_NEW_AT[*]} [ Generate New ]" "${E2E_PRINTING_AT[*]} [ Printing ]" \
    "${E2E_WEBSITE_AT[*]} [ Website ]" "${E2E_EXIT_AT[*]} [   Exit  ]"; do
    read -r x y what <<<"$target"
    rest_on "$x" "$y"
    if read -r _ px py pw ph < <(e2e_wait_popup "$pid" 3); then
        # Qt puts a tooltip just below and to the right of the pointer.
        sx=$((main_x + x)) sy=$((main_y + y))
        if ((px >= sx - 40 && px <= sx + 40 && py >= sy && py <= sy + 60 && pw > 20 && ph > 8)); then
            e2e_pass "resting on \"$what\" shows a tooltip"
        else
            e2e_fail "resting on \"$what\" shows a tooltip" \
                "a popup at $px,$py ${pw}x$ph, not at the pointer $sx,$sy"
        fi
    else
        e2e_fail "resting on \"$what\" shows a tooltip" "no popup within 3 s"
    fi
done

e2e_section "[   Exit  ]"
e2e_park_pointer
e2e_click "$main" "${E2E_EXIT_AT[@]}"
e2e_expect_exit "\"[   Exit  ]\"" "$pid"

e2e_finish

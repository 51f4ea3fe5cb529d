#!/usr/bin/env bash
# A real double click of the X server (two clicks 80 ms apart, well inside the double-click
# interval) does what one click does: one print job, one new sheet, one "Load ::", one end.
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
e2e_init "$@"

[[ -n ${QUILLRUN_PRINT_OUT:-} && -n ${CUPS_SERVER:-} ]] ||
    e2e_skip "no private print system: run through tests/support/with-cups.sh"
for n in 1 2 3; do
    e2e_sheet "$n" "$E2E_WORK/sheet$n"
done

# double_click WINDOW X Y: two left clicks at client coordinates of WINDOW, 80 ms apart.
double_click() {
    e2e_move "$@" || return 1
    xdotool click --repeat 2 --delay 80 1
}

completed_jobs() { lpstat -W completed -o "$QUILLRUN_PRINT_QUEUE" 2>/dev/null | wc -l; }

# printed_once WHAT X Y: a double click there leaves exactly one finished job and no other.
printed_once() {
    local what=$1 before after
    before=$(completed_jobs)
    rm -f "$QUILLRUN_PRINT_OUT"
    double_click "$main" "$2" "$3"
    e2e_check "$what sets the printing caption" e2e_wait_caption "$main" "$E2E_PRINTING_CAPTION" 20
    e2e_check "$what: the job is printed" "$here/../support/wait-print.sh" 30
    # A second job, if one were coming, is sent while the first one prints.
    e2e_settle
    "$here/../support/wait-print.sh" 30 >/dev/null 2>&1
    after=$(completed_jobs)
    e2e_equal "$what prints one job" 1 $((after - before))
}

e2e_section "a double click on \"Load ::\""
e2e_start
pid=$E2E_PID
splash=$(e2e_wait_window "$pid" "^${E2E_SPLASH_CAPTION}\$") || e2e_abort "the splash window appears"
double_click "$splash" "${E2E_LOAD_AT[@]}"
main=$(e2e_wait_window "$pid" "^${E2E_DESIGN_PREFIX}") || e2e_abort "the main window appears"
e2e_pass "the main window appears"
e2e_check "the splash is gone" e2e_wait_no_window "$pid" "^${E2E_SPLASH_CAPTION}\$" 5
e2e_settle
e2e_equal "the main window is the only window, its caption the design's" "$main $E2E_DESIGN_CAPTION" \
    "$(e2e_windows "$pid") $(e2e_caption "$main")"
e2e_shot "$pid" "$main" "$E2E_WORK/first.ppm" || e2e_abort "a screenshot of the main window"
e2e_check "it shows the first sheet" e2e_screen_sheet "$E2E_WORK/first.ppm" "$E2E_WORK/sheet1"

e2e_section "a double click on [ Printing ] and on the bare background"
printed_once "a double click on \"[ Printing ]\"" "${E2E_PRINTING_AT[@]}"
double_click "$main" "${E2E_GAME_CELL_AT[@]}"
e2e_check "a double click on a game cell sets the credits caption" \
    e2e_wait_caption "$main" "$E2E_CREDITS_CAPTION"
printed_once "a double click beside the grid" 3 500

e2e_section "a double click on [ Generate New ]"
double_click "$main" "${E2E_GENERATE_NEW_AT[@]}"
e2e_settle
e2e_shot "$pid" "$main" "$E2E_WORK/second.ppm" || e2e_abort "a screenshot after the double click"
e2e_check "it shows the second sheet, not the third" \
    e2e_screen_sheet "$E2E_WORK/second.ppm" "$E2E_WORK/sheet2"
e2e_click "$main" "${E2E_GENERATE_NEW_AT[@]}"
e2e_settle
e2e_shot "$pid" "$main" "$E2E_WORK/third.ppm" || e2e_abort "a screenshot after one more click"
e2e_check "one click more shows the third" e2e_screen_sheet "$E2E_WORK/third.ppm" "$E2E_WORK/sheet3"

e2e_section "a double click on [   Exit  ]"
double_click "$main" "${E2E_EXIT_AT[@]}"
e2e_expect_exit "a double click on \"[   Exit  ]\"" "$pid"

e2e_finish

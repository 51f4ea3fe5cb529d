#!/usr/bin/env bash
# Start-up: the splash window alone first, its logo, "Load ::" revealing the main window with the
# first sheet, and the same first sheet on every launch.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

e2e_sheet 1 "$E2E_WORK/sheet1"

e2e_section "right after start"
e2e_start
first=$E2E_PID
splash=$(e2e_wait_window "$first" "^${E2E_SPLASH_CAPTION}\$") ||
    e2e_abort "a window captioned '$E2E_SPLASH_CAPTION' appears"
e2e_pass "a window captioned '$E2E_SPLASH_CAPTION' appears"
e2e_equal "it is the only visible window of the program" "$splash" "$(e2e_windows "$first")"
e2e_equal "its client area is 312 x 213 at 258,437" "$E2E_SPLASH_GEOMETRY" "$(e2e_geometry "$splash")"

# Solid pixels in the stem of each word's "K" (looked up once in a screenshot): black at the top
# left, blue in the middle, red at the bottom right.
e2e_shot "$first" "$splash" "$E2E_WORK/splash.ppm" || e2e_abort "a screenshot of the splash"
logo=$(e2e_pixels "$E2E_WORK/splash.ppm" 28,58 28,74 60,82 60,98 92,106 92,122)
e2e_equal "the logo reads black, blue and red" \
    "$(printf '%s\n' '0 0 0' '0 0 0' '0 0 255' '0 0 255' '255 0 0' '255 0 0')" "$logo"

e2e_section "clicks beside \"Load ::\""
# The black, blue and red words, the version line and the bare background.
for point in "100 62" "150 88" "200 112" "250 8" "200 180" "5 5"; do
    read -r x y <<<"$point"
    e2e_click "$splash" "$x" "$y"
done
e2e_settle
e2e_equal "the splash is still the only window" "$splash" "$(e2e_windows "$first")"
e2e_shot "$first" "$splash" "$E2E_WORK/splash-after.ppm"
e2e_check "the splash looks as before" \
    e2e_same_area "$E2E_WORK/splash.ppm" "$E2E_WORK/splash-after.ppm" 0 0 312 213

e2e_section "\"Load ::\""
e2e_click "$splash" "${E2E_LOAD_AT[@]}"
main=$(e2e_wait_window "$first" "^${E2E_DESIGN_PREFIX}") ||
    e2e_abort "the main window appears"
e2e_pass "the main window appears"
e2e_equal "its client area is 746 x 987 at 47,33" "$E2E_MAIN_GEOMETRY" "$(e2e_geometry "$main")"
e2e_equal "its caption is the design caption" "$E2E_DESIGN_CAPTION" "$(e2e_caption "$main")"
e2e_check "the splash is gone" e2e_wait_no_window "$first" "^${E2E_SPLASH_CAPTION}\$" 5
e2e_equal "the main window is the only visible window" "$main" "$(e2e_windows "$first")"
e2e_shot "$first" "$main" "$E2E_WORK/main1.ppm" || e2e_abort "a screenshot of the main window"
e2e_check "every game cell shows the first sheet's symbol colour" \
    e2e_screen_sheet "$E2E_WORK/main1.ppm" "$E2E_WORK/sheet1"

e2e_click "$main" "${E2E_EXIT_AT[@]}"
e2e_wait_exit "$first" 10 || e2e_fail "the first launch ends on \"[   Exit  ]\""

e2e_section "a second launch"
e2e_start_main
e2e_shot "$E2E_PID" "$E2E_MAIN" "$E2E_WORK/main2.ppm" || e2e_abort "a screenshot of the second"
# The whole grid from its top frame to the footer, level numbers and count boxes included.
e2e_check "it shows the same first sheet, pixel for pixel" \
    e2e_same_area "$E2E_WORK/main1.ppm" "$E2E_WORK/main2.ppm" 0 80 746 801

e2e_finish

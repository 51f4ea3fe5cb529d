#!/usr/bin/env bash
# How the program ends: closing the splash before "Load ::", closing the main window after it,
# and "[   Exit  ]". Each time the process is gone and nothing it started is left behind.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

# ended WHAT PID: the process has ended and left no process of its own behind.
ended() {
    local what=$1 pid=$2
    if ! e2e_wait_exit "$pid" 5; then
        e2e_fail "$what ends the program" "still running after 5 s"
        return 1
    fi
    e2e_pass "$what ends the program (status $E2E_STATUS)"
    e2e_equal "$what leaves no process behind" "" "$(e2e_leftovers "$(e2e_tag_of "$pid")")"
}

e2e_section "closing the splash window"
e2e_start
splash=$(e2e_wait_window "$E2E_PID" "^${E2E_SPLASH_CAPTION}\$") ||
    e2e_abort "the splash window appears"
e2e_close_window "$splash"
ended "closing the splash" "$E2E_PID"

e2e_section "closing the main window"
e2e_start_main
e2e_close_window "$E2E_MAIN"
ended "closing the main window, with the splash still there hidden," "$E2E_PID"

e2e_section "[   Exit  ]"
e2e_start_main
e2e_click "$E2E_MAIN" "${E2E_EXIT_AT[@]}"
if ended "\"[   Exit  ]\"" "$E2E_PID"; then
    e2e_equal "\"[   Exit  ]\" ends with status 0" 0 "$E2E_STATUS"
fi

e2e_section "[   Exit  ] after a new sheet and a credits caption"
e2e_start_main
e2e_click "$E2E_MAIN" "${E2E_GENERATE_NEW_AT[@]}"
e2e_click "$E2E_MAIN" "${E2E_GAME_CELL_AT[@]}"
e2e_click "$E2E_MAIN" "${E2E_EXIT_AT[@]}"
if ended "\"[   Exit  ]\"" "$E2E_PID"; then
    e2e_equal "\"[   Exit  ]\" ends with status 0" 0 "$E2E_STATUS"
fi

e2e_finish

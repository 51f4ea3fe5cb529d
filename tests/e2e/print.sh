#!/usr/bin/env bash
# Printing through a private print system (run under with-cups.sh): "[ Printing ]" and the bare
# background print the sheet that is shown; a print the print system refuses or cannot take
# shows a box, leaves the caption and the program answering.
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
e2e_init "$@"

[[ -n ${QUILLRUN_PRINT_OUT:-} && -n ${CUPS_SERVER:-} ]] ||
    e2e_skip "no private print system: run through tests/support/with-cups.sh"
command -v pdftotext >/dev/null || e2e_skip "pdftotext is missing (package poppler-utils)"
credits=$E2E_CREDITS_CAPTION
design=$E2E_DESIGN_CAPTION
e2e_sheet 1 "$E2E_WORK/sheet1"
e2e_sheet 2 "$E2E_WORK/sheet2"
box_regex="^KESTOVAR Quillrun\$"

# print_with WHAT X Y SHEET: a click that must print SHEET and set the printing caption.
jobs_printed=0
print_with() {
    local what=$1 x=$2 y=$3 sheet=$4 pdf
    pdf=$E2E_WORK/job-$((++jobs_printed)).pdf
    rm -f "$QUILLRUN_PRINT_OUT"
    e2e_click "$main" "$x" "$y"
    e2e_check "$what sets the printing caption" e2e_wait_caption "$main" "$E2E_PRINTING_CAPTION" 20
    if ! out=$("$here/../support/wait-print.sh" 30 2>&1); then
        e2e_fail "$what: the job reaches the queue's file" "$out"
        return
    fi
    cp "$QUILLRUN_PRINT_OUT" "$pdf"
    e2e_check "$what: the page holds the level numbers and the shown sheet, cell for cell" \
        e2e_pdf_sheet "$pdf" "$sheet"
}

# refused WHAT CAPTION: the click just made must show the failure box over a caption that stays.
refused() {
    local what=$1 caption=$2 box
    if ! box=$(e2e_wait_window "$pid" "$box_regex" 20); then
        e2e_fail "$what shows a message box" "no window captioned 'KESTOVAR Quillrun'"
        return
    fi
    e2e_pass "$what shows a message box"
    e2e_equal "$what leaves the caption" "$caption" "$(e2e_caption "$main")"
    # The box is modal: a click in the sheet (well clear of the box) does nothing meanwhile.
    e2e_click "$main" "${E2E_GAME_CELL_AT[@]}"
    e2e_settle
    e2e_equal "the main window takes no click while the box is open" "$caption" \
        "$(e2e_caption "$main")"
    xdotool windowfocus --sync "$box" key Return
    e2e_check "Return closes the box" e2e_wait_no_window "$pid" "$box_regex" 5
    e2e_click "$main" "${E2E_GAME_CELL_AT[@]}"
    e2e_check "the program still answers: a click in the sheet sets the credits caption" \
        e2e_wait_caption "$main" "$credits"
}

e2e_section "[ Printing ]"
e2e_start_main
pid=$E2E_PID main=$E2E_MAIN
print_with "[ Printing ]" "${E2E_PRINTING_AT[@]}" "$E2E_WORK/sheet1"

e2e_section "[ Printing ] after [ Generate New ]"
e2e_click "$main" "${E2E_GAME_CELL_AT[@]}"
e2e_wait_caption "$main" "$credits" >/dev/null
e2e_click "$main" "${E2E_GENERATE_NEW_AT[@]}"
print_with "[ Printing ] of the second sheet" "${E2E_PRINTING_AT[@]}" "$E2E_WORK/sheet2"

e2e_section "a click on the bare background"
e2e_click "$main" "${E2E_GAME_CELL_AT[@]}"
e2e_check "a click in the sheet sets the credits caption again" e2e_wait_caption "$main" "$credits"
print_with "a click beside the grid" 3 500 "$E2E_WORK/sheet2"

e2e_section "a queue that refuses jobs"
if out=$(cupsreject "$QUILLRUN_PRINT_QUEUE" 2>&1); then
    rm -f "$QUILLRUN_PRINT_OUT"
    e2e_click "$main" "${E2E_PRINTING_AT[@]}"
    refused "[ Printing ] on a refusing queue" "$E2E_PRINTING_CAPTION"
    e2e_check "the refused job prints nothing" test ! -e "$QUILLRUN_PRINT_OUT"
    cupsaccept "$QUILLRUN_PRINT_QUEUE"
    print_with "[ Printing ] once the queue accepts again" "${E2E_PRINTING_AT[@]}" "$E2E_WORK/sheet2"
else
    e2e_fail "cupsreject sets the queue to refuse jobs" "$out"
fi
e2e_click "$main" "${E2E_EXIT_AT[@]}"
e2e_wait_exit "$pid" 5 || e2e_fail "the program ends on \"[   Exit  ]\""

e2e_section "no print system to talk to"
e2e_start_main CUPS_SERVER=/nonexistent/cups.sock
pid=$E2E_PID main=$E2E_MAIN
e2e_click "$main" "${E2E_PRINTING_AT[@]}"
refused "[ Printing ] with the print server unreachable" "$design"
e2e_click "$main" "${E2E_EXIT_AT[@]}"
# A failed print leaves the program running until then.
e2e_expect_exit "\"[   Exit  ]\" after a failed print" "$pid"

e2e_finish

#!/usr/bin/env bash
# Long runs as a user could make them (run under with-cups.sh): 1,000 "[ Generate New ]" clicks
# and then 50 prints in a row, each as soon as the one before it has been taken. Every click is
# handled (the sheet shown at the end is the stream's 1,001st), every print reaches the queue,
# and the process's memory stays flat: resident memory may grow by at most 2 MiB between a
# warmed-up point early in each run and its end.
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
e2e_init "$@"

[[ -n ${QUILLRUN_PRINT_OUT:-} && -n ${CUPS_SERVER:-} ]] ||
    e2e_skip "no private print system: run through tests/support/with-cups.sh"
tolerance_kib=2048
# AddressSanitizer holds freed memory back in quarantine (256 MiB by default) to catch uses
# after free, so in that build resident memory grows with every allocation by design: there the
# run checks that nothing goes wrong, and the memory figures are shown but not judged.
sanitized=false
[[ $(ldd "$E2E_PROGRAM" 2>/dev/null) == *libasan* ]] && sanitized=true

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# flat WHAT BEFORE AFTER: memory grew by no more than the tolerance.
flat() {
    local growth=$(($3 - $2))
    if $sanitized; then
        echo "      $1: ${2} KiB -> ${3} KiB (sanitizer build: not judged)"
    elif ((growth <= tolerance_kib)); then
        e2e_pass "$1: memory flat (${2} KiB -> ${3} KiB, ${growth} KiB)"
    else
        e2e_fail "$1: memory flat" "grew by ${growth} KiB, from ${2} KiB to ${3} KiB"
    fi
}

# clicks W X Y COUNT DELAY_MS: COUNT clicks, every other one 40 pixels to the right of X. Two
# clicks at one spot this fast would be a double click, which counts once; clicks apart are
# separate clicks however fast they come.
clicks() {
    local x y _ i chain=()
    read -r x y _ <<<"$(e2e_geometry "$1")"
    [[ -n $x ]] || return 1
    for ((i = 0; i < $4; i++)); do
        # click's --delay is the pause after it (100 ms unless given)
        chain+=(mousemove $((x + $2 + 40 * (i % 2))) $((y + $3)) click --delay "$5" 1)
    done
    xdotool "${chain[@]}"
}

# Waits until the program has handled every click sent so far: a caption change it makes after
# them tells that the X events before it were all taken.
drained() {
    e2e_click "$main" "${E2E_GAME_CELL_AT[@]}" # the credits caption
    e2e_wait_caption "$main" "$credits" 120
}

credits=$E2E_CREDITS_CAPTION
e2e_sheet 1001 "$E2E_WORK/sheet1001"

e2e_start_main
pid=$E2E_PID main=$E2E_MAIN

e2e_section "1,000 x [ Generate New ]"
clicks "$main" "${E2E_GENERATE_NEW_AT[@]}" 100 2
e2e_check "the first 100 clicks are handled" drained
before=$(rss_kib "$pid")
clicks "$main" "${E2E_GENERATE_NEW_AT[@]}" 900 2
e2e_check "all 1,000 clicks are handled" drained
after=$(rss_kib "$pid")
flat "1,000 new sheets" "$before" "$after"
e2e_shot "$pid" "$main" "$E2E_WORK/after-generate.ppm"
e2e_check "the sheet shown is the 1,001st of the stream" \
    e2e_screen_sheet "$E2E_WORK/after-generate.ppm" "$E2E_WORK/sheet1001"

e2e_section "50 x [ Printing ]"
queue_jobs() { lpstat -W completed -o "$QUILLRUN_PRINT_QUEUE" 2>/dev/null | wc -l; }
jobs_before=$(queue_jobs)
# A print holds the window until the print system took the job, and a click made meanwhile is
# dropped, not carried out later: each print is clicked once the one before it is done, which
# the caption tells (the credits caption, then the printing one again).
print_ten() {
    local i
    for ((i = 0; i < 10; i++)); do
        # 135 and 175, both on "[ Printing ]".
        e2e_click "$main" $((135 + 40 * (i % 2))) 72 &&
            e2e_wait_caption "$main" "$E2E_PRINTING_CAPTION" 60 && drained || return 1
    done
}
e2e_check "the first 10 prints are taken" print_ten
before=$(rss_kib "$pid")
for _ in 1 2 3 4; do
    print_ten || break
done
e2e_check "all 50 prints are taken" drained
after=$(rss_kib "$pid")
flat "50 prints" "$before" "$after"
e2e_check "the print system finishes every job" "$here/../support/wait-print.sh" 120
jobs_after=$(queue_jobs)
e2e_equal "50 jobs completed in the queue" 50 $((jobs_after - jobs_before))

e2e_section "still answering"
e2e_click "$main" "${E2E_EXIT_AT[@]}"
e2e_wait_exit "$pid" 10
e2e_equal "[   Exit  ] ends the program with status 0" 0 "$E2E_STATUS"

e2e_finish

#!/usr/bin/env bash
# "[ Website ]": the product page handed to the desktop's opener, found on PATH. A fake opener
# first on PATH records every call and exits with the status the case puts in a file.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

[[ $E2E_WEBSITE =~ ^http://[^/]+/ee/$ ]] || e2e_abort "--website names the product page" "'$E2E_WEBSITE'"
credits=$E2E_CREDITS_CAPTION
box_regex="^frmAbout::ExecuteLink\$"

fake=$E2E_WORK/fake
mkdir -p "$fake/bin" "$fake/calls" "$E2E_WORK/nobin"
cat >"$fake/bin/xdg-open" <<SH
#!/bin/sh
call=\$(mktemp "$fake/calls/call.XXXXXX")
printf '%s\n' "\$#" "\$@" >"\$call"
[ -f "$fake/delay" ] && sleep "\$(cat "$fake/delay")" && : >"$fake/slept"
exit "\$(cat "$fake/status")"
SH
chmod +x "$fake/bin/xdg-open"

calls() {
    find "$fake/calls" -type f | wc -l
}

# Every call so far had the link as its one argument.
check_calls() {
    local call expected
    expected=$(printf '%s\n' 1 "$E2E_WEBSITE")
    for call in "$fake/calls"/*; do
        [[ -f $call ]] || continue
        if [[ $(cat "$call") != "$expected" ]]; then
            echo "the opener got: $(tr '\n' '|' <"$call")"
            return 1
        fi
    done
}

e2e_start_main PATH="$fake/bin:$PATH"
pid=$E2E_PID main=$E2E_MAIN
design=$(e2e_caption "$main")

# The failure box appears over the program's windows, and Return closes it.
box_appears_and_closes() {
    local box
    if box=$(e2e_wait_window "$pid" "$box_regex" 10); then
        e2e_pass "a box titled 'frmAbout::ExecuteLink' appears"
        xdotool windowfocus --sync "$box" key Return
        e2e_check "Return closes it" e2e_wait_no_window "$pid" "$box_regex" 5
    else
        e2e_fail "a box titled 'frmAbout::ExecuteLink' appears" "none within 10 s"
    fi
}

# status, whether a box must follow
for case in "3 box" "0 none" "4 box" "0 none"; do
    read -r status outcome <<<"$case"
    e2e_section "an opener that exits $status"
    echo "$status" >"$fake/status"
    before=$(calls)
    e2e_click_again "$main" "${E2E_WEBSITE_AT[@]}"
    if [[ $outcome == box ]]; then
        box_appears_and_closes
    else
        # The opener has already exited when its call is recorded; give the program the time
        # it takes to act on that.
        deadline=$(e2e_deadline 10)
        while (($(calls) == before)) && e2e_before "$deadline"; do
            sleep 0.05
        done
        e2e_settle
        e2e_settle
        e2e_equal "no box appears" "$main" "$(e2e_windows "$pid")"
    fi
    e2e_equal "the opener ran once" $((before + 1)) "$(calls)"
    e2e_check "its one argument is $E2E_WEBSITE" check_calls
    e2e_equal "the caption stays" "$design" "$(e2e_caption "$main")"
done

e2e_section "a slow opener"
# The opener runs beside the window: a click made while it works is carried out at once, and a
# refused request is reported when the opener answers.
echo 3 >"$fake/status"
echo 3 >"$fake/delay"
before=$(calls)
e2e_click "$main" "${E2E_WEBSITE_AT[@]}"
clicked=${EPOCHREALTIME//[!0-9]/}
e2e_click "$main" "${E2E_GAME_CELL_AT[@]}"
e2e_check "a click in the sheet while the opener runs sets the credits caption at once" \
    e2e_wait_caption "$main" "$credits" 1
if box=$(e2e_wait_window "$pid" "$box_regex" 10); then
    took_ms=$(((${EPOCHREALTIME//[!0-9]/} - clicked) / 1000))
    if ((took_ms >= 2500)); then
        e2e_pass "the box comes when the opener answers (${took_ms} ms)"
    else
        e2e_fail "the box comes when the opener answers" "after ${took_ms} ms, the opener takes 3 s"
    fi
    xdotool windowfocus --sync "$box" key Return
    e2e_check "Return closes it" e2e_wait_no_window "$pid" "$box_regex" 5
else
    e2e_fail "a box titled 'frmAbout::ExecuteLink' appears" "none within 10 s"
fi
e2e_equal "the opener ran once" $((before + 1)) "$(calls)"
rm -f "$fake/delay"

e2e_section "afterwards"
e2e_click "$main" "${E2E_GAME_CELL_AT[@]}"
e2e_check "the program still answers: a click in the sheet sets the credits caption" \
    e2e_wait_caption "$main" "$credits"
e2e_click "$main" "${E2E_EXIT_AT[@]}"
e2e_wait_exit "$pid" 5 || e2e_fail "the program ends on \"[   Exit  ]\""
e2e_equal "no opener is left running" "" "$(e2e_leftovers "$(e2e_tag_of "$pid")")"

e2e_section "no opener on PATH"
e2e_start_main PATH="$E2E_WORK/nobin"
pid=$E2E_PID main=$E2E_MAIN
e2e_click "$main" "${E2E_WEBSITE_AT[@]}"
box_appears_and_closes
e2e_click "$main" "${E2E_GAME_CELL_AT[@]}"
e2e_check "the program still answers" e2e_wait_caption "$main" "$credits"

e2e_section "the program ending while the opener runs"
echo 0 >"$fake/status"
echo 2 >"$fake/delay"
rm -f "$fake/slept"
e2e_start_main PATH="$fake/bin:$PATH"
pid=$E2E_PID main=$E2E_MAIN
e2e_click "$main" "${E2E_WEBSITE_AT[@]}"
e2e_click_again "$main" "${E2E_EXIT_AT[@]}"
e2e_expect_exit "\"[   Exit  ]\" while the opener runs" "$pid" 1
e2e_check "the opener was left to run to its end" e2e_wait_until 10 test -e "$fake/slept"
rm -f "$fake/delay"

e2e_finish

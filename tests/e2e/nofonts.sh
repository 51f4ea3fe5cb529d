#!/usr/bin/env bash
# A desktop with no font at all (fontconfig finds none): the program says so once, on stderr and
# in a box that names the font package, and then goes on as ever, to its ordinary end.
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
e2e_init "$@"

# A fontconfig set-up that knows of no font folder, and keeps its cache to itself.
cat >"$E2E_WORK/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <cachedir>$E2E_WORK/fontcache</cachedir>
</fontconfig>
CONF
warning="No font is installed"

e2e_section "start with no font"
e2e_start FONTCONFIG_FILE="$E2E_WORK/fonts.conf"
pid=$E2E_PID
log=$E2E_WORK/app-1.log
box=
deadline=$(e2e_deadline 10)
# The box and the splash window share the program's name as their caption; the box is the one
# that is not the splash's size.
while [[ -z $box ]] && e2e_before "$deadline" && e2e_running "$pid"; do
    for w in $(e2e_windows "$pid"); do
        read -r _ _ width height <<<"$(e2e_geometry "$w")"
        [[ "$width $height" != "312 213" && $(e2e_caption "$w") == "KESTOVAR Quillrun" ]] && box=$w
    done
    sleep 0.05
done
if [[ -n $box ]]; then
    e2e_pass "a box says so"
else
    e2e_fail "a box says so" "no box among the windows: $(e2e_windows "$pid")"
fi
e2e_equal "stderr says so once" 1 "$(grep -c "$warning" "$log")"
e2e_check "and names the font package" grep -q "fonts-liberation2" "$log"

e2e_section "and goes on"
# gone W: the window is no longer shown, within 5 s.
gone() {
    local until
    until=$(e2e_deadline 5)
    while grep -qx "$1" <<<"$(e2e_windows "$pid")"; do
        e2e_before "$until" || return 1
        sleep 0.05
    done
}
if [[ -n $box ]]; then
    xdotool windowfocus --sync "$box" key Return
    e2e_check "Return closes the box" gone "$box"
fi
splash=$(e2e_wait_window "$pid" "^${E2E_SPLASH_CAPTION}\$") || e2e_abort "the splash window appears"
e2e_click "$splash" "${E2E_LOAD_AT[@]}"
main=$(e2e_wait_window "$pid" "^${E2E_DESIGN_PREFIX}") || e2e_abort "\"Load ::\" shows the main window"
e2e_pass "\"Load ::\" shows the main window"
e2e_click "$main" "${E2E_GENERATE_NEW_AT[@]}"
e2e_settle
e2e_equal "nothing more is said" 1 "$(grep -c "$warning" "$log")"
e2e_click "$main" "${E2E_EXIT_AT[@]}"
e2e_expect_exit "\"[   Exit  ]\"" "$pid"

e2e_finish

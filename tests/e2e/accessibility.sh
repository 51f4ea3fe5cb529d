#!/usr/bin/env bash
# Both windows as a screen reader meets them: the program on a private session bus with the
# accessibility bus and registry running and a reader announced, read and worked only through
# AT-SPI (atspi_reader.py), and compared with what the screen shows.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

reader_py=$(dirname "${BASH_SOURCE[0]}")/atspi_reader.py
[[ -x /usr/bin/python3 ]] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    e2e_skip "pyatspi is missing (package python3-pyatspi)"
command -v dbus-daemon >/dev/null || e2e_skip "dbus-daemon is missing (package dbus)"
command -v dbus-send >/dev/null || e2e_skip "dbus-send is missing (package dbus)"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || e2e_skip "the accessibility bus is missing (package at-spi2-core)"

reader() {
    /usr/bin/python3 "$reader_py" --sheetdump "$E2E_SHEETDUMP" "$@"
}

# A session bus of its own, its folders in the work area. Whatever the bus starts (the
# accessibility bus and its registry) carries the bus's mark, so the clean-up finds it by PID.
bus_home=$E2E_WORK/bus-home
mkdir -p "$bus_home/run"
chmod 0700 "$bus_home/run"
bus_tag="$$-bus-$RANDOM"
{ read -r bus_address && read -r bus_pid; } < <(
    env HOME="$bus_home" XDG_RUNTIME_DIR="$bus_home/run" QUILLRUN_E2E_TAG="$bus_tag" \
        dbus-daemon --session --fork --print-address=1 --print-pid=1 </dev/null 2>/dev/null)
[[ -n ${bus_pid:-} ]] || e2e_abort "a private session bus starts"
e2e_pids+=("$bus_pid")
pid_remember "$bus_pid"
e2e_tags[$bus_pid]=$bus_tag
export DBUS_SESSION_BUS_ADDRESS=$bus_address

# Qt joins the accessibility bus only if it is there when the program starts; asking for its
# address starts it. A screen reader then says it is running, as Orca does.
bus_call() {
    dbus-send --session --print-reply --reply-timeout=5000 --dest=org.a11y.Bus /org/a11y/bus "$@"
}
bus_call org.a11y.Bus.GetAddress >/dev/null || e2e_abort "the accessibility bus starts"
bus_call org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
    string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
    e2e_abort "a screen reader is announced on the bus"

for n in 1 2 3; do
    e2e_sheet "$n" "$E2E_WORK/sheet$n"
done
[[ $E2E_WEBSITE =~ ^http://[^/]+/ee/$ ]] || e2e_abort "--website names the product page" "'$E2E_WEBSITE'"

# The program gets no print system to talk to, so that "[ Printing ]" shows its failure box
# and prints nothing, and a desktop opener that records its calls, so that "[ Website ]"
# opens nothing.
opener=$E2E_WORK/opener
mkdir -p "$opener/bin" "$opener/calls"
cat >"$opener/bin/xdg-open" <<SH
#!/bin/sh
printf '%s\n' "\$#" "\$@" >"\$(mktemp "$opener/calls/call.XXXXXX")"
SH
chmod +x "$opener/bin/xdg-open"

e2e_section "the splash window"
e2e_start CUPS_SERVER=/nonexistent/cups.sock PATH="$opener/bin:$PATH"
pid=$E2E_PID
e2e_wait_window "$pid" "^${E2E_SPLASH_CAPTION}\$" >/dev/null || e2e_abort "the splash window appears"
e2e_check "the reader finds the application" reader wait-app "$pid" 10
e2e_equal "its one window is the splash" "frame	$E2E_SPLASH_CAPTION" "$(reader windows "$pid")"
expected_splash="label	Ver 1.00 Betta		
label	KESTOVAR		
label	KESTOVAR		
label	KESTOVAR		
push button	Load ::		Press"
e2e_equal "the splash reads its version, the logo's words and \"Load ::\"" "$expected_splash" \
    "$(reader children "$pid" "$E2E_SPLASH_CAPTION")"

e2e_check "pressing \"Load ::\" through the reader" reader press "$pid" "$E2E_SPLASH_CAPTION" "Load ::"
main=$(e2e_wait_window "$pid" "^${E2E_DESIGN_PREFIX}") || e2e_abort "the press shows the main window"
e2e_pass "the press shows the main window"
e2e_check "and hides the splash" e2e_wait_no_window "$pid" "^${E2E_SPLASH_CAPTION}\$"

e2e_section "the main window"
expected_main="image	KESTOVAR Quillrun Game Form Generator		
push button	Generate New	Generate new game form	Press
push button	Printing	Print New Game Form	Press
push button	Website	Load website to browser	Press
push button	Exit	Exit from Program	Press
label	Optimization for Screen Resolution 1280x1024 pix.		
panel	Game form, set 1, sheet 1		
label	T - adds 500 points		
label	1,5,10,15,25 - add indicated points to account		
label	B - deducts 200 points		
label	END - ends game		
label	P - adds 100 points		
label	-1,-5,-10,-15,-25 - deduct indicated points from account		
label	Z - zeroes your account		
image	KESTOVAR Pencil-and-paper points game sheets		"
e2e_equal "the main window reads as its design caption" "$E2E_DESIGN_CAPTION" \
    "$(reader windows "$pid" | awk -F'\t' -v s="$E2E_SPLASH_CAPTION" '$2 != s { print $2 }')"
e2e_equal "banners, four commands with their tooltips, the note, the sheet and the legend" \
    "$expected_main" "$(reader children "$pid" main)"

# read_sheet FILE: the sheet as the reader reads it; fails with the reader's complaint.
read_sheet() {
    reader sheet "$pid" >"$1"
}
e2e_check "the sheet reads as 49 level rows, each one label of its level and symbols, and the footer" \
    read_sheet "$E2E_WORK/read1"
e2e_check "all 1,078 cell names are the first sheet" diff -q "$E2E_WORK/sheet1" "$E2E_WORK/read1"
e2e_shot "$pid" "$main" "$E2E_WORK/screen1.ppm" || e2e_abort "a screenshot of the main window"
e2e_check "which is the sheet on the screen" e2e_screen_sheet "$E2E_WORK/screen1.ppm" "$E2E_WORK/read1"

read -r main_x main_y _ <<<"$(e2e_geometry "$main")"
e2e_check "every row reports its place on the screen" reader extents "$pid" "$main_x" "$main_y"
# Pointer review: what lies under a point, as the reader asks for it. The points are the
# centres of a game cell and of its row's level number, as sheetdump places them, both in the
# row's one label, and the click point of "[ Printing ]".
row=10 column=5
read -r cell_x cell_y <<<"$(e2e_cell_centre "$row" "$column")"
read -r level_x level_y <<<"$(e2e_level_centre "$row")"
level_name=$(($(wc -l <"$E2E_WORK/sheet1") - 1 - row))
row_name="$level_name $(awk -v row="$row" 'NR == row + 1 { gsub("\t", " "); print }' "$E2E_WORK/sheet1")"
e2e_equal "under the pointer: a game cell, in its row's line" "label	$row_name" \
    "$(reader at-point "$pid" $((main_x + cell_x)) $((main_y + cell_y)))"
e2e_equal "under the pointer: a level number, in its row's line" "label	$row_name" \
    "$(reader at-point "$pid" $((main_x + level_x)) $((main_y + level_y)))"
e2e_equal "under the pointer: a command" "push button	Printing" \
    "$(reader at-point "$pid" $((main_x + E2E_PRINTING_AT[0])) $((main_y + E2E_PRINTING_AT[1])))"

e2e_section "a new caption reaches the reader"
reader wait-name "$pid" "$E2E_CREDITS_CAPTION" 10 >"$E2E_WORK/watch.log" 2>&1 &
watcher=$!
e2e_pids+=("$watcher")
deadline=$(e2e_deadline 10)
until grep -q listening "$E2E_WORK/watch.log" 2>/dev/null || ! e2e_before "$deadline"; do
    sleep 0.05
done
e2e_click "$main" "${E2E_GAME_CELL_AT[@]}"
if wait "$watcher"; then
    e2e_pass "a click in the sheet announces the credits caption as the window's new name"
else
    e2e_fail "a click in the sheet announces the credits caption" "$(cat "$E2E_WORK/watch.log")"
fi

e2e_section "[ Generate New ] through the reader"
e2e_check "pressing \"Generate New\"" reader press "$pid" main "Generate New"
# wait_read_sheet SHEET: until the reader reads that sheet.
wait_read_sheet() {
    local deadline
    deadline=$(e2e_deadline 10)
    while :; do
        read_sheet "$E2E_WORK/read" && cmp -s "$1" "$E2E_WORK/read" && return 0
        if ! e2e_before "$deadline"; then
            diff "$1" "$E2E_WORK/read" | head -n 4
            return 1
        fi
        sleep 0.2
    done
}
e2e_check "every cell name follows the second sheet" wait_read_sheet "$E2E_WORK/sheet2"
e2e_shot "$pid" "$main" "$E2E_WORK/screen2.ppm"
e2e_check "which the screen shows" e2e_screen_sheet "$E2E_WORK/screen2.ppm" "$E2E_WORK/sheet2"
e2e_equal "the caption stays" "$E2E_CREDITS_CAPTION" "$(e2e_caption "$main")"

# A reader keeps the names it has read while its event loop runs, and the table's reset does
# not reach it through the bus: the new sheet must reach it all the same.
e2e_section "[ Generate New ] for a reader that keeps what it read"
e2e_check "reading the sheet, pressing \"Generate New\" and reading again" \
    reader follow "$pid" "$E2E_WORK/kept2" "$E2E_WORK/kept3" 10
e2e_check "the first reading is the second sheet" diff -q "$E2E_WORK/sheet2" "$E2E_WORK/kept2"
e2e_check "the second reading is the third sheet" diff -q "$E2E_WORK/sheet3" "$E2E_WORK/kept3"

e2e_section "[ Printing ] and [ Website ] through the reader"
e2e_check "pressing \"Printing\"" reader press "$pid" main "Printing"
box_regex="^KESTOVAR Quillrun\$" # the print failure box, as print.sh finds it
if box=$(e2e_wait_window "$pid" "$box_regex" 20); then
    e2e_pass "runs the print command: with no print system, its failure box appears"
    xdotool windowfocus --sync "$box" key Return
    e2e_check "Return closes the box" e2e_wait_no_window "$pid" "$box_regex" 5
else
    e2e_fail "runs the print command: with no print system, its failure box appears" \
        "no window captioned 'KESTOVAR Quillrun' within 20 s"
fi
e2e_check "pressing \"Website\"" reader press "$pid" main "Website"
# opener_called: the opener ran once, with the product page as its one argument.
opener_called() {
    local deadline calls
    deadline=$(e2e_deadline 10)
    while calls=("$opener/calls"/*) && [[ ! -f ${calls[0]} ]]; do
        e2e_before "$deadline" || {
            echo "the opener did not run within 10 s"
            return 1
        }
        sleep 0.05
    done
    ((${#calls[@]} == 1)) || {
        echo "the opener ran ${#calls[@]} times"
        return 1
    }
    [[ $(cat "${calls[0]}") == "$(printf '%s\n' 1 "$E2E_WEBSITE")" ]] || {
        echo "the opener got: $(tr '\n' '|' <"${calls[0]}")"
        return 1
    }
}
e2e_check "runs the website command: the opener gets the product page" opener_called
e2e_equal "the caption stays" "$E2E_CREDITS_CAPTION" "$(e2e_caption "$main")"

e2e_section "Exit through the reader"
e2e_check "pressing \"Exit\"" reader press "$pid" main "Exit"
e2e_expect_exit "the reader's press of \"Exit\"" "$pid"

e2e_finish

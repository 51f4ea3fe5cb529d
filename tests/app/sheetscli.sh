#!/usr/bin/env bash
# sheetscli.sh QUILLRUN SHEETDUMP MANUAL
#
# The command line end to end (run under with-cups.sh and with-fake-print-server.sh silent), as
# a script or cron runs it: no display at all, and an X display that names no server, make no
# difference. --save-pdf writes the sheets the program shows first, one a page; --print makes one
# job of them, and says in one line when it waits on a paused queue; each failure ends with
# status 1 and one line saying why, with nothing written and no job made; a wrong command line
# ends with status 2 and one line pointing at --help. A file is named by the bytes given, a name
# shown on a line has its control characters escaped, and --help and --version fail on a stdout
# that cannot be written.
set -uo pipefail

program=$(realpath -- "${1:?usage: sheetscli.sh QUILLRUN SHEETDUMP}")
sheetdump=$(realpath -- "${2:?usage: sheetscli.sh QUILLRUN SHEETDUMP MANUAL}")
manual=${3:?usage: sheetscli.sh QUILLRUN SHEETDUMP MANUAL}
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/pdfpages.sh"
[[ -n ${QUILLRUN_PRINT_OUT:-} && -n ${CUPS_SERVER:-} && -n ${QUILLRUN_FAKE_PRINT_SERVER:-} ]] || {
    echo "skipped: run through tests/support/with-cups.sh and with-fake-print-server.sh" >&2
    exit 77
}
command -v pdfseparate >/dev/null || {
    echo "skipped: pdfseparate is missing (package poppler-utils)" >&2
    exit 77
}

work=$(mktemp -d /tmp/quillrun-cli.XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/run"
chmod 0700 "$work/run"
failed=0
fail() {
    echo "FAIL  $*"
    failed=1
}
pass() { echo "ok    $*"; }
for n in 1 2 3 4 5; do
    "$sheetdump" sheet "$n" >"$work/sheet$n"
done

# run [VAR=VALUE...] -- ARGS...: the program with a bare environment and no display; sets status,
# out and err.
run() {
    local settings=()
    while [[ $1 != -- ]]; do
        settings+=("$1")
        shift
    done
    shift
    timeout -s KILL 60 env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/run" \
        LANG=C.UTF-8 CUPS_SERVER="$CUPS_SERVER" "${settings[@]}" "$program" "$@" \
        >"$work/out" 2>"$work/err"
    status=$?
    out=$(<"$work/out")
    err=$(<"$work/err")
}

pages_are() {
    pdf_pages_are "$work" "$sheetdump" "$@"
}

jobs_made() {
    lpstat -W all -o 2>/dev/null | wc -l
}

echo "== what works"
for display in "" ":159"; do
    where=${display:+"with DISPLAY=$display, where no X server is"}
    where=${where:-"with no display"}
    rm -f "$work/sheets.pdf"
    run ${display:+DISPLAY=$display} -- --save-pdf "$work/sheets.pdf" --sheets 5
    if ((status == 0)) && [[ -z $err ]] && why=$(pages_are "$work/sheets.pdf" "$work"/sheet{1..5}); then
        pass "--save-pdf of 5 sheets $where: the first five sheets of the stream, one a page"
    else
        fail "--save-pdf of 5 sheets $where" "status $status; ${why:-}; stderr: $err"
    fi
done
run LD_DEBUG=files -- --save-pdf "$work/again.pdf"
if ! grep -q 'libqoffscreen' "$work/err"; then
    fail "the sheets are drawn on Qt's offscreen platform" "the loader's log names no libqoffscreen"
elif grep -q 'libqxcb\|libQt6XcbQpa\|libqwayland' "$work/err"; then
    fail "no window system's platform plugin is loaded" "$(grep -m1 'xcb\|wayland' "$work/err")"
else
    pass "no window system's platform plugin is loaded, only Qt's offscreen one"
fi
if cmp -s <(pdftotext "$work/again.pdf" -) <(pdftotext -f 1 -l 1 "$work/sheets.pdf" -); then
    pass "every run starts from the same first sheet"
else
    fail "every run starts from the same first sheet"
fi

rm -f "$QUILLRUN_PRINT_OUT"
before=$(jobs_made)
run -- --print --sheets 3
if ((status == 0)) && "$here/../support/wait-print.sh" 30 >/dev/null 2>&1 &&
    why=$(pages_are "$QUILLRUN_PRINT_OUT" "$work"/sheet{1..3}); then
    pass "--print --sheets 3: one job on the default queue, the first three sheets"
else
    fail "--print --sheets 3" "status $status; ${why:-}; stderr: $err"
fi
[[ $(jobs_made) == $((before + 1)) ]] && pass "one job" || fail "one job" "$((before)) before, $(jobs_made) after"
run -- --print --printer "$QUILLRUN_PRINT_QUEUE"
((status == 0)) && pass "--print --printer NAME" || fail "--print --printer NAME" "status $status: $err"
# A paused queue takes the job and holds it: status 0, one line saying so, and the job prints
# once the queue is resumed.
"$here/../support/wait-print.sh" 30 >/dev/null 2>&1
rm -f "$QUILLRUN_PRINT_OUT"
cupsdisable "$QUILLRUN_PRINT_QUEUE"
run -- --print --sheets 2
queued=$(lpstat -o 2>/dev/null)
printed=$(stat -c %s "$QUILLRUN_PRINT_OUT" 2>/dev/null)
cupsenable "$QUILLRUN_PRINT_QUEUE"
if ((status == 0)) && [[ $(grep -c '' <<<"$err") == 1 ]] &&
    [[ $err == "quillrun: The printer “$QUILLRUN_PRINT_QUEUE” is paused: the job waits in its queue"* ]] &&
    [[ -n $queued && -z $printed ]]; then
    pass "--print on a paused queue: $err"
else
    fail "--print on a paused queue" "status $status; queued: $queued; printed: ${printed:-nothing}; stderr: $err"
fi
if "$here/../support/wait-print.sh" 30 >/dev/null 2>&1 &&
    why=$(pages_are "$QUILLRUN_PRINT_OUT" "$work"/sheet{1..2}); then
    pass "the paused queue's job prints once the queue is resumed"
else
    fail "the paused queue's job prints once the queue is resumed" "${why:-}"
fi

echo "== sets, marks, copies and the standard output"
# The words under the sheets of a PDF, page by page: the marks.
marks_of() {
    local pages page
    pages=$(pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ { print $2 }')
    for ((page = 1; page <= ${pages:-0}; page++)); do
        pdftotext -layout -f "$page" -l "$page" "$1" - | grep -o 'Set [0-9]* · Sheet [0-9]*' |
            tr '\n' ';'
    done
}
rm -f "$work/set.pdf"
run -- --save-pdf "$work/set.pdf" --set 7 --first 12 --sheets 2 --copies 2
marks=$(marks_of "$work/set.pdf")
[[ $status == 0 && $marks == "Set 7 · Sheet 12;Set 7 · Sheet 13;Set 7 · Sheet 12;Set 7 · Sheet 13;" ]] &&
    pass "--set 7 --first 12 --sheets 2 --copies 2: four pages, collated, each marked" ||
    fail "--set 7 --first 12 --sheets 2 --copies 2" "status $status; marks: $marks; $err"
run -- --save-pdf "$work/again12.pdf" --set 7 --first 13
if cmp -s <(pdftotext -f 1 -l 1 "$work/again12.pdf" -) <(pdftotext -f 2 -l 2 "$work/set.pdf" -); then
    pass "sheet 13 of set 7 printed alone is the same sheet"
else
    fail "sheet 13 of set 7 printed alone is the same sheet"
fi
run -- --save-pdf "$work/plain.pdf" --no-numbers
[[ $status == 0 && -z $(marks_of "$work/plain.pdf") ]] &&
    pass "--no-numbers: no mark under the sheet" || fail "--no-numbers" "status $status; $err"
timeout -s KILL 60 env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/run" \
    LANG=C.UTF-8 "$program" --save-pdf - --sheets 3 2>"$work/err" | cat >"$work/piped.pdf"
status=${PIPESTATUS[0]}
if ((status == 0)) && [[ ! -s $work/err ]] &&
    why=$(pages_are "$work/piped.pdf" "$work"/sheet{1..3}); then
    pass "--save-pdf - into a pipe: the PDF alone on the standard output"
else
    fail "--save-pdf - into a pipe" "status $status; ${why:-}; stderr: $(<"$work/err")"
fi
[[ ! -e $work/- && ! -e ./- ]] || fail "--save-pdf - writes no file named -"

echo "== what fails: status 1, one line, nothing written, no job"
cupsreject "$QUILLRUN_PRINT_QUEUE"
# case WHAT WORDS [VAR=VALUE...] -- ARGS...
failure() {
    local what=$1 words=$2 before
    shift 2
    before=$(jobs_made)
    rm -f "$work/none.pdf"
    run "$@"
    local lines
    lines=$(grep -c '' <<<"$err")
    if ((status == 1)) && ((lines == 1)) && [[ $err == "quillrun: "*"$words"* ]] &&
        [[ ! -e $work/none.pdf ]] && [[ $(jobs_made) == "$before" ]]; then
        pass "$what: $err"
    else
        fail "$what" "status $status, $lines lines: $err"
    fi
}
failure "a file that cannot be written" "could not be saved" -- --save-pdf /nonexistent/none.pdf
failure "a folder where the file should be" "could not be saved" -- --save-pdf "$work"
failure "an unknown printer" "is not known to the print system" -- --print --printer nosuch
failure "a refused job" "did not accept the sheets" -- --print --sheets 2
cupsaccept "$QUILLRUN_PRINT_QUEUE"
failure "no print system" "is not running" CUPS_SERVER=/nonexistent/cups.sock -- --print
failure "a print system that never answers" "did not answer within 15 seconds" \
    CUPS_SERVER="$QUILLRUN_FAKE_PRINT_SERVER" -- --print

echo "== wrong command lines: status 2, one line pointing at --help"
while IFS='|' read -r what words args; do
    read -r -a argv <<<"$args"
    run -- "${argv[@]}"
    if ((status == 2)) && [[ $(grep -c '' <<<"$err") == 1 ]] && [[ $err == *"$words"* ]] &&
        [[ $err == *"quillrun --help"* ]] && [[ -z $out ]]; then
        pass "$what: $err"
    else
        fail "$what" "status $status: $err"
    fi
done <<'CASES'
no sheets|from 1 to 1000|--print --sheets 0
too many|from 1 to 1000|--save-pdf x.pdf --sheets 1001
not a whole number|whole number|--print --sheets 2.5
an unknown option|pages|--pages 3
a missing value|sheets|--print --sheets
--printer without --print|--printer goes with --print|--printer office
--sheets twice|--sheets is given more than once|--print --sheets 2 --sheets 3
--printer twice|--printer is given more than once|--print --printer A --printer B
--save-pdf twice|--save-pdf is given more than once|--save-pdf x.pdf --save-pdf y.pdf
a Qt option Qt reads with no =|unknown option|-platform=offscreen --print
no set|from 1 to 2147483647|--print --set 0
a sheet beyond its set|leaves room for 1|--save-pdf x.pdf --first 2147483647 --sheets 2
too many copies|from 1 to 1000|--print --copies 1001
--copies alone|--copies goes with --save-pdf or --print|--copies 2
--no-numbers alone|--no-numbers goes with --save-pdf or --print|--no-numbers
CASES
[[ ! -e x.pdf && ! -e y.pdf ]] || fail "a wrong command line writes nothing"

echo "== bytes, control characters, a stdout that cannot be written: the status, one line at most"
# WHAT|STATUS|STDOUT|ARGS: each word of ARGS goes through printf %b (\xe9 is that byte, \n a line
# break) and has WORK replaced by a folder of its own; STDOUT is file, full (/dev/full) or closed
# (>&-). A failure says why in one line on stderr; a success says nothing.
mkdir -p "$work/files"
while IFS='|' read -r what want where args; do
    read -r -a words <<<"$args"
    argv=()
    for word in "${words[@]}"; do
        word=$(printf '%b' "${word//WORK/$work/files}")
        argv+=("$word")
    done
    command=(timeout -s KILL 60 env -i PATH=/usr/bin:/bin HOME="$work/home"
        XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8 CUPS_SERVER="$CUPS_SERVER" "$program" "${argv[@]}")
    case $where in
    full) "${command[@]}" >/dev/full 2>"$work/err" ;;
    closed) "${command[@]}" >&- 2>"$work/err" ;;
    *) "${command[@]}" >"$work/out" 2>"$work/err" ;;
    esac
    status=$?
    lines=$(wc -l <"$work/err")
    ((want == 0)) && want_lines=0 || want_lines=1
    if ((status == want && lines == want_lines)); then
        pass "$what: status $status $(head -c 300 "$work/err")"
    else
        fail "$what" "status $status, not $want; $lines lines on stderr, not $want_lines: $(<"$work/err")"
    fi
done <<'CASES'
a file name that is not UTF-8|1|file|--save-pdf WORK/\xe9t\xe9.pdf
--help into a full disk|1|full|--help
--version into a full disk|1|full|--version
--help into a closed stdout|1|closed|--help
--version into a closed stdout|1|closed|--version
--save-pdf - into a full disk|1|full|--save-pdf -
a line break in a printer's name|1|file|--print --printer Lab\nOffice
an escape in an unknown option|2|file|--pa\x1b[2Jges
a line break in a count|2|file|--print --sheets 2\n3
Qt's own options beside --save-pdf|0|file|-qmljsdebugger=port:1234 -style fusion --save-pdf WORK/qt.pdf -reverse
a UTF-8 file name|0|file|--save-pdf WORK/\xc3\xa9t\xc3\xa9.pdf
CASES
written=$(cd "$work/files" && printf '%s\n' * | sort | tr '\n' ' ')
[[ $written == "qt.pdf été.pdf " ]] && pass "the files written are the two named, by their bytes" ||
    fail "the files written are the two named, by their bytes" "found: $written"

echo "== help and version"
run -- --help
((status == 0)) && [[ $out == "Usage: quillrun"* ]] && pass "--help" || fail "--help" "status $status"
help=$out
for option in $(grep -o -- '--[a-z-]*' <<<"$help" | sort -u); do
    grep -q -- "${option//-/\\\\-}" "$manual" || fail "the manual page lists $option"
done
pass "the manual page lists every option --help lists"
run -- --version
((status == 0)) && [[ $out == "quillrun "[0-9]* ]] && pass "--version: $out" || fail "--version" "status $status"

((failed == 0)) || exit 1
echo "all passed"

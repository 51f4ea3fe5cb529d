#!/usr/bin/env bash
# How long Orca's first flat review of the main window takes: from the review key (the keypad's
# 8, "read the current line") to Orca speaking the line, by the timestamps of Orca's own debug
# log, so that neither this script's polling nor the test's X server adds to it. Measured for
# the first review after "Load ::" and for the first after a new sheet (Ctrl+N), in LAUNCHES
# fresh launches of the program beside one Orca, under an Xvfb and openbox of its own.
# Usage: measure-first-review.sh BUILD_DIR [LAUNCHES] [LOG_DIR]
#   LOG_DIR keeps Orca's debug log of the run.
# Goal: each first review speaks within 1 s of the key.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [[ -z ${QUILLRUN_FIRST_REVIEW_INSIDE:-} ]]; then
    build=$(realpath "${1:-build/release}")
    QUILLRUN_FIRST_REVIEW_INSIDE=1 QUILLRUN_FIRST_REVIEW_LAUNCHES=${2:-3} \
        QUILLRUN_FIRST_REVIEW_LOGS=${3:-} \
        exec "$here/../tests/support/with-xvfb.sh" "$here/../tests/support/with-openbox.sh" \
        "$here/measure-first-review.sh" --program "$build/app/quillrun" \
        --sheetdump "$build/tests/e2e/sheetdump"
fi

source "$here/../tests/e2e/lib.sh"
e2e_init "$@"
source "$here/../tests/e2e/orca_session.sh"
orca_session_start

review_line="Generate New Printing Website Exit Optimization for Screen Resolution 1280x1024 pix."
# seconds_of HH:MM:SS.ffffff
seconds_of() {
    awk -F: '{ printf "%.6f\n", $1 * 3600 + $2 * 60 + $3 }' <<<"$1"
}
# review_time FROM_LINE: from the log line number FROM_LINE on, the time from the review key's
# press, as Orca logged it, to the first utterance of the review line after it, in ms.
review_time() {
    local from=$1 pressed said
    # Orca logs the key (KEYBOARD_EVENT, then its processing) without a time of the same
    # clock; the first timestamped line after the key's first mention is when Orca took it.
    pressed=$(tail -n +"$from" "$ORCA_LOG" |
        awk '/KP_Up/ { seen = 1 } seen && /^[0-9][0-9]:[0-9][0-9]:[0-9.]+ - / { print $1; exit }')
    said=$(tail -n +"$from" "$ORCA_LOG" |
        grep -m 1 -F -- "SPEECH OUTPUT: '$review_line'" | cut -d' ' -f1)
    [[ -n $pressed && -n $said ]] || return 1
    awk -v a="$(seconds_of "$pressed")" -v b="$(seconds_of "$said")" \
        'BEGIN { printf "%d\n", (b - a) * 1000 }'
}
# first_review WHAT: presses the review key and prints how long Orca took to speak the line.
first_review() {
    local what=$1 from ms
    orca_settle
    from=$(($(wc -l <"$ORCA_LOG") + 1))
    xdotool key --clearmodifiers KP_Up
    if said_after "$(utterances)" "$review_line" 30 >/dev/null &&
        ms=$(review_time "$from"); then
        printf '%-24s %6d ms\n' "$what" "$ms"
    else
        printf '%-24s no review line within 30 s\n' "$what"
    fi
    # Leave flat review, so that the next one reads the window afresh.
    xdotool key --clearmodifiers Escape
}

for ((launch = 1; launch <= QUILLRUN_FIRST_REVIEW_LAUNCHES; ++launch)); do
    echo "== launch $launch"
    e2e_start LSAN_OPTIONS=exitcode=0
    e2e_wait_window "$E2E_PID" "^${E2E_SPLASH_CAPTION}\$" >/dev/null || e2e_abort "the splash appears"
    orca_settle
    xdotool key --clearmodifiers Return
    e2e_wait_window "$E2E_PID" "^${E2E_DESIGN_PREFIX}" >/dev/null || e2e_abort "the main window"
    first_review "after Load"
    orca_settle
    xdotool key --clearmodifiers ctrl+n
    first_review "after a new sheet"
    xdotool key --clearmodifiers ctrl+q
    e2e_wait_exit "$E2E_PID" 10 || e2e_stop_pid "$E2E_PID"
done
if [[ -n $QUILLRUN_FIRST_REVIEW_LOGS ]]; then
    mkdir -p "$QUILLRUN_FIRST_REVIEW_LOGS" && cp "$ORCA_LOG" "$QUILLRUN_FIRST_REVIEW_LOGS/"
fi
exit 0

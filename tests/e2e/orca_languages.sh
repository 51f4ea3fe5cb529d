#!/usr/bin/env bash
# The program under a German desktop with the real screen reader (run under with-cups.sh,
# with-xvfb.sh and with-openbox.sh), Orca on a private session bus as orca.sh runs it: what Orca
# says of the program's own words is German (the print dialog's title and the labels of its
# fields, the menu, the save dialog with Qt's own words, the confirmation of a save), and none of
# them is said in English; the design's words ("Load ::", the commands) stay as designed. Orca
# itself keeps its own language here, English, so that its words (roles, "Screen reader on.")
# are the ones the harness knows.
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
e2e_init "$@"
[[ -n ${QUILLRUN_PRINT_QUEUE:-} && -n ${CUPS_SERVER:-} ]] ||
    e2e_skip "no private print system: run through tests/support/with-cups.sh"
# The desktop's locale, built as a desktop has it installed (a clean root has only C).
locales=$E2E_WORK/locales
mkdir -p "$locales"
localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" 2>/dev/null ||
    e2e_skip "localedef could not build de_DE.UTF-8 (package locales)"

source "$here/orca_session.sh"
orca_session_start

key() {
    xdotool key --clearmodifiers "$@"
}
# said_with_after COUNT WORDS [SECONDS]: until Orca speaks an utterance with WORDS in it after its
# first COUNT.
said_with_after() {
    local deadline
    deadline=$(e2e_deadline "${3:-10}")
    # grep -c reads to the end: grep -q would leave the pipe early and break it under pipefail
    until (($(spoken | tail -n +"$(($1 + 1))" | grep -cF -- "$2") > 0)); do
        e2e_before "$deadline" || {
            echo "Orca said instead:"
            spoken | tail -n +"$(($1 + 1))" | sed 's/^/  /'
            return 1
        }
        sleep 0.1
    done
}
# never_said_after COUNT WORDS: no utterance after the first COUNT has WORDS in it.
never_said_after() {
    (($(spoken | tail -n +"$(($1 + 1))" | grep -cF -- "$2") == 0))
}

e2e_start LSAN_OPTIONS=exitcode=0 LOCPATH="$locales" LC_ALL=de_DE.UTF-8 LANGUAGE=de
pid=$E2E_PID
e2e_wait_window "$pid" "^${E2E_SPLASH_CAPTION}\$" >/dev/null || e2e_abort "the splash appears"
e2e_check "the design's \"Load ::\" as designed" said_with_after 0 "Load ::" 20
orca_settle
key Return
main=$(e2e_wait_window "$pid" "^${E2E_DESIGN_PREFIX}") || e2e_abort "Return on \"Load ::\" shows the main window"
e2e_check "the design's commands as designed" said_with_after 0 "Generate New"
orca_settle

e2e_section "the menu"
before=$(utterances)
key Menu
e2e_check "Orca names the menu in German: \"Befehle\"" said_with_after "$before" "Befehle"
e2e_check "its first command in German: \"Neues Blatt\"" \
    said_with_after "$before" "Neues Blatt"
# Orca 43 says a shortcut as the program gives it, in the program's language; Orca 48 says it
# in its own (GTK's label of it), which here is English: never in brackets ("<Strg>N").
if [[ $ORCA_VERSION == 43 ]]; then
    e2e_check "its shortcut by Qt's German name of the key: \"Strg+N\"" \
        said_with_after "$before" "Strg+N"
else
    e2e_check "its shortcut in Orca's own language: \"Ctrl+N\"" \
        said_with_after "$before" "Ctrl+N"
fi
e2e_check "no shortcut said in brackets" never_said_after "$before" "<"
orca_settle
key Escape
orca_settle

e2e_section "the print dialog"
before=$(utterances)
key ctrl+shift+p
e2e_wait_window "$pid" "^Drucken\$" >/dev/null || e2e_abort "Ctrl+Shift+P opens the dialog, titled \"Drucken\""
e2e_check "Orca names the dialog \"Drucken\"" said_with_after "$before" "Drucken"
e2e_check "the count by its German label" said_with_after "$before" "Anzahl der Blätter:"
orca_settle
key Tab
e2e_check "the printer list by its German label" said_with_after "$before" "Drucker:"
orca_settle
e2e_check "no label in English" never_said_after "$before" "Number of sheets"
e2e_check "no label with its mnemonic's mark" never_said_after "$before" "&"
key Escape
e2e_wait_until 5 bash -c "! xdotool search --all --onlyvisible --pid $pid --name '^Drucken\$' >/dev/null" ||
    e2e_abort "Escape closes the dialog"
orca_settle

e2e_section "Save as PDF"
# The name the dialog suggests, in the home folder (there is no Documents folder): Return alone
# saves, with no typing for Orca to say key by key meanwhile.
saved="$E2E_WORK/home-$e2e_launches/KESTOVAR Quillrun game form.pdf"
before=$(utterances)
key ctrl+s
e2e_wait_window "$pid" "^Blatt als PDF speichern\$" >/dev/null ||
    e2e_abort "Ctrl+S opens the save dialog, titled \"Blatt als PDF speichern\""
e2e_check "Orca names the save dialog in German" \
    said_with_after "$before" "Blatt als PDF speichern"
e2e_check "with Qt's own words in German: \"Dateien des Typs:\"" \
    said_with_after "$before" "Dateien des Typs:"
sleep 0.5
orca_settle
before=$(utterances)
key Return
e2e_check "the PDF is written" e2e_wait_until 10 test -s "$saved"
e2e_check "Orca says \"Blatt in KESTOVAR Quillrun game form.pdf gespeichert\"" \
    said_with_after "$before" "Blatt in KESTOVAR Quillrun game form.pdf gespeichert" 20
e2e_check "and not in English" never_said_after "$before" "Saved the sheet"

key ctrl+q
e2e_expect_exit "Ctrl+Q" "$pid"
e2e_finish

#!/usr/bin/env bash
# languages.sh QUILLRUN
#
# The command line in the user's language, as a shell under a German, French or Russian desktop
# runs it: its error lines and --help (Qt's own words among them) translated, LANGUAGE's list
# first, the C locale English; and the printed sheet with its design's words as designed and
# only the line under it translated.
set -uo pipefail

program=$(realpath -- "${1:?usage: languages.sh QUILLRUN}")
work=$(mktemp -d /tmp/quillrun-languages.XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/run" "$work/locales" && chmod 0700 "$work/run"
# The desktops' locales, built here as a desktop has them installed (a clean root has none but
# C): where one is missing, the C library falls back on C, which Qt then says on stderr.
for locale in de_DE en_US fr_FR ru_RU uk_UA; do
    localedef -i "$locale" -f UTF-8 "$work/locales/$locale.UTF-8" 2>/dev/null || {
        echo "skipped: localedef could not build $locale.UTF-8 (package locales)" >&2
        exit 77
    }
done
failed=0
fail() {
    echo "FAIL  $*"
    failed=1
}
pass() { echo "ok    $*"; }

# said VAR=VALUE... -- ARGS...: what the program says on stderr and stdout.
said() {
    local settings=()
    while [[ $1 != -- ]]; do
        settings+=("$1")
        shift
    done
    shift
    env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work/run" LOCPATH="$work/locales" \
        "${settings[@]}" "$program" "$@" 2>&1
}
cyrillic() { grep -qP '[\x{0400}-\x{04FF}]' <<<"$1"; }

english='quillrun: --sheets takes a whole number from 1 to 1000, not “0”; see “quillrun --help”.'
line=$(said LANG=C.UTF-8 -- --print --sheets 0)
[[ $line == "$english" ]] && pass "C: $line" || fail "under C the line is English" "$line"
line=$(said LANG=C.UTF-8 LANGUAGE=de -- --print --sheets 0)
[[ $line == "$english" ]] && pass "C with LANGUAGE=de: English, as gettext has it" ||
    fail "under C, LANGUAGE=de changes nothing" "$line"

line=$(said LANG=ru_RU.UTF-8 -- --print --sheets 0)
if [[ $line == "quillrun: "* ]] && cyrillic "$line" && [[ $line == *--sheets* && $line == *1000* ]] &&
    [[ $(grep -c '' <<<"$line") == 1 ]]; then
    pass "ru: $line"
else
    fail "under ru the error line is Russian, one line, with its option and limit" "$line"
fi
line=$(said LANG=en_US.UTF-8 LANGUAGE=de:fr -- --print --sheets 0)
german=$(said LANG=de_DE.UTF-8 -- --print --sheets 0)
if [[ $line != "$english" && $line == "$german" && $line == *--sheets* ]]; then
    pass "LANGUAGE=de:fr over an English LANG: German: $line"
else
    fail "LANGUAGE=de:fr gives German" "$line (de: $german)"
fi
line=$(said LANG=en_US.UTF-8 LANGUAGE=xx:uk -- --print --sheets 0)
cyrillic "$line" && pass "LANGUAGE=xx:uk: the first language there is a catalogue of" ||
    fail "LANGUAGE=xx:uk gives Ukrainian" "$line"

# Qt's own heading is French too ("Options :", with the space French puts before a colon, a
# no-break one in later catalogues).
help=$(said LANG=fr_FR.UTF-8 -- --help)
english_help=$(said LANG=C.UTF-8 -- --help)
if [[ $help != "$english_help" && $help == *--save-pdf* && $help == *--no-numbers* ]] &&
    ! grep -q 'Show this help and end' <<<"$help" && grep -q '^Options.*:$' <<<"$help" &&
    ! grep -qx 'Options:' <<<"$help"; then
    pass "fr: --help in French, Qt's own heading too"
else
    fail "under fr --help is French, with Qt's own words" "$(head -5 <<<"$help")"
fi

# A write error on the standard output, as GNU's programs say it, in the user's language.
line=$(env -i PATH=/usr/bin:/bin HOME="$work" LOCPATH="$work/locales" LANG=de_DE.UTF-8 \
    "$program" --version 2>&1 >/dev/full)
if [[ $line == "quillrun: Schreibfehler"* && $(grep -c '' <<<"$line") == 1 ]]; then
    pass "de: $line"
else
    fail "under de a write error on stdout is said in German" "$line"
fi

# The window's start without a display says why in the user's language too, before anything
# of Qt's has started: no display at all, and a platform Qt cannot start.
for case in "no display:" "a platform Qt does not have:-platform nosuch"; do
    what=${case%%:*} arguments=${case#*:}
    # shellcheck disable=SC2086 # the case's one option and its value
    line=$(said LANG=uk_UA.UTF-8 -- $arguments)
    # shellcheck disable=SC2086
    c_line=$(said LANG=C.UTF-8 -- $arguments)
    if [[ $line == "quillrun: "* && $line != "$c_line" ]] && cyrillic "$line" &&
        [[ $(grep -c '' <<<"$line") == 1 && $c_line == *"desktop session."* ]]; then
        pass "uk, $what: $line"
    else
        fail "under uk the window's start, $what, says why in one Ukrainian line" \
            "$line (C: $c_line)"
    fi
done

# The sheet as designed in every language; the line under it in the user's.
said LANG=ru_RU.UTF-8 -- --save-pdf "$work/ru.pdf" --set 7 --first 12 >/dev/null
said LANG=C.UTF-8 -- --save-pdf "$work/c.pdf" --set 7 --first 12 >/dev/null
# The words of a page in the order they are drawn, the mark's line left out.
words() { pdftotext -raw "$1" - 2>/dev/null | grep -v '7 · .*12' | tr -s ' ' '\n'; }
mark=$(pdftotext -raw "$work/ru.pdf" - 2>/dev/null | grep '7 · .*12')
if [[ -n $(words "$work/ru.pdf") && $(words "$work/ru.pdf") == "$(words "$work/c.pdf")" ]] &&
    cyrillic "$mark"; then
    pass "ru: the sheet's words as designed, its mark in Russian: $mark"
else
    fail "under ru the sheet is as designed and only its mark translated" \
        "$(diff <(words "$work/ru.pdf") <(words "$work/c.pdf") | head -5); mark: $mark"
fi

((failed == 0)) && echo "languages: all passed" || echo "languages: some failed"
exit "$failed"

# shellcheck shell=bash
# orca_session.sh: the real screen reader for a script that sources lib.sh and runs under
# with-xvfb.sh and with-openbox.sh: Debian's Orca on a private session bus and accessibility bus,
# speaking through speech-dispatcher's dummy output, its speech read from its debug log.
#
#   orca_session_start   checks what Orca needs (skips without it), starts the buses and Orca,
#                        and waits until Orca has said it is on
#   spoken               what Orca has spoken so far, one utterance a line
#   said_after COUNT PHRASE [SECONDS]
#                        until Orca speaks PHRASE, as one utterance, after the first COUNT;
#                        a PHRASE of the form "A|B" is met by either
#   said_once_after COUNT PHRASE
#                        as said_after, and then, a moment later, PHRASE said once only
#   said_since COUNT PHRASE
#                        how many times Orca has spoken PHRASE (or "A|B") after the first COUNT
#   utterances           how many utterances Orca has spoken
#   orca_settle          until Orca has dealt with what came before
# ORCA_LOG is Orca's debug log, ORCA_VERSION its major version.

ORCA_LOG=
ORCA_VERSION=

orca_session_start() {
    [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]] ||
        e2e_skip "no window manager: run through tests/support/with-openbox.sh"
    [[ -x /usr/bin/orca ]] || e2e_skip "Orca is missing (package orca)"
    [[ -x /usr/lib/speech-dispatcher-modules/sd_dummy ]] ||
        e2e_skip "speech-dispatcher's dummy output is missing (package speech-dispatcher)"
    command -v dbus-daemon >/dev/null || e2e_skip "dbus-daemon is missing (package dbus)"
    command -v gsettings >/dev/null || e2e_skip "gsettings is missing (package libglib2.0-bin)"
    [[ -x /usr/libexec/at-spi-bus-launcher ]] ||
        e2e_skip "the accessibility bus is missing (package at-spi2-core)"

    # Orca's home: its settings, speech-dispatcher's with the dummy output, and the session
    # bus's. The dummy output plays nothing, but it opens a sound device all the same: without
    # one that always opens (ALSA's null device) speech-dispatcher on Debian 13 fails to load it
    # ("Couldn't open pulse plugin") and Orca speaks to no server.
    local home=$E2E_WORK/orca-home
    mkdir -p "$home/.config/speech-dispatcher" "$home/run"
    chmod 0700 "$home/run"
    cat >"$home/.config/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
    export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run

    local bus_tag="$$-bus-$RANDOM" bus_address bus_pid
    { read -r bus_address && read -r bus_pid; } < <(
        QUILLRUN_E2E_TAG="$bus_tag" dbus-daemon --session --fork --print-address=1 --print-pid=1 \
            </dev/null 2>/dev/null)
    [[ -n ${bus_pid:-} ]] || e2e_abort "a private session bus starts"
    e2e_pids+=("$bus_pid")
    pid_remember "$bus_pid"
    e2e_tags[$bus_pid]=$bus_tag
    export DBUS_SESSION_BUS_ADDRESS=$bus_address
    # Qt joins the accessibility bus only if it is there when the program starts.
    dbus-send --session --print-reply --reply-timeout=5000 --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null || e2e_abort "the accessibility bus starts"
    gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true ||
        e2e_abort "the screen reader is switched on in the desktop's settings"

    ORCA_LOG=$E2E_WORK/orca.log
    QUILLRUN_E2E_TAG="$bus_tag" /usr/bin/python3 "$E2E_HERE/orca_launch.py" "$ORCA_LOG" \
        >"$E2E_WORK/orca.out" 2>&1 &
    local orca_pid=$!
    e2e_pids+=("$orca_pid")
    e2e_tags[$orca_pid]=$bus_tag
    said_after 0 "Screen reader on." 30 >/dev/null ||
        e2e_abort "Orca starts" "$(tail -n 20 "$E2E_WORK/orca.out")"
    ORCA_VERSION=$(/usr/bin/orca --version 2>/dev/null | grep -o '[0-9][0-9]*' | head -n 1)
}

spoken() {
    sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' *[[{].*$/\1/p" "$ORCA_LOG" 2>/dev/null
}

said_after() {
    local count=$1 deadline alternative
    local -a alternatives patterns=()
    IFS='|' read -ra alternatives <<<"$2"
    for alternative in "${alternatives[@]}"; do
        patterns+=(-e "$alternative")
    done
    deadline=$(e2e_deadline "${3:-20}")
    # grep -c reads to the end: grep -q would leave the pipe early and break it under pipefail
    until (($(spoken | tail -n +"$((count + 1))" | grep -cxF "${patterns[@]}") > 0)); do
        e2e_before "$deadline" || {
            echo "Orca said instead:"
            spoken | tail -n +"$((count + 1))" | sed 's/^/  /'
            return 1
        }
        sleep 0.1
    done
}

said_since() {
    local alternative
    local -a alternatives patterns=()
    IFS='|' read -ra alternatives <<<"$2"
    for alternative in "${alternatives[@]}"; do
        patterns+=(-e "$alternative")
    done
    spoken | tail -n +"$(($1 + 1))" | grep -cxF "${patterns[@]}"
}

# A second saying comes within a second or so of the first, on a loaded machine too.
said_once_after() {
    said_after "$1" "$2" && sleep 1.5 && [[ $(said_since "$1" "$2") == 1 ]]
}

utterances() {
    spoken | wc -l
}

# Orca's log stays as it is for half a second. A key that reaches Orca while it still takes in
# a new window can go unspoken.
orca_settle() {
    local deadline size last=-1
    deadline=$(e2e_deadline 10)
    while size=$(stat -c %s "$ORCA_LOG" 2>/dev/null) && [[ $size != "$last" ]]; do
        e2e_before "$deadline" || return 0
        last=$size
        sleep 0.5
    done
}

# shellcheck shell=bash
# Sourced by the test harnesses: stop_pid PID stops a process they started, by its PID alone:
# TERM, up to five seconds for it to end, then KILL, and the wait that reaps it.
#
# A PID names the process that was started only while that process lives: bash reaps a
# background child as soon as it ends, and the system may then give its PID to any later
# process (pid_max is 32768 on many machines, and a test run starts tens of thousands), another
# test's program among them. So a PID is signalled only while it is still a child of this shell,
# or, for a daemon that left it (dbus-daemon --fork), while it is the very process that
# pid_remember PID saw.
declare -gA stop_pid_started=()

# pid_field PID N: field N of /proc/PID/stat, counted as proc(5) counts them (4 is the parent,
# 22 the start time).
pid_field() {
    local stat
    local -a fields
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    read -ra fields <<<"${stat##*) }"
    echo "${fields[$2 - 3]}"
}

pid_remember() {
    stop_pid_started[$1]=$(pid_field "$1" 22)
}

# pid_ours PID: the process this shell started under that PID, still there.
pid_ours() {
    local parent started=${stop_pid_started[$1]:-}
    parent=$(pid_field "$1" 4) || return 1
    [[ $parent == "$$" || $parent == "$BASHPID" ]] && return 0
    [[ -n $started && $(pid_field "$1" 22) == "$started" ]]
}

# pid_running PID: alive and not yet a zombie. A child that has ended still answers `kill -0`
# until its parent waits for it, so that alone would wait out the whole bound.
pid_running() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [[ ${stat%% *} != Z ]]
}

stop_pid() {
    local pid=$1 _
    [[ -n $pid ]] && pid_ours "$pid" || return 0
    # Safe under set -e: a process that ended meanwhile makes kill and wait fail.
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
        pid_running "$pid" || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return 0
}

# shellcheck shell=bash
# Sourced by the test harnesses: stop_pid PID stops a process they started, by its PID alone:
# TERM, up to five seconds for it to end, then KILL, and the wait that reaps it.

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
    [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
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

# shellcheck shell=bash
# Sourced by the with-*.sh harnesses, each of which runs a command beside something of its own
# (an X server, a window manager, a print system, small disks): what they all need is here.
#
#   harness_usage MIN_ARGS "USAGE" "$@"   exits 2 with the usage line when there are too few
#   harness_skip REASON                   exits 77, CTest's SKIP_RETURN_CODE, saying why
#   harness_begin TAG                     makes the work folder $harness_dir and sets the traps
#                                         that stop everything whatever happens
#   harness_pids+=("$!")                  a server to stop at the end; the last started is
#                                         stopped first
#   harness_cleanup STATUS                if the harness defines it, runs after the servers
#                                         are stopped and before the work folder goes, with
#                                         the exit status to come
#   harness_display_from FILE PID         waits for the display number a server started with
#                                         -displayfd writes to FILE; prints it, or fails
#   harness_run COMMAND [ARGS...]         runs the command and exits with its status
source "$(dirname "${BASH_SOURCE[0]}")/stop-pid.sh"

harness_name=${0##*/}
harness_dir=
harness_pids=()
harness_command_pid=

harness_usage() {
    local min=$1 usage=$2
    shift 2
    if (($# < min)); then
        echo "usage: $harness_name $usage" >&2
        exit 2
    fi
}

harness_skip() {
    echo "$harness_name: skipped: $*" >&2
    exit 77
}

harness_stop() {
    local status=$? i
    if [[ -n $harness_command_pid ]] && kill -0 "$harness_command_pid" 2>/dev/null; then
        kill -TERM "$harness_command_pid" 2>/dev/null
        wait "$harness_command_pid" 2>/dev/null
    fi
    for ((i = ${#harness_pids[@]} - 1; i >= 0; i--)); do
        stop_pid "${harness_pids[i]}"
    done
    declare -F harness_cleanup >/dev/null && harness_cleanup "$status"
    [[ -n $harness_dir ]] && rm -rf "$harness_dir"
    exit "$status"
}

harness_begin() {
    harness_dir=$(mktemp -d "/tmp/quillrun-$1.XXXXXX") || exit 1
    trap harness_stop EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

# -displayfd makes an X server pick a free display itself and write its number once it accepts
# clients, so there is no race with other servers starting at the same time.
harness_display_from() {
    local file=$1 pid=$2 display _
    for _ in $(seq 100); do
        if read -r display 2>/dev/null <"$file" && [[ $display =~ ^[0-9]+$ ]]; then
            echo "$display"
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# In the background, so that a TERM from the test driver reaches the trap at once.
harness_run() {
    local status
    "$@" &
    harness_command_pid=$!
    wait "$harness_command_pid"
    status=$?
    harness_command_pid=
    exit "$status"
}

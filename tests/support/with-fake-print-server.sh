#!/usr/bin/env bash
# with-fake-print-server.sh MODE COMMAND [ARGS...]
#
# Inside with-cups.sh: runs COMMAND beside a misbehaving print server on a free port of
# 127.0.0.1 (tests/ui/printing/fakes/fakeprintserver.py MODE; the proxies among them stand in front
# of the private cupsd). COMMAND sees QUILLRUN_FAKE_PRINT_SERVER=127.0.0.1:PORT. The exit status
# is COMMAND's; the fake server is stopped by its PID whatever happens.
set -uo pipefail

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/harness.sh"
harness_usage 2 "MODE COMMAND [ARGS...]" "$@"
mode=$1
shift
: "${CUPS_SERVER:?with-fake-print-server.sh runs inside with-cups.sh}"

harness_begin fake

python3 "$here/../ui/printing/fakes/fakeprintserver.py" "$mode" --port-file "$harness_dir/port" \
    --upstream "$CUPS_SERVER" --lifetime 600 &
fake_pid=$!
harness_pids+=("$fake_pid")
for _ in $(seq 100); do
    [[ -s $harness_dir/port ]] && break
    kill -0 "$fake_pid" 2>/dev/null || break
    sleep 0.05
done
if [[ ! -s $harness_dir/port ]]; then
    echo "$harness_name: the $mode server did not start" >&2
    exit 1
fi
port=$(<"$harness_dir/port")
export QUILLRUN_FAKE_PRINT_SERVER=127.0.0.1:$port

harness_run "$@"

#!/usr/bin/env bash
# with-fake-print-server.sh MODE COMMAND [ARGS...]
#
# Inside with-cups.sh: runs COMMAND beside a misbehaving print server on a free port of
# 127.0.0.1 (tests/printing/fakes/fakeprintserver.py MODE; the proxies among them stand in front
# of the private cupsd). COMMAND sees QUILLRUN_FAKE_PRINT_SERVER=127.0.0.1:PORT. The exit status
# is COMMAND's; the fake server is stopped by its PID whatever happens.
set -uo pipefail

if (($# < 2)); then
    echo "usage: with-fake-print-server.sh MODE COMMAND [ARGS...]" >&2
    exit 2
fi
mode=$1
shift
: "${CUPS_SERVER:?with-fake-print-server.sh runs inside with-cups.sh}"
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/stop-pid.sh"

dir=$(mktemp -d /tmp/quillrun-fake.XXXXXX) || exit 1
fake_pid=
stop() {
    local status=$?
    stop_pid "$fake_pid"
    rm -rf "$dir"
    exit "$status"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

python3 "$here/../printing/fakes/fakeprintserver.py" "$mode" --port-file "$dir/port" \
    --upstream "$CUPS_SERVER" --lifetime 600 &
fake_pid=$!
for _ in $(seq 100); do
    [[ -s $dir/port ]] && break
    kill -0 "$fake_pid" 2>/dev/null || break
    sleep 0.05
done
if [[ ! -s $dir/port ]]; then
    echo "with-fake-print-server.sh: the $mode server did not start" >&2
    exit 1
fi
export QUILLRUN_FAKE_PRINT_SERVER=127.0.0.1:$(<"$dir/port")

"$@"

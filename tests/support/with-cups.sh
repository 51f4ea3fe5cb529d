#!/usr/bin/env bash
# with-cups.sh COMMAND [ARGS...]
#
# Runs COMMAND against a private print system: its own cupsd listening on a socket in a fresh
# folder, with one queue, made the default, that writes every job's PDF to a file. COMMAND sees
#   CUPS_SERVER           the private server's socket (libcups, Qt and lp*/cups* tools follow it)
#   HOME                  an empty home of its own, so no per-user lpoptions default shadows the
#                         server's; LPDEST and PRINTER are unset for the same reason
#   CUPS_SERVERROOT       an empty folder, so that neither does the machine's /etc/cups/lpoptions
#                         nor its client.conf shadows the private server
#   QUILLRUN_PRINT_QUEUE  the queue's name
#   QUILLRUN_PRINT_OUT    the file the queue writes (see wait-print.sh)
#   QUILLRUN_PRINT_SPOOL  where cupsd keeps each job's document as it was submitted, before any
#                         filter: d<job id, 5 digits>-001
#   QUILLRUN_CUPSD_PID    the private cupsd's process, for tests that stop or end it
# With QUILLRUN_CUPS_TCP=1 in the environment, cupsd listens also on a free TCP port of
# 127.0.0.1, and COMMAND sees QUILLRUN_PRINT_TCP=127.0.0.1:PORT.
# The exit status is COMMAND's. cupsd is stopped and the folder removed whatever happens. A
# COMMAND that failed while cupsd crashed on its own runs once more (below).
# QUILLRUN_CUPSD_WRAPPER, a command line, runs cupsd under a developer's tool (valgrind).
# Exits 77 (CTest's SKIP_RETURN_CODE) where a private cupsd cannot run: it needs root for its
# file device and for dropping privileges to user lp when it runs filters.
set -uo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
harness_usage 1 "COMMAND [ARGS...]" "$@"

# Debian 12's cupsd (2.4.2) has been seen to crash on its own while the whole suite ran, twice,
# in the print dialog's test (a double free on CI's machine, a segmentation fault on a
# developer's), each time early in the test, before its first print was done. A fault of the server's: it did not come
# back in some sixty runs of that test alone, and one run with cupsd under valgrind found no
# invalid access. A command that failed while its cupsd died so (SIGSEGV, SIGABRT, SIGBUS) runs
# once more, on a new cupsd, saying so; every other failure, and a second crash, stands.
if [[ -z ${QUILLRUN_CUPSD_CRASH_FILE:-} ]]; then
    crash_file=$(mktemp) || exit 1
    run_once() {
        local status
        QUILLRUN_CUPSD_CRASH_FILE=$crash_file "$0" "$@" &
        harness_command_pid=$!
        wait "$harness_command_pid"
        status=$?
        # A TERM or INT ends the wait at once; the run, told in turn, still stops its servers.
        if kill -0 "$harness_command_pid" 2>/dev/null; then
            wait "$harness_command_pid"
            status=$?
        fi
        return "$status"
    }
    trap '[[ -n $harness_command_pid ]] && kill -TERM "$harness_command_pid" 2>/dev/null' TERM INT
    run_once "$@"
    status=$?
    if ((status != 0)) && [[ -s $crash_file ]]; then
        echo "$harness_name: the private cupsd crashed on its own ($(cat "$crash_file")); the" \
            "command runs once more on a new cupsd" >&2
        : >"$crash_file"
        run_once "$@"
        status=$?
    fi
    rm -f "$crash_file"
    exit "$status"
fi
# lpadmin, cupsaccept and their kin live in sbin, which not every PATH holds.
export PATH=$PATH:/usr/sbin:/sbin
((EUID == 0)) ||
    harness_skip "a private cupsd needs root (its file device and its switch to user lp)"
ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
for tool in /usr/sbin/cupsd /usr/sbin/lpadmin /usr/bin/lpstat; do
    [[ -x $tool ]] || harness_skip "$tool is missing (packages cups, cups-client)"
done
[[ -f $ppd ]] || harness_skip "$ppd is missing (package cups-filters)"

harness_begin cups

# The filters run as user lp and must reach the PPD copy, the spool and the output folder.
chmod 0755 "$harness_dir"
mkdir -p "$harness_dir"/{spool/tmp,cache,state,log,ssl,ppd,out,home,client}
chmod 0755 "$harness_dir"/{ppd,out,home,client}

tcp_listen=
if [[ ${QUILLRUN_CUPS_TCP:-} == 1 ]]; then
    free_port='import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
    port=$(python3 -c "$free_port") || exit 1
    tcp_listen="Listen 127.0.0.1:$port"
    export QUILLRUN_PRINT_TCP=127.0.0.1:$port
fi

cat >"$harness_dir/cupsd.conf" <<CONF
Listen $harness_dir/cups.sock
$tcp_listen
Browsing No
BrowseLocalProtocols none
WebInterface No
LogLevel warn
MaxLogSize 0
ErrorPolicy abort-job
PreserveJobFiles Yes
DefaultAuthType None
DefaultPaperSize A4
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

cat >"$harness_dir/cups-files.conf" <<CONF
ServerRoot $harness_dir
StateDir $harness_dir/state
CacheDir $harness_dir/cache
RequestRoot $harness_dir/spool
TempDir $harness_dir/spool/tmp
ServerKeychain $harness_dir/ssl
AccessLog $harness_dir/log/access_log
ErrorLog $harness_dir/log/error_log
PageLog $harness_dir/log/page_log
Printcap $harness_dir/printcap
FileDevice Yes
User lp
Group lp
SystemGroup root
CONF

# shellcheck disable=SC2086 # the wrapper is a command line, split into its words
${QUILLRUN_CUPSD_WRAPPER:-} /usr/sbin/cupsd -f -c "$harness_dir/cupsd.conf" \
    -s "$harness_dir/cups-files.conf" </dev/null &
cupsd_pid=$!
harness_pids+=("$cupsd_pid")
export QUILLRUN_CUPSD_PID=$cupsd_pid

export CUPS_SERVER=$harness_dir/cups.sock
export HOME=$harness_dir/home
export CUPS_SERVERROOT=$harness_dir/client
unset LPDEST PRINTER

ready=
for _ in $(seq 100); do
    kill -0 "$cupsd_pid" 2>/dev/null || break
    if [[ -S $CUPS_SERVER ]] && [[ $(lpstat -r 2>/dev/null) == *'is running'* ]]; then
        ready=1
        break
    fi
    sleep 0.1
done
if [[ -z $ready ]]; then
    echo "$harness_name: the private cupsd did not start; its log:" >&2
    cat "$harness_dir/log/error_log" >&2 2>/dev/null
    exit 1
fi

queue=quillrun-test
export QUILLRUN_PRINT_QUEUE=$queue
export QUILLRUN_PRINT_OUT=$harness_dir/out/job.pdf
export QUILLRUN_PRINT_SPOOL=$harness_dir/spool
# lpadmin warns that PPD drivers are deprecated; only a failure is worth showing.
if ! out=$(lpadmin -p "$queue" -v "file://$QUILLRUN_PRINT_OUT" -E -P "$ppd" -o PageSize=A4 2>&1) ||
    ! out=$(lpadmin -d "$queue" 2>&1); then
    echo "$harness_name: could not set up the queue: $out" >&2
    cat "$harness_dir/log/error_log" >&2 2>/dev/null
    exit 1
fi

# A failed command may have met a fault of cupsd's own: its log goes with the failure.
# shellcheck disable=SC2317 # run by the harness when it stops
harness_cleanup() {
    local cupsd_status
    if (($1 != 0 && $1 != 77)) && [[ -s $harness_dir/log/error_log ]]; then
        echo "$harness_name: the private cupsd's log:" >&2
        tail -n 30 "$harness_dir/log/error_log" >&2
    fi
    # A cupsd that ended before the harness stopped it was reaped by bash, which keeps its
    # status; one the harness stopped gives TERM's or KILL's.
    wait "$cupsd_pid" 2>/dev/null
    cupsd_status=$?
    if (($1 != 0 && $1 != 77)) && [[ $cupsd_status == 13[45] || $cupsd_status == 139 ]]; then
        echo "signal $((cupsd_status - 128))" >"$QUILLRUN_CUPSD_CRASH_FILE"
    fi
}

harness_run "$@"

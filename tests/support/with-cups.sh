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
# The exit status is COMMAND's. cupsd is stopped and the folder removed whatever happens.
# Exits 77 (CTest's SKIP_RETURN_CODE) where a private cupsd cannot run: it needs root for its
# file device and for dropping privileges to user lp when it runs filters.
set -uo pipefail

skip() {
    echo "with-cups.sh: skipped: $*" >&2
    exit 77
}

if (($# == 0)); then
    echo "usage: with-cups.sh COMMAND [ARGS...]" >&2
    exit 2
fi
# lpadmin, cupsaccept and their kin live in sbin, which not every PATH holds.
export PATH=$PATH:/usr/sbin:/sbin
((EUID == 0)) || skip "a private cupsd needs root (its file device and its switch to user lp)"
ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
for tool in /usr/sbin/cupsd /usr/sbin/lpadmin /usr/bin/lpstat; do
    [[ -x $tool ]] || skip "$tool is missing (packages cups, cups-client)"
done
[[ -f $ppd ]] || skip "$ppd is missing (package cups-filters)"

source "$(dirname "${BASH_SOURCE[0]}")/stop-pid.sh"

dir=$(mktemp -d /tmp/quillrun-cups.XXXXXX) || exit 1
cupsd_pid=

stop() {
    local status=$?
    stop_pid "$cupsd_pid"
    rm -rf "$dir"
    exit "$status"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The filters run as user lp and must reach the PPD copy, the spool and the output folder.
chmod 0755 "$dir"
mkdir -p "$dir"/{spool/tmp,cache,state,log,ssl,ppd,out,home,client}
chmod 0755 "$dir"/{ppd,out,home,client}

tcp_listen=
if [[ ${QUILLRUN_CUPS_TCP:-} == 1 ]]; then
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])') ||
        exit 1
    tcp_listen="Listen 127.0.0.1:$port"
    export QUILLRUN_PRINT_TCP=127.0.0.1:$port
fi

cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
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

cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir
StateDir $dir/state
CacheDir $dir/cache
RequestRoot $dir/spool
TempDir $dir/spool/tmp
ServerKeychain $dir/ssl
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
FileDevice Yes
User lp
Group lp
SystemGroup root
CONF

/usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" </dev/null &
cupsd_pid=$!
export QUILLRUN_CUPSD_PID=$cupsd_pid

export CUPS_SERVER=$dir/cups.sock
export HOME=$dir/home
export CUPS_SERVERROOT=$dir/client
unset LPDEST PRINTER

ready=
for _ in $(seq 100); do
    kill -0 "$cupsd_pid" 2>/dev/null || break
    if [[ -S $CUPS_SERVER ]] && lpstat -r 2>/dev/null | grep -q 'is running'; then
        ready=1
        break
    fi
    sleep 0.1
done
if [[ -z $ready ]]; then
    echo "with-cups.sh: the private cupsd did not start; its log:" >&2
    cat "$dir/log/error_log" >&2 2>/dev/null
    exit 1
fi

queue=quillrun-test
export QUILLRUN_PRINT_QUEUE=$queue
export QUILLRUN_PRINT_OUT=$dir/out/job.pdf
export QUILLRUN_PRINT_SPOOL=$dir/spool
# lpadmin warns that PPD drivers are deprecated; only a failure is worth showing.
if ! out=$(lpadmin -p "$queue" -v "file://$QUILLRUN_PRINT_OUT" -E -P "$ppd" -o PageSize=A4 2>&1) ||
    ! out=$(lpadmin -d "$queue" 2>&1); then
    echo "with-cups.sh: could not set up the queue: $out" >&2
    cat "$dir/log/error_log" >&2 2>/dev/null
    exit 1
fi

"$@"

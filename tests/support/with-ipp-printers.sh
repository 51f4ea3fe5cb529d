#!/usr/bin/env bash
# with-ipp-printers.sh COMMAND [ARGS...]
#
# Inside with-cups.sh: runs COMMAND beside two IPP Everywhere printers, CUPS's own simulator
# (ippeveprinter) on free ports of 127.0.0.1, each keeping every document it receives:
#   QUILLRUN_IPP_LETTER_URI, _SPOOL    a PDF printer as it comes, whose default paper is US Letter
#   QUILLRUN_IPP_A4_URI, _SPOOL        a PDF printer whose default paper is A4
# COMMAND makes the queues itself (lpadmin -m everywhere, as desktops do). The exit status is
# COMMAND's; the printers and their private D-Bus are stopped by their PIDs whatever happens.
# Exits 77 where ippeveprinter is missing (package cups-ipp-utils).
set -uo pipefail

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/harness.sh"
harness_usage 1 "COMMAND [ARGS...]" "$@"
: "${CUPS_SERVER:?with-ipp-printers.sh runs inside with-cups.sh}"
ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
command -v ippeveprinter >/dev/null ||
    harness_skip "ippeveprinter is missing (package cups-ipp-utils)"
command -v dbus-daemon >/dev/null || harness_skip "dbus-daemon is missing (package dbus)"

harness_begin ipp
# The filters of the private cupsd run as user lp and read what is handed to them here.
chmod 0755 "$harness_dir"

# ippeveprinter wants a system bus even with DNS-SD off: a private one, never the machine's.
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 </dev/null 2>/dev/null) || {
    echo "$harness_name: could not start a private D-Bus" >&2
    exit 1
}
harness_pids+=("$(sed -n 2p <<<"$bus")")
pid_remember "${harness_pids[-1]}"
export DBUS_SYSTEM_BUS_ADDRESS
DBUS_SYSTEM_BUS_ADDRESS=$(sed -n 1p <<<"$bus")

free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# start_printer NAME ARGS...: starts one printer and waits until it answers.
start_printer() {
    local name=$1 port spool _
    shift
    port=$(free_port) || exit 1
    spool=$harness_dir/$name
    mkdir -p "$spool"
    ippeveprinter "$@" -k -d "$spool" -p "$port" -r off -n localhost "quillrun-$name" \
        </dev/null >"$harness_dir/$name.log" 2>&1 &
    harness_pids+=("$!")
    local pid=$! uri=ipp://127.0.0.1:$port/ipp/print
    for _ in $(seq 100); do
        if ipptool -q -T 2 "$uri" get-printer-attributes.test 2>/dev/null; then
            printf '%s %s\n' "$uri" "$spool"
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "$harness_name: the printer $name did not start; its log:" >&2
    cat "$harness_dir/$name.log" >&2
    exit 1
}

# Neither prints anything itself (/bin/true in place of the printing it would act out for
# seconds); the document it received is kept all the same.
read -r QUILLRUN_IPP_LETTER_URI QUILLRUN_IPP_LETTER_SPOOL < <(
    start_printer letter -f application/pdf,image/pwg-raster -c /bin/true
) || exit 1
# A printer described by a PPD takes that PPD's default paper.
sed 's/^\*Default\(PageSize\|PageRegion\|ImageableArea\|PaperDimension\): .*/*Default\1: A4/' \
    "$ppd" >"$harness_dir/a4.ppd"
read -r QUILLRUN_IPP_A4_URI QUILLRUN_IPP_A4_SPOOL < <(
    start_printer a4 -P "$harness_dir/a4.ppd" -c /bin/true -F application/pdf
) || exit 1
export QUILLRUN_IPP_LETTER_URI QUILLRUN_IPP_LETTER_SPOOL QUILLRUN_IPP_A4_URI QUILLRUN_IPP_A4_SPOOL

harness_run "$@"

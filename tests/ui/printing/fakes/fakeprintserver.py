#!/usr/bin/env python3
"""Print servers that misbehave, for the print tests. Loopback only, and bounded: each exits by
itself after --lifetime seconds.

    fakeprintserver.py MODE --port-file FILE [--upstream SOCKET] [--lifetime SECONDS]

MODE is one of
  silent    accepts every connection, reads what comes and never answers
  trickle   answers every request one byte every 3 seconds, a reply that never ends
  drip      the same, one byte every 0.2 seconds: never quiet long enough for libcups to ask
            whether to go on waiting
  cut       a proxy to the cupsd at --upstream that cuts both connections half-way through the
            document of a Print-Job or Send-Document request
  withhold  a proxy to the cupsd at --upstream that passes the whole document on but never
            passes on cupsd's answer to it
  slowread  a proxy to the cupsd at --upstream that reads what the client sends at 256 KiB/s,
            as a print server on a slow link does: a document of many sheets takes seconds
The server listens on a free port of 127.0.0.1 and writes that port to --port-file once it
listens.
"""
import argparse
import os
import socket
import sys
import threading
import time

DOCUMENT_OPERATIONS = {0x0002, 0x0006}  # Print-Job, Send-Document
TRICKLE_SECONDS = 3
DRIP_SECONDS = 0.2
CUT_AFTER_BYTES = 16 * 1024
SLOW_READ_BYTES_PER_SECOND = 256 * 1024
SLOW_READ_PIECE = 8 * 1024


class RequestWatcher:
    """Follows the HTTP requests of one client connection byte by byte: where each body starts
    and ends, and the IPP operation that starts the body."""

    def __init__(self):
        self.head = b""
        self.in_head = True
        self.chunked = False
        self.remaining = 0  # of the current chunk or of the Content-Length body
        self.chunk_state = "size"
        self.line = b""
        self.body_start = b""
        self.body_bytes = 0
        self.operation = None
        self.finished_document = False

    def _start_body(self):
        headers = self.head.decode("latin-1").lower()
        self.chunked = "transfer-encoding: chunked" in headers
        length = 0
        for line in headers.split("\r\n"):
            if line.startswith("content-length:"):
                length = int(line.split(":", 1)[1])
        self.remaining = length
        self.chunk_state = "size"
        self.body_start = b""
        self.body_bytes = 0
        self.operation = None
        self.in_head = not self.chunked and length == 0

    def _body(self, data):
        self.body_bytes += len(data)
        if len(self.body_start) < 4:
            self.body_start += data[: 4 - len(self.body_start)]
            if len(self.body_start) == 4:
                self.operation = int.from_bytes(self.body_start[2:4], "big")

    def _end_body(self):
        if self.operation in DOCUMENT_OPERATIONS:
            self.finished_document = True
        self.in_head = True
        self.head = b""

    def feed(self, data):
        """Takes the next bytes from the client; returns how many of them belong to the request
        before the point where the mode acts, which is all of them unless told otherwise."""
        i = 0
        while i < len(data):
            if self.in_head:
                self.head += data[i : i + 1]
                i += 1
                if self.head.endswith(b"\r\n\r\n"):
                    self.in_head = False
                    self._start_body()
                continue
            if not self.chunked:
                take = min(self.remaining, len(data) - i)
                self._body(data[i : i + take])
                self.remaining -= take
                i += take
                if self.remaining == 0:
                    self._end_body()
                continue
            if self.chunk_state in ("size", "crlf", "trailer"):
                self.line += data[i : i + 1]
                i += 1
                if not self.line.endswith(b"\r\n"):
                    continue
                line, self.line = self.line, b""
                if self.chunk_state == "crlf":
                    self.chunk_state = "size"
                elif self.chunk_state == "trailer":
                    if line == b"\r\n":
                        self._end_body()
                else:
                    self.remaining = int(line.split(b";")[0].strip() or b"0", 16)
                    self.chunk_state = "data" if self.remaining else "trailer"
                continue
            take = min(self.remaining, len(data) - i)
            self._body(data[i : i + take])
            self.remaining -= take
            i += take
            if self.remaining == 0:
                self.chunk_state = "crlf"


def close(*sockets):
    for s in sockets:
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        s.close()


def serve_silent(client, _args):
    with client:
        while client.recv(65536):
            pass


def serve_trickle(client, args):
    with client:
        client.settimeout(DRIP_SECONDS if args.mode == "drip" else TRICKLE_SECONDS)
        reply = b"HTTP/1.1 200 OK\r\nX-Slowly: " + b"a" * 100000
        for byte in reply:
            try:
                client.recv(65536)
            except socket.timeout:
                pass
            except OSError:
                return
            try:
                client.sendall(bytes([byte]))
            except OSError:
                return


def serve_proxy(client, args):
    upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    upstream.connect(args.upstream)
    watcher = RequestWatcher()
    withholding = threading.Event()

    def to_client():
        while True:
            try:
                data = upstream.recv(65536)
            except OSError:
                break
            if not data:
                break
            if withholding.is_set():
                continue
            try:
                client.sendall(data)
            except OSError:
                break
        close(client)

    threading.Thread(target=to_client, daemon=True).start()
    if args.mode == "slowread":
        # A small receive buffer, so that the client's writes wait on the slow reads.
        client.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, SLOW_READ_PIECE)
    while True:
        if args.mode == "slowread":
            time.sleep(SLOW_READ_PIECE / SLOW_READ_BYTES_PER_SECOND)
        try:
            data = client.recv(SLOW_READ_PIECE if args.mode == "slowread" else 65536)
        except OSError:
            break
        if not data:
            break
        watcher.feed(data)
        if (
            args.mode == "cut"
            and watcher.operation in DOCUMENT_OPERATIONS
            and watcher.body_bytes >= CUT_AFTER_BYTES
        ):
            close(client, upstream)
            return
        if args.mode == "withhold" and watcher.finished_document:
            # Set before cupsd can see the end of the document and answer it.
            withholding.set()
        try:
            upstream.sendall(data)
        except OSError:
            break
    close(upstream)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=["silent", "trickle", "drip", "cut", "withhold", "slowread"])
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--upstream")
    parser.add_argument("--lifetime", type=float, default=600)
    args = parser.parse_args()
    if args.mode in ("cut", "withhold", "slowread") and not args.upstream:
        parser.error(f"{args.mode} needs --upstream")

    serve = {"silent": serve_silent, "trickle": serve_trickle, "drip": serve_trickle}.get(
        args.mode, serve_proxy
    )
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    listener.settimeout(1)
    temporary = args.port_file + ".tmp"
    with open(temporary, "w") as out:
        out.write(f"{listener.getsockname()[1]}\n")
    os.replace(temporary, args.port_file)

    end = time.monotonic() + args.lifetime
    while time.monotonic() < end:
        try:
            client, _ = listener.accept()
        except socket.timeout:
            continue
        threading.Thread(target=serve, args=(client, args), daemon=True).start()
    return 0


if __name__ == "__main__":
    sys.exit(main())

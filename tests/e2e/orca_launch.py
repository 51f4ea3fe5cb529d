#!/usr/bin/python3
"""Runs Debian's Orca for a test: orca_launch.py DEBUG_FILE [ORCA ARGS...]

Orca writes its debug log (where each "SPEECH OUTPUT" line is what it speaks) through a buffered
file, so a test would read it only when Orca ends; here the log is line-buffered, read live.
Orca also refuses to start beside any other Orca of the same user, which a test on a shared
machine may meet: a test's Orca runs on its own private buses and never meets another.
"""
import builtins
import runpy
import sys

debug_file = sys.argv[1]
_open = builtins.open


def line_buffered(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = line_buffered
orca = runpy.run_path("/usr/bin/orca", run_name="orca_launch")
orca["main"].__globals__["otherOrcas"] = lambda: []
sys.argv = ["orca", "--debug-file=" + debug_file] + sys.argv[2:]
sys.exit(orca["main"]())

#!/usr/bin/python3
"""A screen reader's view of the running program, through AT-SPI (pyatspi).

    atspi_reader.py [--sheetdump SHEETDUMP] COMMAND ARGS...

Each command finds the program's application on the accessibility bus by its process id and
reads or works it as a reader does:

  wait-app PID SECONDS       until the application shows a window on the bus
  windows PID                one "role<TAB>name" line per window
  children PID WINDOW        one "role<TAB>name<TAB>description<TAB>actions" line per child of
                             the window of that name ("main": the one that holds the sheet)
  press PID WINDOW NAME      the press action of the window's child of that name
  sheet PID                  the game cells' names, one line per level row from the top (the
                             format of sheetdump), after checking the sheet's shape: one label
                             a row, named by the row's words
  extents PID LEFT TOP       every sheet row's place on the screen against the design, for a
                             main window whose client area is at LEFT, TOP
  at-point PID X Y           "role<TAB>name" of what lies under the screen point X, Y
  wait-name PID NAME SECONDS until the bus reports a window of that name, by its name-change
                             event
  follow PID BEFORE AFTER SECONDS
                             as a reader that keeps what it has read (Orca does, while its event
                             loop runs): reads the sheet into file BEFORE, presses "Generate
                             New", and reads the sheet again until it differs or SECONDS pass,
                             into file AFTER

A role is written as its AT-SPI constant in words ("push button" for ROLE_PUSH_BUTTON), the same
on every at-spi2 release, whatever name the release gives it.
sheet, extents and follow take the sheet's shape, the elements' boxes and the footer's captions
from sheetdump (through e2e.py beside this file), which reads the program's own tables.
Needs Debian's /usr/bin/python3 with python3-pyatspi and a session bus that runs the
accessibility bus.
"""
import sys
import time

import pyatspi

from e2e import Design

DESIGN = None


def fail(message):
    sys.exit(message)


def design():
    if DESIGN is None:
        fail("this command needs --sheetdump")
    return DESIGN


def role_of(acc):
    """The accessible's role by its AT-SPI constant ("push button" for ROLE_PUSH_BUTTON): the
    role itself rather than at-spi2's name for it, which differs between releases (at-spi2-core
    2.56 names a push button "button")."""
    constant = str(pyatspi.Role(int(acc.getRole())))
    return constant.removeprefix("ROLE_").lower().replace("_", " ")


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that went away while we looked
            continue
    return None


def app_or_fail(pid):
    app = application(int(pid))
    if app is None:
        fail(f"no application of process {pid} on the accessibility bus")
    return app


def is_sheet(acc):
    return acc.getRole() == pyatspi.ROLE_PANEL and acc.name.startswith("Game form")


def holds_sheet(win):
    return any(is_sheet(child) for child in win)


def window(app, name):
    """The window of that name, or for "main" the one that holds the sheet, whatever its
    caption says at the moment."""
    for win in app:
        if win is not None and (win.name == name or (name == "main" and holds_sheet(win))):
            return win
    fail(f"no window {name!r}; the windows are {[w.name for w in app if w is not None]}")


def actions(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def cmd_wait_app(pid, seconds):
    deadline = time.monotonic() + float(seconds)
    while time.monotonic() < deadline:
        app = application(int(pid))
        if app is not None and app.childCount > 0:
            return
        time.sleep(0.1)
    fail(f"process {pid} did not appear on the accessibility bus within {seconds} s")


def cmd_windows(pid):
    for win in app_or_fail(pid):
        print(f"{role_of(win)}\t{win.name}")


def cmd_children(pid, name):
    for child in window(app_or_fail(pid), name):
        print("\t".join([role_of(child), child.name, child.description,
                         ",".join(actions(child))]))


def cmd_press(pid, window_name, name):
    for child in window(app_or_fail(pid), window_name):
        if child.name == name:
            if "Press" not in actions(child):
                fail(f"{name!r} has no press action, only {actions(child)}")
            if not child.queryAction().doAction(actions(child).index("Press")):
                fail(f"the press on {name!r} was refused")
            return
    fail(f"no child {name!r} in window {window_name!r}")


def sheet_group(pid):
    win = window(app_or_fail(pid), "main")
    sheets = [child for child in win if is_sheet(child)]
    if len(sheets) != 1:
        fail(f"the main window holds {len(sheets)} sheets, not one")
    return sheets[0]


def read_sheet(group):
    """The game cells' names row by row, and what is wrong with the sheet's shape: one label a
    level row, named by its level number and its symbols, then one for the footer's words."""
    d = design()
    rows, columns = d.rows, d.columns
    problems = []
    if group.childCount != rows + 1:
        fail(f"the sheet has {group.childCount} children, not {rows + 1}")
    children = [group.getChildAtIndex(i) for i in range(group.childCount)]
    names = []
    for r, level in enumerate(children[:rows]):
        words = level.name.split(" ")
        if level.getRole() != pyatspi.ROLE_LABEL or level.childCount != 0:
            problems.append(f"row {r} is a {role_of(level)} of {level.childCount} children")
        if words[0] != str(rows - 1 - r) or len(words) != columns + 1:
            problems.append(f"row {r} reads {level.name!r}")
        names.append(words[1:])
    footer = children[rows]
    want = " ".join(word for _, caption in d.footer for word in caption.split())
    if footer.getRole() != pyatspi.ROLE_LABEL or footer.name != want:
        problems.append(f"the footer reads {role_of(footer)} {footer.name!r}, not {want!r}")
    return names, problems


def sheet_text(names):
    return "".join("\t".join(row) + "\n" for row in names)


def cmd_sheet(pid):
    names, problems = read_sheet(sheet_group(pid))
    if problems:
        fail(f"{len(problems)} problems: " + "; ".join(problems[:6]))
    sys.stdout.write(sheet_text(names))


def union(*boxes):
    left = min(x for x, _, _, _ in boxes)
    top = min(y for _, y, _, _ in boxes)
    right = max(x + w for x, _, w, _ in boxes)
    bottom = max(y + h for _, y, _, h in boxes)
    return left, top, right - left, bottom - top


def cmd_extents(pid, left, top):
    left, top = int(left), int(top)
    d = design()
    group = sheet_group(pid)
    problems = []
    # Each level row spans its level number to its right count box; the footer its boxes.
    boxes = [union(d.levels[r], d.counts[(r, "left")], d.counts[(r, "right")],
                   *(d.cells[(r, c)] for c in range(d.columns))) for r in range(d.rows)]
    boxes.append(union(*(box for box, _ in d.footer)))
    if group.childCount != len(boxes):
        fail(f"the sheet has {group.childCount} children, not {len(boxes)}")
    for i, box in enumerate(boxes):
        child = group.getChildAtIndex(i)
        x, y, w, h = box
        want = (left + x, top + y, w, h)
        got = tuple(child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
        if got != want:
            problems.append(f"child {i} ({child.name!r}) at {got}, designed at {want}")
    if problems:
        fail(f"{len(problems)} of {len(boxes)} rows misplaced: " + "; ".join(problems[:4]))


def cmd_at_point(pid, x, y):
    win = window(app_or_fail(pid), "main")
    acc = win
    # Down the tree as a reader's pointer review goes, one level at a time.
    while True:
        found = acc.queryComponent().getAccessibleAtPoint(int(x), int(y), pyatspi.DESKTOP_COORDS)
        if found is None:
            break
        acc = found
    print(f"{role_of(acc)}\t{acc.name}")


def cmd_wait_name(pid, name, seconds):
    pid = int(pid)
    seen = []

    def on_name(event):
        try:
            source = event.source
            if source.get_process_id() == pid and source.getRole() == pyatspi.ROLE_FRAME:
                seen.append(source.name)
                if source.name == name:
                    pyatspi.Registry.stop()
        except Exception:  # an object that went away
            pass

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    from gi.repository import GLib
    GLib.timeout_add(int(float(seconds) * 1000), pyatspi.Registry.stop)
    print("listening", flush=True)
    pyatspi.Registry.start()
    if name not in seen:
        fail(f"no name change to {name!r} within {seconds} s; seen {seen}")


def cmd_follow(pid, before_file, after_file, seconds):
    from gi.repository import GLib
    result = {}

    def write(path, names):
        with open(path, "w") as f:
            f.write(sheet_text(names))

    def start():
        # Inside the event loop, where the reader keeps the names it has read.
        try:
            before, problems = read_sheet(sheet_group(pid))
            if problems:
                result["failure"] = f"{len(problems)} problems: " + "; ".join(problems[:6])
                pyatspi.Registry.stop()
                return False
            write(before_file, before)
            cmd_press(pid, "main", "Generate New")
        except SystemExit as failure:
            result["failure"] = str(failure)
            pyatspi.Registry.stop()
            return False
        deadline = time.monotonic() + float(seconds)

        def again():
            try:
                after, _ = read_sheet(sheet_group(pid))
            except SystemExit as failure:
                result["failure"] = str(failure)
                pyatspi.Registry.stop()
                return False
            if after != before or time.monotonic() > deadline:
                write(after_file, after)
                pyatspi.Registry.stop()
                return False
            return True

        GLib.timeout_add(100, again)
        return False

    GLib.idle_add(start)
    pyatspi.Registry.start()
    if "failure" in result:
        fail(result["failure"])


COMMANDS = {"wait-app": cmd_wait_app, "windows": cmd_windows, "children": cmd_children,
            "press": cmd_press, "sheet": cmd_sheet, "extents": cmd_extents,
            "at-point": cmd_at_point, "wait-name": cmd_wait_name, "follow": cmd_follow}

if __name__ == "__main__":
    args = sys.argv[1:]
    if len(args) >= 2 and args[0] == "--sheetdump":
        DESIGN = Design(args[1])
        args = args[2:]
    if not args or args[0] not in COMMANDS:
        fail(__doc__)
    COMMANDS[args[0]](*args[1:])

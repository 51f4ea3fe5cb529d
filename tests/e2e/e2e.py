#!/usr/bin/env python3
"""Checks of the end-to-end scripts that shell tools do poorly: pictures and PDF text.

lib.sh calls it; it runs just as well by hand, e.g.
    tests/e2e/e2e.py --sheetdump build/release/tests/e2e/sheetdump cells shot.ppm sheet1
Everything it knows about the program's design (symbol colours, where the elements of the sheet
are) comes from sheetdump, which reads the program's own tables. A failed check exits
with status 1 and says why on stderr.
"""

import argparse
import html
import re
import subprocess
import sys


class Design:
    """What sheetdump reports of the main window's sheet."""

    def __init__(self, sheetdump):
        def lines(*args):
            if not sheetdump:
                sys.exit("this check needs --sheetdump")
            out = subprocess.run([sheetdump, *args], capture_output=True, text=True)
            if out.returncode != 0:
                sys.exit(f"sheetdump {' '.join(args)} failed: {out.stderr.strip()}")
            return [line.split("\t") if "\t" in line else line.split()
                    for line in out.stdout.splitlines()]

        self.background = {caption: tuple(bytes.fromhex(rgb)) for caption, rgb in lines("symbols")}
        # Boxes as (x, y, width, height) in client pixels.
        self.cells = {(int(r), int(c)): tuple(map(int, b)) for r, c, *b in lines("cells")}
        self.levels = {int(r): tuple(map(int, b)) for r, *b in lines("levels")}
        self.counts = {(int(r), side): tuple(map(int, b)) for r, side, *b in lines("counts")}
        # The footer boxes left to right, each as (box, caption).
        self.footer = [(tuple(map(int, b)), caption) for *b, caption in lines("footer")]
        self.rows = len(self.levels)
        self.columns = len(self.cells) // self.rows
        if len(self.cells) != self.rows * self.columns:
            sys.exit("sheetdump: the game cells do not fill the level rows")

    def read_sheet(self, path):
        with open(path) as f:
            rows = [line.rstrip("\n").split("\t") for line in f]
        if len(rows) != self.rows or any(len(row) != self.columns for row in rows):
            sys.exit(f"{path}: not a sheet of {self.rows} rows of {self.columns} captions")
        return rows

    def expected_background(self, caption):
        if caption not in self.background:
            sys.exit(f"unknown symbol {caption!r}")
        return self.background[caption]


def centre(box):
    x, y, w, h = box
    return x + w / 2, y + h / 2


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path}: not an 8-bit binary PPM")
    return int(fields[1]), int(fields[2]), data[pos + 1:]


def pixel(image, x, y):
    width, height, pixels = image
    if not (0 <= x < width and 0 <= y < height):
        sys.exit(f"pixel {x},{y} is outside the {width}x{height} picture")
    offset = 3 * (y * width + x)
    return tuple(pixels[offset:offset + 3])


def cmd_pixels(args):
    """One "R G B" line per point X,Y of the picture."""
    image = read_ppm(args.picture)
    for point in args.points:
        x, y = (int(v) for v in point.split(","))
        print(*pixel(image, x, y))


def cmd_same(args):
    """The two pictures agree in the rectangle."""
    first, second = read_ppm(args.a), read_ppm(args.b)
    differ = [(px, py) for py in range(args.y, args.y + args.height)
              for px in range(args.x, args.x + args.width)
              if pixel(first, px, py) != pixel(second, px, py)]
    if differ:
        sys.exit(f"{len(differ)} pixels differ, the first at {differ[0]}")


def cmd_cells(args):
    """Every game cell of the screenshot shows its symbol's background."""
    design = Design(args.sheetdump)
    image, sheet = read_ppm(args.picture), design.read_sheet(args.sheet)
    wrong = []
    for (r, c), (x, y, _, _) in sorted(design.cells.items()):
        want = design.expected_background(sheet[r][c])
        # One pixel in from the box's corner: inside the frame.
        got = pixel(image, x + 1, y + 1)
        if got != want:
            wrong.append(f"row {r} column {c} ({sheet[r][c]}): "
                         f"#{bytes(got).hex()} instead of #{bytes(want).hex()}")
    if wrong:
        sys.exit(f"{len(wrong)} of {len(design.cells)} cells differ; " + "; ".join(wrong[:5]))


WORD = re.compile(r'<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" '
                  r'yMax="([-\d.]+)">(.*?)</word>')


def cmd_pdf(args):
    """The page's text (pdftotext -bbox) holds the level numbers and the sheet, box by box."""
    design = Design(args.sheetdump)
    sheet = design.read_sheet(args.sheet)
    with open(args.bbox) as f:
        words = [((float(x0) + float(x1)) / 2, (float(y0) + float(y1)) / 2, html.unescape(text))
                 for x0, y0, x1, y1, text in WORD.findall(f.read())]
    top, bottom = str(design.rows - 1), "0"
    # The top row's level number and level 0 are no other word of the page. They give the
    # page's scale and the place of the window's picture on it (the aspect ratio is kept).
    anchors = {text: (x, y) for x, y, text in words if text in (top, bottom)}
    if len(anchors) != 2 or sum(1 for _, _, t in words if t in (top, bottom)) != 2:
        sys.exit(f"the page does not hold the level numbers {top} and {bottom} once each")
    (page_x, page_y), (_, page_bottom) = anchors[top], anchors[bottom]
    first_x, first_y = centre(design.levels[0])
    _, last_y = centre(design.levels[design.rows - 1])
    scale = (page_bottom - page_y) / (last_y - first_y)
    if scale <= 0:
        sys.exit(f"level {bottom} is not below level {top}")
    row_step = (last_y - first_y) / (design.rows - 1)
    column_step = design.cells[(0, 1)][0] - design.cells[(0, 0)][0]
    row_centres = {r: centre(box)[1] for r, box in design.levels.items()}
    found_levels, found_cells, stray = {}, {}, []
    for x, y, text in words:
        client_x = first_x + (x - page_x) / scale
        client_y = first_y + (y - page_y) / scale
        row = min(row_centres, key=lambda r: abs(row_centres[r] - client_y))
        offset = (client_y - row_centres[row]) / row_step
        if abs(offset) > 0.5:
            continue  # above or below the grid: the banners, the legend, the footer
        if abs(offset) > 0.25:
            stray.append(f"{text!r} between rows {row + offset:.2f}")
            continue
        level_x, _, level_width, _ = design.levels[row]
        if level_x <= client_x < level_x + level_width:
            found_levels.setdefault(row, []).append(text)
            continue
        column = min(range(design.columns),
                     key=lambda c: abs(centre(design.cells[(row, c)])[0] - client_x))
        if abs(centre(design.cells[(row, column)])[0] - client_x) < 0.3 * column_step:
            found_cells.setdefault((row, column), []).append(text)
        else:
            stray.append(f"{text!r} at client x {client_x:.1f} in row {row}")
    wrong = list(stray)
    for r in range(design.rows):
        if found_levels.get(r) != [str(design.rows - 1 - r)]:
            wrong.append(f"level box of row {r} holds {found_levels.get(r)}")
        for c in range(design.columns):
            if found_cells.get((r, c)) != [sheet[r][c]]:
                wrong.append(f"cell row {r} column {c} holds {found_cells.get((r, c))}, "
                             f"expected {sheet[r][c]!r}")
    if wrong:
        sys.exit(f"{len(wrong)} problems: " + "; ".join(wrong[:6]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sheetdump", help="the built sheetdump (for cells and pdf)")
    commands = parser.add_subparsers(dest="command", required=True)

    def command(name, function, *arguments):
        sub = commands.add_parser(name, help=function.__doc__.split("\n")[0])
        for argument in arguments:
            sub.add_argument(*argument[:1], **argument[1])
        sub.set_defaults(run=function)

    command("pixels", cmd_pixels, ("picture", {}), ("points", {"nargs": "+", "metavar": "X,Y"}))
    command("same", cmd_same, ("a", {}), ("b", {}), ("x", {"type": int}), ("y", {"type": int}),
            ("width", {"type": int}), ("height", {"type": int}))
    command("cells", cmd_cells, ("picture", {}), ("sheet", {}))
    command("pdf", cmd_pdf, ("bbox", {}), ("sheet", {}))
    args = parser.parse_args()
    args.run(args)


if __name__ == "__main__":
    main()

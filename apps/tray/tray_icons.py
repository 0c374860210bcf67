#!/usr/bin/env python3
"""Writes the tray program's icons and the resource script naming them: MAINICON (the program's
picture: a navy page with a white tick, 16 and 32 pixels), IDLE (the same in grey, shown while the
program waits) and ONE, TWO, THREE (the busy frames: the page with one, two or three dots).

    tray_icons.py FOLDER"""
import os
import struct
import sys

NAVY = (0, 0, 128)
GREY = (112, 112, 112)
WHITE = (255, 255, 255)
AMBER = (255, 176, 0)


def ico(images):
    """An .ico file of 32-bit images, each (side, pixels) with pixels a list of (r, g, b) rows from
    the top, every pixel shown."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, bodies = b"", b""
    for side, rows in images:
        pixels = b"".join(bytes([b, g, r, 0xFF]) for row in reversed(rows) for (r, g, b) in row)
        mask = bytes(((side + 31) // 32) * 4 * side)
        body = struct.pack("<IiiHHIIiiII", 40, side, side * 2, 1, 32, 0, 0, 0, 0, 0, 0) + pixels + mask
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(body), offset)
        bodies += body
        offset += len(body)
    return directory + entries + bodies


def solid(side, colour):
    return [[colour] * side for _ in range(side)]


def page(side, colour, mark):
    """A page of `colour` with a white border, and `mark(x, y, side)` painted white on it."""
    rows = solid(side, colour)
    for y in range(side):
        for x in range(side):
            if x in (0, side - 1) or y in (0, side - 1) or mark(x, y, side):
                rows[y][x] = WHITE
    return rows


def tick(x, y, side):
    # The short stroke down to the low point, then the long stroke up to the right.
    low = (side * 3 // 8, side * 3 // 4)
    if x <= low[0]:
        return abs((y - low[1]) + (low[0] - x)) <= side // 16
    return abs((low[1] - y) - (x - low[0])) <= side // 16 and y >= side // 5


def dots(count):
    def mark(x, y, side):
        centres = [(side * (i + 1) // 4, side // 2) for i in range(count)]
        return any(abs(x - cx) <= side // 10 and abs(y - cy) <= side // 10 for cx, cy in centres)
    return mark


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    icons = [("MAINICON", "main.ico", NAVY, tick), ("IDLE", "idle.ico", GREY, tick),
             ("ONE", "one.ico", AMBER, dots(1)), ("TWO", "two.ico", AMBER, dots(2)),
             ("THREE", "three.ico", AMBER, dots(3))]
    lines = []
    for name, file, colour, mark in icons:
        with open(os.path.join(folder, file), "wb") as out:
            out.write(ico([(side, page(side, colour, mark)) for side in (16, 32)]))
        lines.append(f'{name} ICON "{file}"\n')
    with open(os.path.join(folder, "tray_icons.rc"), "w") as out:
        out.writelines(lines)


if __name__ == "__main__":
    main()

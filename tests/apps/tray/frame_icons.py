#!/usr/bin/env python3
"""Writes the tray tests' animation frames as icon resources: one.ico, two.ico and three.ico, each a
16-pixel square of one colour (red, green, blue), and frames.rc naming them ONE, TWO and THREE.

    frame_icons.py FOLDER"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "apps", "tray"))
from tray_icons import ico, solid  # noqa: E402

SIDE = 16
FRAMES = [("ONE", "one.ico", (255, 0, 0)), ("TWO", "two.ico", (0, 255, 0)), ("THREE", "three.ico", (0, 0, 255))]


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    lines = []
    for name, file, colour in FRAMES:
        with open(os.path.join(folder, file), "wb") as out:
            out.write(ico([(SIDE, solid(SIDE, colour))]))
        lines.append(f'{name} ICON "{file}"\n')
    with open(os.path.join(folder, "frames.rc"), "w") as out:
        out.writelines(lines)


if __name__ == "__main__":
    main()

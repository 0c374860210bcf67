#!/usr/bin/env python3
"""Writes the tray tests' animation frames as icon resources: one.ico, two.ico and three.ico, each a
16-pixel square of one colour (red, green, blue), and frames.rc naming them ONE, TWO and THREE.

    frame_icons.py FOLDER"""
import os
import struct
import sys

SIDE = 16
FRAMES = [("ONE", "one.ico", (255, 0, 0)), ("TWO", "two.ico", (0, 255, 0)), ("THREE", "three.ico", (0, 0, 255))]


def icon(red, green, blue):
    pixels = bytes([blue, green, red, 0xFF]) * (SIDE * SIDE)
    mask = bytes(SIDE * 4)  # every pixel shown
    header = struct.pack("<IiiHHIIiiII", 40, SIDE, SIDE * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    image = header + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIDE, SIDE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    lines = []
    for name, file, colour in FRAMES:
        with open(os.path.join(folder, file), "wb") as out:
            out.write(icon(*colour))
        lines.append(f'{name} ICON "{file}"\n')
    with open(os.path.join(folder, "frames.rc"), "w") as out:
        out.writelines(lines)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the C++ source of the East Asian double-byte code pages' tables (932, 936, 949, 950).

The maps come from the code pages' codecs of the Python the build runs on, which follow Windows'
own tables. Usage: make_tables.py OUTPUT.cpp
"""
import sys

LEAD_FIRST, LEAD_LAST = 0x81, 0xFE
TRAIL_FIRST, TRAIL_LAST = 0x40, 0xFE

# Windows' name of each page and the codec that holds the same map; the Chinese page 936 is GBK
# with the euro sign on byte 0x80, which Windows added and GBK lacks.
PAGES = [(932, "cp932", {}), (936, "gbk", {0x80: 0x20AC}), (949, "cp949", {}), (950, "cp950", {})]
# Windows writes the Japanese page's IBM extensions (lead bytes 0xFA to 0xFC) for the characters
# NEC's selection of them (0xED, 0xEE) holds too, where Python's codec writes NEC's.
PREFERRED_LEADS = {932: (range(0xED, 0xEF), range(0xFA, 0xFD))}


def decoded(data, codec):
    try:
        text = data.decode(codec)
    except UnicodeDecodeError:
        return 0
    return ord(text) if len(text) == 1 and ord(text) <= 0xFFFF else 0


def page_tables(page, codec, extra_singles):
    singles = [extra_singles.get(b, decoded(bytes([b]), codec)) for b in range(0x80, 0x100)]
    pairs = [decoded(bytes([lead, trail]), codec)
             for lead in range(LEAD_FIRST, LEAD_LAST + 1) for trail in range(TRAIL_FIRST, TRAIL_LAST + 1)]
    # Where several byte pairs stand for one character, the encoder's choice wins over the lowest pair.
    first = {}
    lead_preferred = {}
    for index, unicode in enumerate(pairs):
        if unicode == 0:
            continue
        first.setdefault(unicode, index)
        lead = LEAD_FIRST + index // (TRAIL_LAST - TRAIL_FIRST + 1)
        if page in PREFERRED_LEADS and lead in PREFERRED_LEADS[page][1]:
            lead_preferred.setdefault(unicode, bytes([lead, TRAIL_FIRST + index % (TRAIL_LAST - TRAIL_FIRST + 1)]))
    preferred = []
    for unicode, index in sorted(first.items()):
        data = chr(unicode).encode(codec)
        if page in PREFERRED_LEADS and data[0] in PREFERRED_LEADS[page][0] and unicode in lead_preferred:
            data = lead_preferred[unicode]
        if len(data) == 2:
            chosen = (data[0] - LEAD_FIRST) * (TRAIL_LAST - TRAIL_FIRST + 1) + data[1] - TRAIL_FIRST
            if chosen != index:
                preferred.append((unicode, data[0] << 8 | data[1]))
    return singles, pairs, preferred


def hex_rows(values, per_row=16):
    return "\n".join("    " + " ".join(f"0x{v:04X}," for v in values[i:i + per_row])
                     for i in range(0, len(values), per_row))


def main():
    out = ["// Written by tools/double_byte_tables/make_tables.py at build time; do not edit.",
           '#include "base/double_byte_tables.h"', "", "namespace {", ""]
    entries = []
    for page, codec, extra in PAGES:
        singles, pairs, preferred = page_tables(page, codec, extra)
        out.append(f"constexpr char16_t kSingles{page}[128] = {{\n{hex_rows(singles)}\n}};")
        out.append(f"constexpr char16_t kPairs{page}[kDoubleBytePairCount] = {{\n{hex_rows(pairs)}\n}};")
        rows = "\n".join(f"    {{0x{u:04X}, 0x{b:04X}}}," for u, b in preferred) or "    {0, 0},"
        out.append(f"constexpr TPreferredPair kPreferred{page}[] = {{\n{rows}\n}};")
        count = len(preferred)
        entries.append(f"    {{{page}, kSingles{page}, kPairs{page}, kPreferred{page}, {count}}},")
    out += ["", "constexpr TDoubleByteTable kTables[] = {", *entries, "};", "", "}  // namespace", "",
            "const TDoubleByteTable* DoubleByteTable(int codePage) {",
            "  for (const TDoubleByteTable& table : kTables)",
            "    if (table.CodePage == codePage) return &table;",
            "  return nullptr;", "}", ""]
    with open(sys.argv[1], "w", encoding="ascii") as target:
        target.write("\n".join(out))


if __name__ == "__main__":
    main()

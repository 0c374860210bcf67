#!/usr/bin/env python3
"""Adds up ctest's JUnit reports into the one closing line 'N passed, N failed[, N skipped]'.
Exits non-zero when a test failed or a report is missing."""
import sys
import xml.etree.ElementTree as ET

passed = failed = skipped = 0
missing = 0
for path in sys.argv[1:]:
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError):
        print(f"no test report: {path}", file=sys.stderr)
        missing += 1
        continue
    for case in root.iter("testcase"):
        status = case.get("status", "")
        if case.find("failure") is not None or case.find("error") is not None or status == "fail":
            failed += 1
        elif case.find("skipped") is not None or status in ("notrun", "disabled"):
            skipped += 1
        else:
            passed += 1

line = f"{passed} passed, {failed} failed"
if skipped:
    line += f", {skipped} skipped"
print(line)
sys.exit(1 if failed or missing else 0)

#!/usr/bin/env python3
"""Adds up the test reports into the one closing line 'N passed, N failed[, N skipped]'.

    count_results.py REPORT... [--programs CTEST_REPORT REPORT_DIR]...

Each REPORT is a ctest JUnit report whose cases are counted as they stand. With --programs, the
ctest report lists whole test programs (ctest runs each GoogleTest program once) and REPORT_DIR
holds each program's own GoogleTest report, NAME.xml, whose cases are counted instead; a test with
no report of its own (a check script) counts as one case, and a program that failed without a report
that shows a failure (it crashed or never started) counts as one failure. Exits non-zero when a test
failed or a report is missing."""
import argparse
import os
import xml.etree.ElementTree as ET


class Tally:
    def __init__(self):
        self.passed = self.failed = self.skipped = self.missing = 0

    def add_case(self, case):
        status = case.get("status", "")
        if case.find("failure") is not None or case.find("error") is not None or status == "fail":
            self.failed += 1
        elif (case.find("skipped") is not None or status in ("notrun", "disabled")
              or case.get("result") == "skipped"):
            self.skipped += 1
        else:
            self.passed += 1

    def add_report(self, path):
        root = self.parse(path)
        if root is None:
            return
        for case in root.iter("testcase"):
            self.add_case(case)

    def add_programs(self, ctest_report, report_dir):
        root = self.parse(ctest_report)
        if root is None:
            return
        for program in root.iter("testcase"):
            before = self.failed
            report = os.path.join(report_dir, program.get("name", "") + ".xml")
            if os.path.exists(report):
                self.add_report(report)
            else:
                self.add_case(program)
            program_failed = program.find("failure") is not None or program.get("status") == "fail"
            if program_failed and self.failed == before:
                print(f"{program.get('name')}: failed without a report of a failing case", flush=True)
                self.failed += 1

    def parse(self, path):
        try:
            return ET.parse(path).getroot()
        except (OSError, ET.ParseError):
            print(f"no test report: {path}")
            self.missing += 1
            return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("reports", nargs="*")
    parser.add_argument("--programs", nargs=2, action="append", default=[],
                        metavar=("CTEST_REPORT", "REPORT_DIR"))
    args = parser.parse_args()
    tally = Tally()
    for path in args.reports:
        tally.add_report(path)
    for ctest_report, report_dir in args.programs:
        tally.add_programs(ctest_report, report_dir)
    line = f"{tally.passed} passed, {tally.failed} failed"
    if tally.skipped:
        line += f", {tally.skipped} skipped"
    print(line)
    return 1 if tally.failed or tally.missing else 0


if __name__ == "__main__":
    raise SystemExit(main())

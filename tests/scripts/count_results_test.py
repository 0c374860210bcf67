#!/usr/bin/env python3
"""The closing line counts every case once, and no failed or vanished test program passes unseen."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "count_results.py")


def junit(cases):
    """A ctest JUnit report; `cases` maps a name to "passed", "failed" or "notrun"."""
    body = "".join(f'<testcase name="{name}" status="{status}">'
                   + ('<failure message="Failed"/>' if status == "failed" else "") + "</testcase>"
                   for name, status in cases.items())
    return f'<?xml version="1.0"?><testsuite>{body}</testsuite>'


def gtest(cases):
    """A GoogleTest report; `cases` maps a name to "ok", "fail" or "skipped"."""
    body = "".join(f'<testcase name="{name}" status="run" result="{"skipped" if r == "skipped" else "completed"}">'
                   + ('<failure message="x"/>' if r == "fail" else "") + "</testcase>"
                   for name, r in cases.items())
    return f'<?xml version="1.0"?><testsuites><testsuite name="S">{body}</testsuite></testsuites>'


class CountResultsTest(unittest.TestCase):
    def run_count(self, files, args):
        with tempfile.TemporaryDirectory() as folder:
            os.mkdir(os.path.join(folder, "reports"))
            for name, text in files.items():
                with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
                    out.write(text)
            result = subprocess.run([sys.executable, SCRIPT, *[a.format(d=folder) for a in args]],
                                    capture_output=True, text=True)
        return result.returncode, result.stdout.strip().splitlines()[-1]

    def test_cases(self):
        programs = ["{d}/native.xml", "--programs", "{d}/win.xml", "{d}/reports"]
        cases = [
            # (files, expected line, expected exit code)
            ({"native.xml": junit({"a": "passed", "b": "notrun"}),
              "win.xml": junit({"p": "passed"}),
              "reports/p.xml": gtest({"x": "ok", "y": "ok", "z": "skipped"})},
             "3 passed, 0 failed, 2 skipped", 0),
            # A failing case of a program counts once, not once more for the program.
            ({"native.xml": junit({}), "win.xml": junit({"p": "failed"}),
              "reports/p.xml": gtest({"x": "ok", "y": "fail"})},
             "1 passed, 1 failed", 1),
            # A program that crashed wrote no report, or one in which every case passed.
            ({"native.xml": junit({}), "win.xml": junit({"p": "failed", "q": "failed"}),
              "reports/q.xml": gtest({"x": "ok"})},
             "1 passed, 2 failed", 1),
            # A check script has no report of its own: it is one case, passed or failed.
            ({"native.xml": junit({}), "win.xml": junit({"tidy": "passed", "layers": "failed", "p": "passed"}),
              "reports/p.xml": gtest({"x": "ok", "y": "ok"})},
             "3 passed, 1 failed", 1),
            # A suite whose ctest report is missing fails the run.
            ({"win.xml": junit({})}, "0 passed, 0 failed", 1),
        ]
        for files, line, code in cases:
            with self.subTest(line=line, files=sorted(files)):
                self.assertEqual(self.run_count(files, programs), (code, line))


if __name__ == "__main__":
    unittest.main()

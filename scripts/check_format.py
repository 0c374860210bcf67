#!/usr/bin/env python3
"""Checks that every C++ file of the repository is formatted as .clang-format says.

    check_format.py [ROOT]

Prints the files clang-format would change (with the first lines it would change) and exits 1 when
there is any."""
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from check_layers import source_files

# clang-format is started once per batch of files; batches keep every processor busy.
BATCH = 40


def check(root, batch):
    result = subprocess.run(["clang-format", "--dry-run", "--Werror", *batch], cwd=root, capture_output=True,
                            text=True)
    return result.returncode, result.stderr


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    files = source_files(root)
    batches = [files[i:i + BATCH] for i in range(0, len(files), BATCH)]
    failed = False
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for code, report in pool.map(lambda batch: check(root, batch), batches):
            if code != 0:
                failed = True
                print(report.rstrip())
    if failed:
        print("clang-format would change the files above: run clang-format -i on them", file=sys.stderr)
        return 1
    print(f"{len(files)} files formatted as .clang-format says")
    return 0


if __name__ == "__main__":
    sys.exit(main())

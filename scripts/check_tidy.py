#!/usr/bin/env python3
"""Runs the repository's clang-tidy checks (.clang-tidy) on the sources a build tree compiles.

    check_tidy.py BUILD_DIR [--jobs N] [--all] [--source-dir DIR]

Reads BUILD_DIR/compile_commands.json and checks every source of the repository's libraries and
tools in it (with --all, the tests too), N files at a time (default: the number of processors).
Prints each finding and exits 1 when there is any."""
import argparse
import json
import os
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

DEFAULT_ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
# Test code and benchmarks are checked only with --all: the checks guard what ships, and the
# test programs' framework headers make them the slowest files to analyse.
TEST_FOLDERS = ("tests/", "bench/")
# The build trees compile with g++; clang does not know some of its warning options.
EXTRA_ARGS = ["--extra-arg=-Wno-unknown-warning-option"]


def sources(root, build_dir, include_tests):
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as database:
        entries = json.load(database)
    chosen = set()
    for entry in entries:
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        relative = os.path.relpath(path, root).replace(os.sep, "/")
        if relative.startswith("..") or relative.startswith("build/"):
            continue
        if not include_tests and relative.startswith(TEST_FOLDERS):
            continue
        chosen.add(path)
    return sorted(chosen)


def tidy(root, build_dir, path):
    result = subprocess.run(["clang-tidy", "-p", build_dir, "--quiet", "--warnings-as-errors=*", *EXTRA_ARGS,
                             path], capture_output=True, text=True, cwd=root)
    # clang-tidy counts the warnings it suppressed in system headers on stderr; findings go to stdout.
    return path, result.returncode, result.stdout.strip()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--all", action="store_true", help="check the tests and benchmarks too")
    parser.add_argument("--source-dir", default=DEFAULT_ROOT, help="the repository (default: this script's)")
    args = parser.parse_args()
    root = os.path.abspath(args.source_dir)
    build_dir = os.path.abspath(args.build_dir)
    files = sources(root, build_dir, args.all)
    if not files:
        print(f"no sources of the repository in {build_dir}/compile_commands.json", file=sys.stderr)
        return 1
    start = time.monotonic()
    failed = 0
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for path, code, output in pool.map(lambda path: tidy(root, build_dir, path), files):
            if code != 0:
                failed += 1
                print(output or f"{os.path.relpath(path, root)}: clang-tidy failed (exit code {code})")
    seconds = time.monotonic() - start
    print(f"clang-tidy: {len(files)} files, {failed} with findings, {seconds:.0f} s with {args.jobs} jobs")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Runs the repository's clang-tidy checks (.clang-tidy) on the sources a build tree compiles.

    check_tidy.py BUILD_DIR [--jobs N] [--all] [--source-dir DIR]

Reads BUILD_DIR/compile_commands.json and checks every source of the repository's libraries and
tools in it (with --all, the tests too), N units at a time (default: the processors it may run on).
A batch of sources the build compiles as one unit is checked as one unit too, with the findings of
each of its sources reported as if that source were checked alone. Prints each finding and exits 1
when there is any."""
import argparse
import json
import os
import re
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
# CMake writes each batch of a unity build as a source of #include lines, one per member source.
BATCH_NAME = re.compile(r"^unity_\d+_(c|cxx)\.(c|cxx)$")
BATCH_MEMBER = re.compile(r'^#include "(.+)"$', re.MULTILINE)
# A batch CMake writes names a few dozen sources at most; a larger file is not one of them.
BATCH_MAX_BYTES = 1 << 20
REGEX_SPECIALS = re.compile(r"([.^$*+?()\[\]{}|\\])")
CONFIG_HEADER_FILTER = re.compile(r"^HeaderFilterRegex:\s*'(.*)'\s*$", re.MULTILINE)


def members(path):
    """The sources a compiled file stands for: itself, or each source a batch includes."""
    if not BATCH_NAME.match(os.path.basename(path)):
        return [path]
    with open(path, encoding="utf-8") as batch:
        # Kept as written: clang-tidy's filters compare them with the names the compiler reads.
        return BATCH_MEMBER.findall(batch.read(BATCH_MAX_BYTES))


def units(root, build_dir, include_tests):
    """Each compiled file with the repository's sources it stands for, when it stands for any."""
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as database:
        entries = json.load(database)
    chosen = {}
    seen = set()
    for entry in entries:
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        wanted = []
        for source in members(path):
            relative = os.path.relpath(os.path.normpath(source), root).replace(os.sep, "/")
            if relative.startswith("..") or relative.startswith("build/") or relative in seen:
                continue
            if not include_tests and relative.startswith(TEST_FOLDERS):
                continue
            seen.add(relative)
            wanted.append(source)
        if wanted:
            chosen[path] = wanted
    return dict(sorted(chosen.items()))


def configured_header_filter(root):
    """The headers whose findings the repository's configuration reports, as its regex, or None."""
    with open(os.path.join(root, ".clang-tidy"), encoding="utf-8") as config:
        found = CONFIG_HEADER_FILTER.search(config.read())
    return found.group(1) if found else None


def batch_options(root, sources):
    """How a batch is checked like its members one by one. The batch file lies in the build tree, out
    of reach of the repository's configuration, which is named instead. Its findings are reported in
    its member sources and in the headers the configuration reports, as for a source checked alone:
    the line filter keeps out the batch file itself, whose #include lines name .cpp files (clang-tidy
    matches a line filter's names as endings of the file names, so ".h" stands for every header)."""
    members_filter = "^(" + "|".join(REGEX_SPECIALS.sub(r"\\\1", source) for source in sources) + ")$"
    headers = configured_header_filter(root)
    header_filter = members_filter if headers is None else f"{members_filter}|{headers}"
    line_filter = json.dumps([{"name": source} for source in sources] + [{"name": ".h"}])
    return [f"--config-file={os.path.join(root, '.clang-tidy')}", f"--header-filter={header_filter}",
            f"--line-filter={line_filter}"]


def tidy(root, build_dir, path, sources):
    filters = [] if sources == [path] else batch_options(root, sources)
    result = subprocess.run(["clang-tidy", "-p", build_dir, "--quiet", "--warnings-as-errors=*", *EXTRA_ARGS,
                             *filters, path], capture_output=True, text=True, cwd=root)
    # clang-tidy counts the warnings it suppressed in system headers on stderr; findings go to stdout.
    return path, result.returncode, result.stdout.strip()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    # The processors this process may run on, which a CPU set given to the whole run narrows.
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("--all", action="store_true", help="check the tests and benchmarks too")
    parser.add_argument("--source-dir", default=DEFAULT_ROOT, help="the repository (default: this script's)")
    args = parser.parse_args()
    root = os.path.abspath(args.source_dir)
    build_dir = os.path.abspath(args.build_dir)
    chosen = units(root, build_dir, args.all)
    if not chosen:
        print(f"no sources of the repository in {build_dir}/compile_commands.json", file=sys.stderr)
        return 1
    files = sum(len(sources) for sources in chosen.values())
    start = time.monotonic()
    failed = 0
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for path, code, output in pool.map(lambda unit: tidy(root, build_dir, *unit), chosen.items()):
            if code != 0:
                failed += 1
                print(output or f"{os.path.relpath(path, root)}: clang-tidy failed (exit code {code})")
    seconds = time.monotonic() - start
    print(f"clang-tidy: {files} files in {len(chosen)} units, {failed} units with findings, "
          f"{seconds:.0f} s with {args.jobs} jobs")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

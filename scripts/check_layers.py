#!/usr/bin/env python3
"""Checks every #include of the repository against the layers the code is built in.

    check_layers.py [ROOT]

Prints one line per offending include (file, line, the include and what that folder may include)
and exits 1 when there is any; exits 0 and prints a one-line summary otherwise."""
import os
import re
import subprocess
import sys

# The engines, lowest first. A rich-text layer builds on the rich-text layers below it; the other
# engines stand side by side and share only common/ and base/.
RICHTEXT_LAYERS = ["richtext/model", "richtext/layout", "richtext/editing", "richtext/formats",
                   "richtext/editor"]
ENGINES = ["spell", "reference"] + RICHTEXT_LAYERS

# Folders that bind engines standing side by side: each may use the engines it names (with the
# layers below them), and its Windows part their Windows parts.
BRIDGES = {"richtext/engine_bridge": ["richtext/editor", "spell", "reference"]}
# Folders whose code is a program or a tool: they may use every library.
PROGRAMS = ["apps", "tools"]
# Test code: tests (with fuzzers) and benchmarks; the only code that may include tests/support.
TEST_CODE = ["tests", "bench"]
TEST_SUPPORT = "tests/support"

# The one header for the platform's declarations, on the ground floor so that base's own platform
# sources need nothing above base. It and the class library include the platform's headers
# themselves; everything else takes them through this header.
WINDOWS_API = "base/win/windows_api.h"
WINDOWS_HEADER_FOLDERS = ["win", WINDOWS_API]
WINDOWS_HEADERS = set("""
windows.h windowsx.h commctrl.h commdlg.h shellapi.h shlobj.h shlwapi.h shobjidl.h shtypes.h richedit.h
richole.h tom.h textserv.h ole2.h olectl.h oleauto.h oleidl.h objbase.h objidl.h oaidl.h ocidl.h
unknwn.h wtypes.h mmsystem.h imm.h prsht.h uxtheme.h dwmapi.h htmlhelp.h psapi.h tlhelp32.h process.h
tchar.h exdisp.h mshtml.h servprov.h guiddef.h initguid.h rpc.h rpcndr.h dde.h ddeml.h dlgs.h cderr.h
lzexpand.h nb30.h usp10.h
""".split())
WINDOWS_HEADER_PATTERN = re.compile(r"^win[a-z0-9_]*\.h$")
# The C runtime's own calls (files, processes) live behind base's seams, one source per platform;
# tests and benchmarks that start processes use them directly.
PLATFORM_RUNTIME_FOLDERS = ["base/posix", "base/win"]
PLATFORM_RUNTIME_HEADERS = re.compile(r"^(unistd\.h|fcntl\.h|dirent\.h|pwd\.h|io\.h|direct\.h|share\.h|sys/.*)$")

THIRD_PARTY_TEST_HEADERS = re.compile(r"^(gtest|gmock|benchmark|fuzzer)/")
STANDARD_HEADERS = set("""
algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono cinttypes
climits clocale cmath codecvt compare complex concepts condition_variable coroutine csetjmp csignal
cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque exception execution
filesystem format forward_list fstream functional future initializer_list iomanip ios iosfwd iostream
istream iterator latch limits list locale map memory memory_resource mutex new numbers numeric optional
ostream queue random ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span
sstream stack stdexcept stop_token streambuf string string_view syncstream system_error thread tuple
type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector version
assert.h ctype.h errno.h float.h inttypes.h limits.h locale.h math.h setjmp.h signal.h stdarg.h stddef.h
stdint.h stdio.h stdlib.h string.h time.h uchar.h wchar.h wctype.h
""".split())

SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def under(path, folder):
    return path == folder or path.startswith(folder + "/")


def engine_of(folder):
    """The engine a folder belongs to and whether it is that engine's Windows part, or (None, False)."""
    for engine in sorted(ENGINES, key=len, reverse=True):
        if under(folder, engine + "/win"):
            return engine, True
        if under(folder, engine):
            return engine, False
    return None, False


def lower_engines(engine):
    if engine in RICHTEXT_LAYERS:
        return RICHTEXT_LAYERS[: RICHTEXT_LAYERS.index(engine)]
    return []


def allowed_folders(path):
    """The folders a file may include from, or None when it may include from any library."""
    if any(under(path, folder) for folder in PROGRAMS + TEST_CODE):
        return None
    if under(path, "base"):
        return ["base"]
    if under(path, "common/win"):
        return ["common/win", "common", "win", "base"]
    if under(path, "common"):
        return ["common", "base"]
    if under(path, "win"):
        return ["win", "base"]
    for bridge, engines in BRIDGES.items():
        if under(path, bridge):
            bound = [bridge] + [layer for engine in engines for layer in [engine] + lower_engines(engine)]
            if not under(path, bridge + "/win"):
                return bound + ["common", "base"]
            return [layer + "/win" for layer in bound] + bound + ["common/win", "common", "win", "base"]
    engine, windows = engine_of(path)
    if engine is None:
        return None
    portable = [engine] + lower_engines(engine) + ["common", "base"]
    if not windows:
        return portable
    return [engine + "/win" for engine in [engine] + lower_engines(engine)] + portable + ["common/win", "win"]


def folder_of_include(target):
    """The library folder an include names, for the matrix: the longest known folder it lies in."""
    candidates = ["base", "common/win", "common", "win", TEST_SUPPORT, "tests", "bench"] + PROGRAMS
    for engine in ENGINES + list(BRIDGES):
        candidates += [engine + "/win", engine]
    matches = [folder for folder in candidates if under(target, folder)]
    return max(matches, key=len) if matches else None


def is_windows_header(header):
    name = header.lower()
    return name in WINDOWS_HEADERS or bool(WINDOWS_HEADER_PATTERN.match(name))


def check_system_include(path, header):
    test_code = any(under(path, folder) for folder in TEST_CODE)
    if header in STANDARD_HEADERS:
        return None
    if THIRD_PARTY_TEST_HEADERS.match(header):
        return None if test_code else "test frameworks are for tests, fuzzers and benchmarks only"
    if is_windows_header(header):
        if any(under(path, folder) for folder in WINDOWS_HEADER_FOLDERS):
            return None
        return f'Windows headers come only through "{WINDOWS_API}"'
    if PLATFORM_RUNTIME_HEADERS.match(header):
        if test_code or any(under(path, folder) for folder in PLATFORM_RUNTIME_FOLDERS):
            return None
        return "the runtime's own calls live in base/posix/ and base/win/ (behind a seam of base/)"
    if test_code or any(under(path, folder) for folder in PROGRAMS):
        return None
    return "the libraries use the standard library only (other libraries are for programs, tests and benchmarks)"


def check_own_include(path, target):
    if under(target, "tests") and not any(under(path, folder) for folder in TEST_CODE):
        return f"{TEST_SUPPORT} may be included only by tests, fuzzers and benchmarks"
    if under(target, "tests") and not under(target, TEST_SUPPORT) and under(path, "bench"):
        return f"benchmarks share test helpers only through {TEST_SUPPORT}"
    allowed = allowed_folders(path)
    if allowed is None:
        return None
    folder = folder_of_include(target)
    if folder is None or folder in allowed:
        return None
    return f"{owner_folder(path)} may include only " + ", ".join(allowed)


def owner_folder(path):
    folder = folder_of_include(path)
    return folder if folder else os.path.dirname(path)


def resolve(root, path, name):
    """The repository path a quoted include names: from the root or beside the file; the name itself
    when neither exists."""
    for base in ["", os.path.dirname(path)]:
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate.replace(os.sep, "/")
    return name


def source_files(root):
    try:
        listed = subprocess.run(["git", "-C", root, "ls-files", "--cached", "--others", "--exclude-standard"],
                                check=True, capture_output=True, text=True).stdout.splitlines()
    except (OSError, subprocess.CalledProcessError):
        listed = [os.path.relpath(os.path.join(folder, name), root)
                  for folder, _, names in os.walk(root) for name in names]
    return sorted(path for path in listed
                  if path.endswith(SOURCE_SUFFIXES) and not under(path, "build")
                  and os.path.isfile(os.path.join(root, path)))


def violations(root, path, text):
    for number, line in enumerate(text.splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        kind, name = match.groups()
        if kind == "<":
            reason = check_system_include(path, name)
            shown = f"<{name}>"
        else:
            target = resolve(root, path, name)
            if not os.path.isfile(os.path.join(root, target)):
                reason = "names no file of the repository"
            else:
                reason = check_own_include(path, target)
            shown = f'"{name}"'
        if reason:
            yield f"{path}:{number}: includes {shown}: {reason}"


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    files = source_files(root)
    found = []
    for path in files:
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            found.extend(violations(root, path, source.read()))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) break the layers", file=sys.stderr)
        return 1
    print(f"includes of {len(files)} files keep to the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())

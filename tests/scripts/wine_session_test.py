#!/usr/bin/env python3
"""A Wine session brings up as many displays as the build shares out, each with a prefix of its own,
and a program that shows windows runs on the display ctest handed it. Xvfb, wineserver, wineboot and
wine are stand-ins here; the session and emulator scripts are the real ones."""
import json
import os
import stat
import subprocess
import tempfile
import unittest

SCRIPTS = os.path.join(os.path.dirname(__file__), "..", "..", "scripts")

FAKE_XVFB = """#!/usr/bin/env bash
echo $((100 + RANDOM % 30000))
exec sleep 60
"""
FAKE_WINESERVER = "#!/usr/bin/env bash\n"
# A new prefix gets its registry and a system library.
FAKE_WINEBOOT = """#!/usr/bin/env bash
if [ "${1:-}" = -i ]; then
  mkdir -p "$WINEPREFIX/drive_c/windows/system32"
  echo library >"$WINEPREFIX/drive_c/windows/system32/kernel32.dll"
  echo registry >"$WINEPREFIX/system.reg"
  echo registry >"$WINEPREFIX/user.reg"
fi
"""
# `wine reg add` writes the setting; `wine PROGRAM` notes where the program ran in PROGRAM.ran.
FAKE_WINE = """#!/usr/bin/env bash
if [ "$1" = reg ]; then echo '"Managed"="N"' >>"$WINEPREFIX/user.reg"; exit 0; fi
echo "$DISPLAY $WINEPREFIX" >"$1.ran"
"""
# Starts one program on each display named, all at once, as ctest does.
RUN_PROGRAMS = """#!/usr/bin/env bash
programs=()
for display in "$@"; do
  CTEST_RESOURCE_GROUP_COUNT=1 CTEST_RESOURCE_GROUP_0=display \\
    CTEST_RESOURCE_GROUP_0_DISPLAY="id:$display,slots:1" \\
    bash "$EMULATOR" "$PROGRAMS/program$display.exe" &
  programs+=($!)
done
status=0
for program in "${programs[@]}"; do wait "$program" || status=1; done
exit $status
"""


def write_program(path, text):
    with open(path, "w", encoding="utf-8") as program:
        program.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


class WineSessionTest(unittest.TestCase):
    def run_session(self, folder, shared_displays, used_displays):
        """Runs one program on each of `used_displays` in a session of a build that shares out
        `shared_displays`. Returns the exit code and, per display used, the (display, prefix) its
        program ran with."""
        tools = os.path.join(folder, "tools")
        build = os.path.join(folder, "build")
        os.makedirs(tools, exist_ok=True)
        os.makedirs(build, exist_ok=True)
        for name, text in (("Xvfb", FAKE_XVFB), ("wineserver", FAKE_WINESERVER), ("wineboot", FAKE_WINEBOOT),
                           ("wine", FAKE_WINE), ("run_programs", RUN_PROGRAMS)):
            write_program(os.path.join(tools, name), text)
        with open(os.path.join(build, "wine-displays.json"), "w", encoding="utf-8") as displays:
            json.dump({"version": {"major": 1, "minor": 0},
                       "local": [{"display": [{"id": str(n), "slots": 1} for n in range(shared_displays)]}]}, displays)
        env = dict(os.environ, PATH=tools + os.pathsep + os.environ["PATH"], PROGRAMS=build,
                   EMULATOR=os.path.join(SCRIPTS, "wine-emulator.sh"))
        env.pop("KESTO_WINE_SESSION", None)
        env.pop("KESTO_WINE_DISPLAYS", None)
        result = subprocess.run(["bash", os.path.join(SCRIPTS, "wine-session.sh"), build, "run_programs",
                                 *map(str, used_displays)], env=env, capture_output=True, text=True, timeout=60)
        ran = {}
        for display in used_displays:
            note = os.path.join(build, f"program{display}.exe.ran")
            if os.path.exists(note):
                with open(note, encoding="utf-8") as where:
                    ran[display] = tuple(where.read().split())
        return result.returncode, ran, result.stderr

    def test_programs_run_on_the_display_handed_to_them(self):
        cases = [
            # (displays the build shares out, displays programs were handed, expected exit code)
            (1, [0], 0),
            (3, [0, 1, 2], 0),
            (3, [2], 0),
            (2, [0, 2], 1),
        ]
        for shared, used, code in cases:
            with self.subTest(shared=shared, used=used), tempfile.TemporaryDirectory() as folder:
                result, ran, errors = self.run_session(folder, shared, used)
                self.assertEqual(result, code, errors)
                valid = [display for display in used if display < shared]
                self.assertEqual(sorted(ran), valid)
                self.assertEqual(len({display for display, _ in ran.values()}), len(valid))
                self.assertEqual(len({prefix for _, prefix in ran.values()}), len(valid))

    def test_copied_prefixes_share_libraries_but_not_the_registry(self):
        with tempfile.TemporaryDirectory() as folder:
            result, ran, errors = self.run_session(folder, 2, [1])
            self.assertEqual(result, 0, errors)
            prefix = ran[1][1]
            library = os.stat(os.path.join(prefix, "drive_c", "windows", "system32", "kernel32.dll"))
            self.assertEqual(library.st_nlink, 2)
            for hive in ("system.reg", "user.reg"):
                self.assertEqual(os.stat(os.path.join(prefix, hive)).st_nlink, 1, hive)
            with open(os.path.join(prefix, "user.reg"), encoding="utf-8") as hive:
                self.assertIn('"Managed"="N"', hive.read())


if __name__ == "__main__":
    unittest.main()

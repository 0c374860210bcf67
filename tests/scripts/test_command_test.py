#!/usr/bin/env python3
"""The test command runs the native and Windows suites side by side, the fuzz targets after both, and
fails the run on any failing suite or tree that did not build. Builds, ctest and the Wine session are
stand-ins here; the command's own script and the real counting of results run."""
import os
import shutil
import stat
import subprocess
import tempfile
import unittest

SCRIPTS = os.path.join(os.path.dirname(__file__), "..", "..", "scripts")
# Each suite's stand-in waits this long for the suite it should run beside.
BESIDE_SECONDS = 20

FAKE_BUILD = """#!/usr/bin/env bash
[ "$1" != "${FAKE_BROKEN_TREE:-}" ]
"""
FAKE_SESSION = """#!/usr/bin/env bash
shift
exec "$@"
"""
# ctest for one tree: one case, failed when the tree is named in FAKE_FAILING. The native and Windows
# suites each wait for the other to have started; the fuzz targets need both to have ended.
FAKE_CTEST = f"""#!/usr/bin/env bash
while [ $# -gt 0 ]; do
  case "$1" in
    --test-dir) tree=$(basename "$2"); shift ;;
    --output-junit) report=$2; shift ;;
  esac
  shift
done
marks=$KESTO_BUILD_ROOT/marks
mkdir -p "$marks"
touch "$marks/$tree.started"
result=passed
case "$tree" in
  native) other=win64 ;;
  win64) other=native ;;
  fuzz) [ -e "$marks/native.ended" ] && [ -e "$marks/win64.ended" ] || result=failed ;;
esac
if [ -n "${{other:-}}" ]; then
  for _ in $(seq {BESIDE_SECONDS * 10}); do [ -e "$marks/$other.started" ] && break; sleep 0.1; done
  [ -e "$marks/$other.started" ] || result=failed
fi
case " ${{FAKE_FAILING:-}} " in *" $tree "*) result=failed ;; esac
failure=
[ "$result" = failed ] && failure='<failure message="x"/>'
echo "<testsuite><testcase name=\\"$tree.case\\" status=\\"$result\\">$failure</testcase></testsuite>" >"$report"
touch "$marks/$tree.ended"
[ "$result" = passed ]
"""


def write_program(path, text):
    with open(path, "w", encoding="utf-8") as program:
        program.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


class TestCommandTest(unittest.TestCase):
    def run_command(self, environment):
        with tempfile.TemporaryDirectory() as folder:
            scripts = os.path.join(folder, "scripts")
            tools = os.path.join(folder, "tools")
            os.makedirs(scripts)
            os.makedirs(tools)
            for name in ("test.sh", "count_results.py"):
                shutil.copy(os.path.join(SCRIPTS, name), scripts)
            write_program(os.path.join(scripts, "setup.sh"), "#!/usr/bin/env bash\n")
            write_program(os.path.join(scripts, "build.sh"), FAKE_BUILD)
            write_program(os.path.join(scripts, "wine-session.sh"), FAKE_SESSION)
            write_program(os.path.join(tools, "ctest"), FAKE_CTEST)
            env = dict(os.environ, PATH=tools + os.pathsep + os.environ["PATH"],
                       KESTO_BUILD_ROOT=os.path.join(folder, "build"), **environment)
            result = subprocess.run(["bash", os.path.join(scripts, "test.sh")], env=env,
                                    capture_output=True, text=True, timeout=3 * BESIDE_SECONDS)
        lines = result.stdout.strip().splitlines()
        return result.returncode, lines[-1] if lines else ""

    def test_stages(self):
        cases = [
            # (environment, expected exit code, expected last line or None when no tests were counted)
            ({}, 0, "3 passed, 0 failed"),
            ({"FAKE_FAILING": "native"}, 1, "2 passed, 1 failed"),
            ({"FAKE_FAILING": "win64"}, 1, "2 passed, 1 failed"),
            ({"FAKE_FAILING": "fuzz"}, 1, "2 passed, 1 failed"),
            ({"FAKE_BROKEN_TREE": "fuzz"}, 1, None),
            ({"FAKE_BROKEN_TREE": "win64"}, 1, None),
        ]
        for environment, code, line in cases:
            with self.subTest(environment=environment):
                result, last = self.run_command(environment)
                self.assertNotEqual(result, 0) if code else self.assertEqual(result, 0, last)
                if line is None:
                    self.assertNotRegex(last, r"^\d+ passed")
                else:
                    self.assertEqual(last, line)


if __name__ == "__main__":
    unittest.main()

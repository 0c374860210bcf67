#include <gtest/gtest.h>

#include <string>

#include "base/win/windows_api.h"
#include "tests/support/win/run_program.h"
#include "tests/win/hosted/hosted_failures.h"

namespace {

std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  return folder.substr(0, folder.find_last_of("\\/") + 1);
}

// Runs the host program and answers its exit code (the failed checks), or -1 when it did not end.
int RunHost(const std::string& arguments) {
  const std::string folder = ProgramFolder();
  const std::string command = "\"" + folder + "hosted_host.exe\" " + arguments;
  PROCESS_INFORMATION process{};
  wintest::TStartOptions options;
  options.Folder = folder.c_str();
  if (wintest::StartProcess(command, process, options) != ERROR_SUCCESS) return -1;
  DWORD code = static_cast<DWORD>(-1);
  if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
    GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

// The library is freed by the thread that made its windows, timers and hooks, or by another thread
// while that one handles messages; the library's own entry point does nothing about either.
class HostedLibraryTest : public testing::TestWithParam<const char*> {};

TEST_P(HostedLibraryTest, HostWithDelphiStyleClassesLoadsShowsAndFreesTheLibraryAndKeepsRunning) {
  const int failures = RunHost(GetParam());
  ASSERT_NE(failures, -1) << "the host did not end";
  struct Check {
    HostedFailure bit;
    const char* what;
  };
  for (const Check& check :
       {Check{HostedGuestNotLoaded, "the library or its entries were not found"},
        Check{HostedDialogNotConfirmed, "the library's dialog did not end with OK"},
        Check{HostedClassLent, "a window of the library got the host's window procedure"},
        Check{HostedNotInUse, "live windows and timers did not keep the library in use"},
        Check{HostedWindowsLeft, "windows of the library outlived it"},
        Check{HostedClassLeft, "a window class of the library stayed registered"}})
    EXPECT_EQ(failures & check.bit, 0) << check.what;
  // Anything else is a crash in the host after the library went (a timer or hook left behind).
  EXPECT_EQ(failures & ~0x3F, 0) << "host exit code " << failures;
}

INSTANTIATE_TEST_SUITE_P(FreedBy, HostedLibraryTest, testing::Values("", "--free-from-another-thread"));

}  // namespace

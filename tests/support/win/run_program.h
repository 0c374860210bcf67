#pragma once

#include <string>

#include "base/win/windows_api.h"

namespace wintest {

// How StartProcess starts a program, beyond its command line: CreateProcessA's own arguments.
struct TStartOptions {
  const char* Application = nullptr;  // the program file, when the command line does not name it alone
  const char* Folder = nullptr;       // its current folder; null for the test's
  bool InheritHandles = false;
  STARTUPINFOA* Startup = nullptr;  // null for a plain start
};

// Starts a program as CreateProcessA does, and answers 0 or the system's error of its last try. Wine
// makes a new process in a new process of the host, which now and then dies in Wine's loader before
// the program's own code runs: the host's random address layout has put something where Wine maps
// the data it shares with every process ("failed to map the shared user data"), about one start in
// two thousand on a busy machine. CreateProcessA then fails with ERROR_INTERNAL_ERROR. Such a start
// is tried again, each failed try written to the test's output with its error. A program that did
// start and then failed is left to the caller; a file that is missing or no program is not tried
// again.
DWORD StartProcess(std::string commandLine, PROCESS_INFORMATION& process, const TStartOptions& options = {});

// Runs a command line of the Windows side, waits for it (a minute at most) and answers its exit
// code; WAIT_TIMEOUT when it did not end in time (it is ended then), the system's error when it did
// not start.
DWORD RunProgram(std::string commandLine);

// Runs the system's regsvr32 silently on `server`, a DLL in the test program's folder, with
// `options` before it ("" registers, "/u " unregisters), and answers its exit code (0 done).
DWORD RunRegsvr32(const std::string& options, const std::string& server);

// The full path of a file in the test program's folder.
std::string ProgramFolderFile(const std::string& name);

}  // namespace wintest

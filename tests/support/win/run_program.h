#pragma once

#include <string>

#include "win/windows_api.h"

namespace wintest {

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

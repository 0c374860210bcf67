#include "tests/support/win/run_program.h"

#include <cstdio>
#include <utility>

namespace wintest {

namespace {

constexpr DWORD ProgramMilliseconds = 60000;
constexpr int StartTries = 4;
constexpr DWORD StartRetryMilliseconds = 500;

// Errors that say the program is not there to start: trying again cannot help.
bool NothingToStart(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_BAD_EXE_FORMAT ||
         error == ERROR_DIRECTORY;
}

}  // namespace

DWORD StartProcess(std::string commandLine, PROCESS_INFORMATION& process, const TStartOptions& options) {
  STARTUPINFOA plain{};
  plain.cb = sizeof plain;
  STARTUPINFOA* startup = options.Startup != nullptr ? options.Startup : &plain;
  DWORD error = ERROR_SUCCESS;
  for (int attempt = 1; attempt <= StartTries; ++attempt) {
    // CreateProcessA may write into the command line; each try gets it as the caller gave it.
    std::string command = commandLine;
    process = {};
    if (CreateProcessA(options.Application, command.data(), nullptr, nullptr,
                       options.InheritHandles ? TRUE : FALSE, 0, nullptr, options.Folder, startup, &process))
      return ERROR_SUCCESS;
    error = GetLastError();
    std::fprintf(stderr, "StartProcess: %s did not start (error %lu, try %d of %d)\n",
                 options.Application != nullptr ? options.Application : commandLine.c_str(),
                 static_cast<unsigned long>(error), attempt, StartTries);
    if (NothingToStart(error)) break;
    Sleep(StartRetryMilliseconds);
  }
  return error;
}

DWORD RunProgram(std::string commandLine) {
  PROCESS_INFORMATION process{};
  if (const DWORD error = StartProcess(std::move(commandLine), process); error != ERROR_SUCCESS) return error;
  DWORD code = WAIT_TIMEOUT;
  if (WaitForSingleObject(process.hProcess, ProgramMilliseconds) == WAIT_OBJECT_0)
    GetExitCodeProcess(process.hProcess, &code);
  else
    TerminateProcess(process.hProcess, WAIT_TIMEOUT);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

DWORD RunRegsvr32(const std::string& options, const std::string& server) {
  return RunProgram("regsvr32.exe /s " + options + "\"" + ProgramFolderFile(server) + "\"");
}

std::string ProgramFolderFile(const std::string& name) {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  return folder.substr(0, folder.find_last_of("\\/") + 1) + name;
}

}  // namespace wintest

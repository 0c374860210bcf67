#include "apps/tray/single_instance.h"

#include "base/ansi_string.h"

namespace {

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether the process runs and its executable has the file name `name`.
bool ProcessRunsProgram(DWORD processId, const std::string& name) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (process == nullptr) return false;
  char path[MAX_PATH] = {};
  DWORD length = MAX_PATH;
  DWORD exitCode = 0;
  const bool runs = QueryFullProcessImageNameA(process, 0, path, &length) != 0 &&
                    GetExitCodeProcess(process, &exitCode) != 0 && exitCode == STILL_ACTIVE &&
                    SameText(FileNameOf(std::string(path, length)), name);
  CloseHandle(process);
  return runs;
}

// A mapping under the name that is smaller than the record cannot be mapped, so it is never read.
const TSingleInstanceRecord* MapRecord(HANDLE mapping, DWORD access) {
  return static_cast<const TSingleInstanceRecord*>(
      MapViewOfFile(mapping, access, 0, 0, sizeof(TSingleInstanceRecord)));
}

}  // namespace

TSingleInstance::TSingleInstance(std::string name) {
  Mapping_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                sizeof(TSingleInstanceRecord), name.c_str());
  // No mapping at all (the name is another kind of object): the program runs unguarded.
  if (Mapping_ == nullptr) return;
  // When the name is taken by something that is no running copy (a squatter, a stale or damaged record), this
  // copy runs all the same and leaves the record as it is.
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    ReadRunningCopy();
    return;
  }
  Claim();
}

TSingleInstance::~TSingleInstance() {
  if (Record_ != nullptr) UnmapViewOfFile(Record_);
  if (Mapping_ != nullptr) CloseHandle(Mapping_);
}

void TSingleInstance::ReadRunningCopy() {
  const TSingleInstanceRecord* record = MapRecord(Mapping_, FILE_MAP_READ);
  if (record == nullptr) return;
  const TSingleInstanceRecord copy = *record;
  UnmapViewOfFile(record);
  if (copy.RecordSize != sizeof(TSingleInstanceRecord) || copy.ProcessId == 0 ||
      copy.ProcessId == GetCurrentProcessId())
    return;
  if (!ProcessRunsProgram(copy.ProcessId, ExecutableFileName())) return;
  AlreadyRunning_ = true;
  RunningProcess_ = copy.ProcessId;
}

void TSingleInstance::Claim() {
  Record_ = static_cast<TSingleInstanceRecord*>(
      MapViewOfFile(Mapping_, FILE_MAP_WRITE, 0, 0, sizeof(TSingleInstanceRecord)));
  if (Record_ == nullptr) return;
  Record_->Module = reinterpret_cast<std::uintptr_t>(GetModuleHandleA(nullptr));
  Record_->MainWindow = 0;
  Record_->ProcessId = GetCurrentProcessId();
  Record_->RecordSize = sizeof(TSingleInstanceRecord);
}

void TSingleInstance::SetMainWindow(HWND window) {
  if (Record_ != nullptr) Record_->MainWindow = reinterpret_cast<std::uintptr_t>(window);
}

HWND TSingleInstance::PreviousWindow() const {
  if (!AlreadyRunning_) return nullptr;
  const DWORD start = GetTickCount();
  // Bounded by the wait: a first copy that never makes its window is given up on.
  for (;;) {
    const TSingleInstanceRecord* record = MapRecord(Mapping_, FILE_MAP_READ);
    if (record == nullptr) return nullptr;
    const auto window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(record->MainWindow));
    UnmapViewOfFile(record);
    DWORD owner = 0;
    if (window != nullptr && IsWindow(window) && GetWindowThreadProcessId(window, &owner) != 0 &&
        owner == RunningProcess_)
      return window;
    if (GetTickCount() - start >= WindowWaitMs) return nullptr;
    Sleep(50);
  }
}

std::string TSingleInstance::ExecutableFileName() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return FileNameOf(std::string(path, length));
}

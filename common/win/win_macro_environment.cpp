#include "common/win/win_macro_environment.h"

#include <vector>

#include "base/file_name.h"
#include "win/windows_shell_api.h"

namespace {

constexpr DWORD kShellPathBuffer = 261;
constexpr DWORD kLongestModulePath = 32768;

using TGetSpecialFolderPath = BOOL(WINAPI*)(HWND, LPSTR, int, BOOL);

// Keeps the system's "cannot find the file" boxes away while a library loads.
class TQuietErrorMode {
 public:
  TQuietErrorMode() : Saved_(SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX)) {}
  ~TQuietErrorMode() { SetErrorMode(Saved_); }
  TQuietErrorMode(const TQuietErrorMode&) = delete;
  TQuietErrorMode& operator=(const TQuietErrorMode&) = delete;

 private:
  UINT Saved_;
};

class TLibrary {
 public:
  explicit TLibrary(const char* name) {
    TQuietErrorMode quiet;
    Module_ = LoadLibraryA(name);
  }
  ~TLibrary() {
    if (Module_) FreeLibrary(Module_);
  }
  TLibrary(const TLibrary&) = delete;
  TLibrary& operator=(const TLibrary&) = delete;

  FARPROC Proc(const char* name) const { return Module_ ? GetProcAddress(Module_, name) : nullptr; }

 private:
  HMODULE Module_ = nullptr;
};

}  // namespace

std::string TWinMacroEnvironment::ProgramFileName() const {
  // The path may be longer than MAX_PATH: grow the buffer until the name fits.
  for (DWORD size = MAX_PATH; size <= kLongestModulePath; size *= 2) {
    std::string name(size, '\0');
    const DWORD length = GetModuleFileNameA(nullptr, name.data(), size);
    if (length == 0) return {};
    if (length < size) {
      name.resize(length);
      return name;
    }
  }
  return {};
}

bool TWinMacroEnvironment::UserName(std::string& Name) const {
  char buffer[UserNameBufferSize];
  DWORD size = UserNameBufferSize;
  if (!GetUserNameA(buffer, &size) || size == 0) return false;
  Name.assign(buffer, size - 1);  // size counts the terminating zero
  return true;
}

std::string TWinMacroEnvironment::SpecialFolder(int Folder) const {
  TLibrary shell("shell32.dll");
  auto proc =
      reinterpret_cast<TGetSpecialFolderPath>(reinterpret_cast<void*>(shell.Proc("SHGetSpecialFolderPathA")));
  if (!proc)
    proc = reinterpret_cast<TGetSpecialFolderPath>(
        reinterpret_cast<void*>(shell.Proc("SHGetSpecialFolderPath")));
  if (!proc) return {};
  char path[kShellPathBuffer] = {};
  if (!proc(nullptr, path, Folder, FALSE)) return {};
  path[kShellPathBuffer - 1] = 0;
  return ExcludeTrailingPathDelimiter(path);
}

bool TWinMacroEnvironment::ExpandEnvironment(std::string_view Text, std::string& Result) const {
  const std::string source(Text);
  // A result that does not fit is never used cut short: the expansion is made again with the
  // size the system reports, and refused when even that does not hold it.
  DWORD size = ExpandBufferSize;
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::vector<char> buffer(size);
    const DWORD needed = ExpandEnvironmentStringsA(source.c_str(), buffer.data(), size);
    if (needed == 0) return false;
    if (needed <= size) {
      Result.assign(buffer.data());
      return true;
    }
    size = needed;
  }
  return false;
}

const TWinMacroEnvironment& WinMacroEnvironment() {
  static const TWinMacroEnvironment environment;
  return environment;
}

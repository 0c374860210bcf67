#include "win/code_module.h"

#include <cstdio>
#include <set>

#include "win/module_release.h"
#include "win/os_error.h"

namespace {

// Any address inside this module identifies it.
const char ModuleMarker = 0;

std::set<std::string>& RegisteredClasses() {
  // Kept for the whole run: classes are unregistered after ordinary statics may be gone.
  static auto* names = new std::set<std::string>();
  return *names;
}

// A DLL built on the library releases what it made when a host frees it, whatever its own DllMain
// does: the loader calls the image's callbacks before the entry point.
void NTAPI ReleaseAtDetach(PVOID, DWORD reason, PVOID reserved) {
  if (reason == DLL_PROCESS_DETACH && reserved == nullptr && CodeIsHosted()) ReleaseCodeModule();
}

}  // namespace

// The loader's callback list of the image, which the runtime's .CRT$XLA and .CRT$XLZ entries bound.
extern "C" {
__attribute__((section(".CRT$XLY"), used)) PIMAGE_TLS_CALLBACK KestoReleaseAtDetach = &ReleaseAtDetach;
}

HINSTANCE CodeModule() {
  static const HINSTANCE module = [] {
    HMODULE found = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       &ModuleMarker, &found);
    return found != nullptr ? found : GetModuleHandleA(nullptr);
  }();
  return module;
}

bool CodeIsHosted() {
  return CodeModule() != GetModuleHandleA(nullptr);
}

std::string CodeModuleFileName() {
  std::string path(MAX_PATH, '\0');
  // A path longer than the buffer comes back cut; grow until it fits (bounded by the system limit).
  for (DWORD capacity = MAX_PATH; capacity <= 32768; capacity *= 2) {
    path.resize(capacity);
    const DWORD length = GetModuleFileNameA(CodeModule(), path.data(), capacity);
    if (length == 0) RaiseLastOSError("GetModuleFileName");
    if (length < capacity) {
      path.resize(length);
      return path;
    }
  }
  RaiseLastOSError("GetModuleFileName");
}

std::string OwnWindowClassName(std::string_view name) {
  if (!CodeIsHosted()) return std::string(name);
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%llx",
                static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(CodeModule())));
  return std::string(name) + suffix;
}

std::string RegisterOwnWindowClass(std::string_view className, WNDPROC procedure, UINT style) {
  std::string name = OwnWindowClassName(className);
  WNDCLASSA existing{};
  if (GetClassInfoA(CodeModule(), name.c_str(), &existing)) return name;
  WNDCLASSA windowClass{};
  windowClass.style = style;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = CodeModule();
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
  windowClass.lpszClassName = name.c_str();
  if (!RegisterClassA(&windowClass)) RaiseLastOSError("RegisterClass " + name);
  RegisteredClasses().insert(name);
  return name;
}

void UnregisterOwnWindowClasses() {
  for (const std::string& name : RegisteredClasses()) UnregisterClassA(name.c_str(), CodeModule());
  RegisteredClasses().clear();
}

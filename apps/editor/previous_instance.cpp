#include "apps/editor/previous_instance.h"

#include <cstring>

#include "apps/editor/editor_messages.h"
#include "base/exception.h"

namespace {

// A copy that does not answer the search within this time is passed over.
constexpr UINT SearchTimeoutMs = 2000;
// Opening a large document takes the other copy a while; a copy that takes longer is left to
// finish on its own while this start ends.
constexpr UINT HandOverTimeoutMs = 60000;
// No path is longer than the longest the system takes (32767 characters).
constexpr DWORD MaxHandedOverBytes = 32767;
// An atom's name is at most 255 characters; the buffer is a path's.
constexpr int AtomNameBuffer = 260;

bool HasEditorClass(HWND window) {
  char name[256] = {};
  if (GetClassNameA(window, name, sizeof name) == 0) return false;
  return lstrcmpiA(name, EditorWindowClass) == 0;
}

BOOL CALLBACK VisitTopLevel(HWND window, LPARAM found) {
  if (!HasEditorClass(window)) return TRUE;
  DWORD_PTR answer = 0;
  const LRESULT sent =
      SendMessageTimeoutA(window, FindInstanceMessage(), 0, 0, SMTO_ABORTIFHUNG, SearchTimeoutMs, &answer);
  if (sent == 0 || static_cast<LRESULT>(answer) != EditorMessages::InstanceReply) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

std::string FullPath(const std::string& path) {
  const DWORD needed = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::string full(needed, '\0');
  const DWORD length = GetFullPathNameA(path.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return path;
  full.resize(length);
  return full;
}

}  // namespace

UINT FindInstanceMessage() {
  static const UINT message = [] {
    const UINT registered = RegisterWindowMessageA(EditorMessages::FindInstanceName);
    if (registered == 0) throw Exception("Initialization failed");
    return registered;
  }();
  return message;
}

HWND FindPreviousInstance() {
  HWND found = nullptr;
  EnumWindows(&VisitTopLevel, reinterpret_cast<LPARAM>(&found));
  return found;
}

void HandOverToPreviousInstance(HWND window, const std::string& document) {
  PostMessageA(window, EditorMessages::RestoreInstance, 0, 0);
  if (document.empty()) return;
  std::string path = FullPath(document);
  COPYDATASTRUCT data{};
  data.dwData = EditorMessages::OpenCopyDataTag;
  data.cbData = static_cast<DWORD>(path.size());
  data.lpData = path.data();
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG,
                      HandOverTimeoutMs, &answer);
}

std::string HandedOverPath(const COPYDATASTRUCT* data) {
  if (data == nullptr || data->dwData != EditorMessages::OpenCopyDataTag || data->lpData == nullptr ||
      data->cbData == 0 || data->cbData > MaxHandedOverBytes)
    return {};
  const auto* bytes = static_cast<const char*>(data->lpData);
  return std::string(bytes, strnlen(bytes, data->cbData));
}

std::string HandedOverAtom(WPARAM atom) {
  char name[AtomNameBuffer] = {};
  const UINT length = GlobalGetAtomNameA(static_cast<ATOM>(atom), name, AtomNameBuffer);
  return std::string(name, length);
}

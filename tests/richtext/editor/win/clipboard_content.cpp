#include "tests/richtext/editor/win/clipboard_content.h"

#include <cstring>
#include <fstream>

#include "base/platform_services.h"
#include "richtext/formats/wpo_image.h"
#include "richtext/model/win/object_clipboard.h"
#include "richtext/model/wp_object.h"
#include "tests/support/win/win_test_support.h"
#include "win/clipboard.h"
#include "win/windows_shell_api.h"

namespace cliptest {

void RegisterPictureObjects() {
  RegisterObjectClasses();
  RegisterEmbeddedObjectClasses();
}

UINT RtfFormat() {
  return TClipboard::RegisterFormat("Rich Text Format");
}

UINT ObjectFormat() {
  return TClipboard::RegisterFormat(kObjectClipboardFormatName);
}

void PutOnClipboard(std::initializer_list<std::pair<UINT, std::string>> blocks) {
  Clipboard().Open();
  Clipboard().Clear();
  for (const auto& [format, bytes] : blocks) Clipboard().SetAsBytes(format, bytes);
  Clipboard().Close();
}

std::string Text(const std::string& text) {
  return text + '\0';
}

void PutBitmapOnClipboard(int width, int height) {
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  Clipboard().Open();
  Clipboard().Clear();
  Clipboard().SetAsHandle(CF_BITMAP, bitmap);
  Clipboard().Close();
}

void PressWithCtrl(WORD key) {
  const TKeyStateOverride held([](int vk) { return vk == VK_CONTROL || vk == VK_LCONTROL; });
  BYTE saved[256];
  GetKeyboardState(saved);
  BYTE state[256];
  std::memcpy(state, saved, sizeof state);
  state[VK_CONTROL] = state[VK_LCONTROL] = 0x80;
  state[VK_SHIFT] = state[VK_LSHIFT] = state[VK_MENU] = state[VK_LMENU] = 0;
  SetKeyboardState(state);
  HWND target = GetFocus();
  const LPARAM flags = 1 | (static_cast<LPARAM>(MapVirtualKeyA(key, 0)) << 16);
  PostMessageA(target, WM_KEYDOWN, key, flags);
  PostMessageA(target, WM_KEYUP, key, flags | (1u << 30) | (1u << 31));
  wintest::Pump();
  SetKeyboardState(saved);
}

void DropFile(HWND window, const std::string& fileName, POINT point) {
  // The name list ends with an empty name.
  const std::size_t size = sizeof(DROPFILES) + fileName.size() + 2;
  HGLOBAL memory = GlobalAlloc(GHND, size);
  auto* block = static_cast<char*>(GlobalLock(memory));
  auto* header = reinterpret_cast<DROPFILES*>(block);
  header->pFiles = sizeof(DROPFILES);
  header->pt = point;
  header->fNC = FALSE;
  header->fWide = FALSE;
  std::memcpy(block + sizeof(DROPFILES), fileName.data(), fileName.size());
  GlobalUnlock(memory);
  SendMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
}

TDropFolder::TDropFolder() {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  Path_ = std::string(temp) + "kesto_drop_" + std::to_string(GetCurrentProcessId()) + "\\";
  CreateDirectoryA(Path_.c_str(), nullptr);
}

TDropFolder::~TDropFolder() {
  for (const std::string& file : Files_) DeleteFileA(file.c_str());
  RemoveDirectoryA(Path_.c_str());
}

std::string TDropFolder::Write(const std::string& name, const std::string& bytes) {
  const std::string file = Name(name);
  std::ofstream(file, std::ios::binary) << bytes;
  Files_.push_back(file);
  return file;
}

}  // namespace cliptest

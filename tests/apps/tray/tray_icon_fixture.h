#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "apps/tray/sys_tray_icon95.h"
#include "apps/tray/sys_tray_icon_msg_window.h"
#include "tests/support/win/win_test_support.h"
#include "win/form.h"

// A tray icon on a form, with the test's clock and timers, whose shell calls are recorded instead
// of reaching the notification area.
class TrayIconTest : public testing::Test {
 protected:
  struct TShellCall {
    DWORD Message;
    NOTIFYICONDATAA Record;
  };

  void SetUp() override {
    Form = std::make_unique<TForm>(nullptr);
    Icon = new TSysTrayIcon95(Form.get());
    Icon->TimerManager().Clock = [this] { return Timers.Now(); };
    Icon->ShellNotify = [this](DWORD message, NOTIFYICONDATAA& record) {
      Calls.push_back({message, record});
      return true;
    };
  }

  // The shell reports a mouse message on the icon.
  void Shell(UINT mouseMessage) {
    PostMessageA(Icon->MsgWindow().Handle(), TSysTrayIcon95::CallbackMessage, TSysTrayIcon95::IconId,
                 mouseMessage);
    wintest::Pump();
  }

  void Advance(std::uint64_t ms) {
    Timers.Advance(ms);
    wintest::Pump();
  }

  // Declared before the form, so the icon's last shell call (when the form frees it) still finds
  // the timers and the record list.
  wintest::TFakeTimers Timers;
  std::vector<TShellCall> Calls;
  std::unique_ptr<TForm> Form;
  TSysTrayIcon95* Icon = nullptr;
};

// Writes a 16 x 16 icon file of one colour, so tests can tell which frame the icon shows.
inline void WriteIconFile(const std::string& path, COLORREF colour) {
  constexpr int kSide = 16;
  std::vector<std::uint8_t> bytes;
  auto put16 = [&](unsigned v) {
    bytes.push_back(static_cast<std::uint8_t>(v));
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto put32 = [&](unsigned v) {
    put16(v & 0xFFFF);
    put16(v >> 16);
  };
  const unsigned imageSize = 40 + kSide * kSide * 4 + kSide * 4;
  put16(0), put16(1), put16(1);  // icon directory, one image
  bytes.push_back(kSide), bytes.push_back(kSide), bytes.push_back(0), bytes.push_back(0);
  put16(1), put16(32), put32(imageSize), put32(22);                // its entry
  put32(40), put32(kSide), put32(kSide * 2), put16(1), put16(32);  // bitmap header
  for (int i = 0; i < 6; ++i) put32(0);
  for (int i = 0; i < kSide * kSide; ++i) {
    bytes.push_back(GetBValue(colour)), bytes.push_back(GetGValue(colour)),
        bytes.push_back(GetRValue(colour));
    bytes.push_back(0xFF);
  }
  for (int i = 0; i < kSide * 4; ++i) bytes.push_back(0);  // mask: all shown
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The colour in the middle of an icon's image.
inline COLORREF IconColour(HICON icon) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
  HGDIOBJ old = SelectObject(dc, bitmap);
  DrawIconEx(dc, 0, 0, icon, 16, 16, 0, nullptr, DI_NORMAL);
  const COLORREF colour = GetPixel(dc, 8, 8);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return colour;
}

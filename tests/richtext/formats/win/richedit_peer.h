#pragma once

// Wine's RichEdit as a peer: a RichEdit control that RTF is streamed into, and what it makes of
// each character and paragraph, described as format_description describes our documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/win/windows_api.h"
#include "tests/richtext/formats/format_description.h"

class RichEditPeer : public ::testing::Test {
 protected:
  void SetUp() override {
    library_ = LoadLibraryA("riched20.dll");
    ASSERT_NE(library_, nullptr);
    window_ = CreateWindowExA(0, "RichEdit20A", "", WS_POPUP | ES_MULTILINE, 0, 0, 600, 400, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    if (window_ != nullptr) DestroyWindow(window_);
    if (library_ != nullptr) FreeLibrary(library_);
  }

  void StreamIn(const std::string& rtf) {
    TSource source{&rtf, 0};
    EDITSTREAM stream{};
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
    stream.pfnCallback = ReadSource;
    SendMessageA(window_, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
  }

  // The whole text, paragraph marks as '\r'.
  std::string TheirText() {
    GETTEXTLENGTHEX length{GTL_NUMCHARS | GTL_PRECISE, CP_ACP};
    const auto count =
        static_cast<LONG>(SendMessageA(window_, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
    std::string text(static_cast<std::size_t>(count) + 1, '\0');
    TEXTRANGEA range{{0, count}, text.data()};
    text.resize(static_cast<std::size_t>(
        SendMessageA(window_, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range))));
    return text;
  }

  // The character's formats; `effects` receives its effect bits.
  std::string TheirCharFormat(LONG at, DWORD* effects = nullptr) {
    Select(at, at + 1);
    CHARFORMAT2A format{};
    format.cbSize = sizeof(format);
    SendMessageA(window_, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    if (effects != nullptr) *effects = format.dwEffects;
    const COLORREF color = (format.dwEffects & CFE_AUTOCOLOR) ? 0 : format.crTextColor;
    return format_description::CharFormat(format.dwEffects & CFE_BOLD, format.dwEffects & CFE_ITALIC,
                                          format.dwEffects & CFE_UNDERLINE, format.szFaceName,
                                          static_cast<int>(format.yHeight / 20), GetRValue(color),
                                          GetGValue(color), GetBValue(color));
  }

  std::string TheirParFormat(LONG at) {
    Select(at, at);
    PARAFORMAT2 format{};
    format.cbSize = sizeof(format);
    SendMessageA(window_, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
    static const char* const kAlign[] = {"?", "left", "right", "centre", "justified"};
    return format_description::ParFormat(kAlign[format.wAlignment <= 4 ? format.wAlignment : 0],
                                         format.dxStartIndent, format.dxOffset, format.dxRightIndent);
  }

 private:
  struct TSource {
    const std::string* Text;
    std::size_t Pos;
  };

  static DWORD CALLBACK ReadSource(DWORD_PTR cookie, LPBYTE buffer, LONG count, LONG* done) {
    auto* source = reinterpret_cast<TSource*>(cookie);
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(count), source->Text->size() - source->Pos);
    std::copy_n(source->Text->data() + source->Pos, n, buffer);
    source->Pos += n;
    *done = static_cast<LONG>(n);
    return 0;
  }

  void Select(LONG from, LONG to) {
    CHARRANGE range{from, to};
    SendMessageA(window_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  }

  HMODULE library_ = nullptr;
  HWND window_ = nullptr;
};

#pragma once

#include <string>
#include <vector>

#include "base/win/windows_api.h"
#include "richtext/model/paragraph.h"
#include "richtext/model/wprtf_text.h"
#include "tests/support/win/win_test_support.h"

// What a document's layout gives the painter: every line's characters with the widths they are drawn
// at, paragraph by paragraph. Two layouts of one text at one zoom and on one canvas read the same.
inline std::string LineWidthsOf(const TWPRTFText& doc) {
  std::string layout;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      layout.append(line->Text.get(), line->Length).append(" [");
      for (int i = 0; i < line->Length; ++i) layout += std::to_string(line->Attrs[i].Width) + " ";
      layout += "]\n";
    }
    layout += "/\n";
  }
  return layout;
}

// Which columns of a window the first line of text inks: the rows from the first that shows dark
// pixels to the next without any.
inline std::vector<bool> FirstInkedLine(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  HDC dc = wintest::PixelDC(window);
  std::vector<bool> columns(static_cast<std::size_t>(client.right), false);
  bool inLine = false;
  for (int y = 0; y < client.bottom; ++y) {
    bool inked = false;
    for (int x = 0; x < client.right; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) >= 3 * 100) continue;
      inked = true;
      columns[static_cast<std::size_t>(x)] = true;
    }
    if (inLine && !inked) break;
    inLine = inLine || inked;
  }
  ReleaseDC(window, dc);
  return columns;
}

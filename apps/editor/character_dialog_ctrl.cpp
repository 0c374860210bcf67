#include "apps/editor/character_dialog_ctrl.h"

#include <algorithm>
#include <cstdio>

#include "base/ansi_string.h"

namespace {

// The screen's own spelling of a font name, compared as the system compares them.
const std::string* FindFont(const std::vector<std::string>& fonts, const std::string& name) {
  const auto found = std::find_if(fonts.begin(), fonts.end(),
                                  [&name](const std::string& font) { return SameText(font, name); });
  return found == fonts.end() ? nullptr : &*found;
}

std::string Formatted(const char* format, int code) {
  char text[40] = {};
  std::snprintf(text, sizeof text, format, code);
  return text;
}

}  // namespace

TCharacterDialogCtrl::TCharacterDialogCtrl(TCharacterDialogForm& form) : Form_(form) {}

int TCharacterDialogCtrl::CodeAt(int column, int row) {
  return FirstCode + Columns * row + column;
}

std::string TCharacterDialogCtrl::InsertableText(const std::string& collected) {
  std::string text;
  for (char c : collected) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= FirstCode && code != OmittedCode) text += c;
  }
  return text;
}

void TCharacterDialogCtrl::Fill(const std::string& fontName, const std::vector<std::string>& screenFonts) {
  for (int row = 0; row < Rows; ++row) {
    for (int column = 0; column < Columns; ++column) {
      const int code = CodeAt(column, row);
      Form_.SetCell(column, row,
                    code == OmittedCode ? std::string() : std::string(1, static_cast<char>(code)));
    }
  }
  if (const std::string* font = FindFont(screenFonts, fontName)) Form_.UseFont(*font);
}

void TCharacterDialogCtrl::CellSelected(int column, int row) {
  if (column < 0 || column >= Columns || row < 0 || row >= Rows) return;
  Code_ = CodeAt(column, row);
  Form_.SetKeystroke(Formatted("Alt+%04d", Code_));
  Form_.SetCode(Formatted("  ASCII: %03d", Code_));
}

void TCharacterDialogCtrl::SelectCurrent() {
  if (Code_ == OmittedCode) return;
  Form_.SetSelectedCharacters(Form_.SelectedCharacters() + static_cast<char>(Code_));
}

std::optional<std::string> TCharacterDialogCtrl::Run(const std::string& fontName,
                                                     const std::vector<std::string>& screenFonts) {
  Fill(fontName, screenFonts);
  std::optional<std::string> inserted;
  if (Form_.ShowModalDialog()) {
    std::string text = InsertableText(Form_.SelectedCharacters());
    if (!text.empty()) inserted = std::move(text);
  }
  Form_.Release();
  return inserted;
}

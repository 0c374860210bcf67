// The status bar of the main window: the caret's line, column and position in the active page, the
// typing mode, the lock keys and the hint of the control under the mouse.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "apps/editor/editor_class.h"
#include "apps/editor/frm_kesto_editor.h"
#include "base/format_float.h"
#include "win/application.h"
#include "win/canvas.h"
#include "win/lang/lang_translator.h"
#include "win/screen_measure.h"
#include "win/status_bar.h"

namespace {

enum TStatusPanelIndex { spLine, spColumn, spPosition, spTypingMode, spCapsLock, spNumLock, spHint };

// The words of the caret's panels in the dispatcher's languages: English, Danish, Dutch, French,
// German, Italian, Brazilian Portuguese, Portuguese, Spanish, Swedish (code page 1252). "Pos" and the
// lock keys' names read the same in all of them.
using TStatusWordings = std::array<const char*, 10>;
constexpr TStatusWordings StatusWordings[] = {
    // Line
    {"Ln", "Lin", "Rg", "Li", "Ze", "Ri", "Lin", "Lin", "L\xEDn", "Rad"},
    // Column
    {"Col", "Kol", "Kol", "Col", "Sp", "Col", "Col", "Col", "Col", "Kol"},
    // Insert
    {"Ins", "Ind", "Inv", "Ins", "Einfg", "Ins", "Ins", "Ins", "Ins", "Inf"},
    // Overtype
    {"Ovr", "Ovs", "Ovr", "Rfp",
     "\xDC"
     "b",
     "Sovr", "Sob", "Sob", "Sob", "\xD6vr"},
};
enum TStatusWord { swLine, swColumn, swInsert, swOvertype };

// The widest number each caret panel shows: a document of a thousand pages and more runs to them.
const char* const WidestNumbers[] = {"999,999", "99,999", "99,999,999"};
// The room around a panel's text: the panel's sunken edges and the bar's own margin.
constexpr int PanelTextRoom = 12;
constexpr int MinPanelWidth = 45;
constexpr char PositionWord[] = "Pos";
constexpr char CapsLockWord[] = "Cap";
constexpr char NumLockWord[] = "Num";

// The widest text of a panel in any language, measured on the canvas.
int WidestText(TCanvas& canvas, std::size_t panel) {
  const auto widestOf = [&canvas](auto&& texts) {
    int widest = 0;
    for (const std::string& text : texts) widest = std::max(widest, canvas.TextWidth(text));
    return widest;
  };
  const auto numbered = [](const TStatusWordings& words, const char* number) {
    std::vector<std::string> texts;
    for (const char* word : words) texts.push_back(std::string(word) + " " + number);
    return texts;
  };
  switch (panel) {
    case spLine:
      return widestOf(numbered(StatusWordings[swLine], WidestNumbers[spLine]));
    case spColumn:
      return widestOf(numbered(StatusWordings[swColumn], WidestNumbers[spColumn]));
    case spPosition:
      return widestOf(std::vector<std::string>{std::string(PositionWord) + " " + WidestNumbers[spPosition]});
    case spTypingMode: {
      std::vector<std::string> modes(StatusWordings[swInsert].begin(), StatusWordings[swInsert].end());
      modes.insert(modes.end(), StatusWordings[swOvertype].begin(), StatusWordings[swOvertype].end());
      return widestOf(modes);
    }
    case spCapsLock:
      return widestOf(std::vector<std::string>{CapsLockWord});
    case spNumLock:
      return widestOf(std::vector<std::string>{NumLockWord});
    default:
      // The hint panel takes the rest of the bar.
      return 0;
  }
}

}  // namespace

void TfrmKestoEditor::CreateStatusPanels() {
  TScreenMeasure measure;
  measure.Canvas().Font = StatusBar->Font();
  for (std::size_t panel = spLine; panel <= spHint; ++panel)
    StatusBar->Panels().Add().SetWidth(
        std::max(MinPanelWidth, WidestText(measure.Canvas(), panel) + PanelTextRoom));
  for (std::size_t word = 0; word < StatusWords_.size(); ++word) StatusWords_[word] = StatusWordings[word][0];
  Application.OnHint = [this](TObject*) { StatusBar->Panels()[spHint].SetText(Application.Hint()); };
  UpdateLockKeyPanels();
}

void TfrmKestoEditor::UpdateCaretPanels() {
  TStatusPanels& panels = StatusBar->Panels();
  if (PageCount() == 0 || ActivePageIndex() < 0) {
    for (int panel : {spLine, spColumn, spPosition}) panels[panel].SetText("");
    return;
  }
  TEditorClass& editor = *ActiveEditor();
  panels[spLine].SetText(StatusWords_[swLine] + " " + FormatFloat("0,", editor.GetCaretLine() + 1));
  panels[spColumn].SetText(StatusWords_[swColumn] + " " + FormatFloat("0,", editor.GetCaretPosInLine() + 1));
  panels[spPosition].SetText(std::string(PositionWord) + " " +
                             FormatFloat("0,", editor.GetCaretPosition() + 1));
  panels[spTypingMode].SetText(StatusWords_[editor.Inserting() ? swInsert : swOvertype]);
}

void TfrmKestoEditor::UpdateLockKeyPanels() {
  // Both keys in one question to the window system: this runs on every key.
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  StatusBar->Panels()[spCapsLock].SetText((keys[VK_CAPITAL] & 1) != 0 ? CapsLockWord : "");
  StatusBar->Panels()[spNumLock].SetText((keys[VK_NUMLOCK] & 1) != 0 ? NumLockWord : "");
}

void TfrmKestoEditor::TranslateStatusBar() {
  for (std::size_t word = 0; word < StatusWords_.size(); ++word) {
    const TStatusWordings& wordings = StatusWordings[word];
    siLangKestoEdit->AddText(this, {wordings.begin(), wordings.end()}, [this, word](const std::string& text) {
      StatusWords_[word] = text;
      UpdateCaretPanels();
    });
  }
}

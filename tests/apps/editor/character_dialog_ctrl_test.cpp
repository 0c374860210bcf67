#include "apps/editor/character_dialog_ctrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Keeps what the controller shows; the user's actions are the controller's calls.
class TScriptedCharacterForm : public TCharacterDialogForm {
 public:
  void SetCell(int column, int row, const std::string& text) override { Cells[{column, row}] = text; }
  void UseFont(const std::string& name) override { Font = name; }
  void SetKeystroke(const std::string& keys) override { Keystroke = keys; }
  void SetCode(const std::string& caption) override { Code = caption; }
  std::string SelectedCharacters() const override { return Selected; }
  void SetSelectedCharacters(const std::string& text) override { Selected = text; }
  bool ShowModalDialog() override {
    if (OnShow) OnShow();
    return Insert;
  }
  void Release() override { Released = true; }

  std::map<std::pair<int, int>, std::string> Cells;
  std::string Font = "(design font)";
  std::string Keystroke;
  std::string Code;
  std::string Selected;
  std::function<void()> OnShow;
  bool Insert = true;
  bool Released = false;
};

const std::vector<std::string> kScreenFonts = {"Arial", "Courier New", "Times New Roman"};

TEST(CharacterDialogCtrl, TheGridHoldsTheCodes32To255InOrderWithoutDelete) {
  TScriptedCharacterForm form;
  TCharacterDialogCtrl(form).Fill("Arial", kScreenFonts);
  ASSERT_EQ(form.Cells.size(), 224u);
  for (const auto& [cell, text] : form.Cells) {
    const int code = 32 + 32 * cell.second + cell.first;
    if (code == 127) {
      EXPECT_EQ(text, "") << "Delete would act as the key";
    } else {
      EXPECT_EQ(text, std::string(1, static_cast<char>(code))) << code;
    }
  }
  EXPECT_EQ(form.Cells[std::pair(0, 0)], " ");
  EXPECT_EQ(form.Cells[std::pair(31, 6)], "\xFF");
}

TEST(CharacterDialogCtrl, TheCurrentCellShowsItsKeystrokeAndCode) {
  struct TCase {
    int Column, Row;
    const char* Keystroke;
    const char* Code;
  };
  for (const TCase& c : {TCase{0, 0, "Alt+0032", "  ASCII: 032"}, TCase{9, 6, "Alt+0233", "  ASCII: 233"},
                         TCase{31, 6, "Alt+0255", "  ASCII: 255"}}) {
    TScriptedCharacterForm form;
    TCharacterDialogCtrl ctrl(form);
    ctrl.CellSelected(c.Column, c.Row);
    EXPECT_EQ(form.Keystroke, c.Keystroke);
    EXPECT_EQ(form.Code, c.Code);
  }
}

// The document's font is taken in the screen's spelling; a font the screen lacks leaves the
// dialog's own.
TEST(CharacterDialogCtrl, TheTableShowsTheDocumentsFontWhenTheScreenHasIt) {
  for (const auto& [document, shown] :
       {std::pair{"times new roman", "Times New Roman"}, std::pair{"Kestrel Script", "(design font)"}}) {
    TScriptedCharacterForm form;
    TCharacterDialogCtrl(form).Fill(document, kScreenFonts);
    EXPECT_EQ(form.Font, shown) << document;
  }
}

// Select three times on "é" and once on "©", then Insert: the four characters, in the order chosen.
// Typed or pasted control characters never reach the text; Cancel inserts nothing.
TEST(CharacterDialogCtrl, SelectedCharactersAreInsertedWithoutControlCharacters) {
  struct TCase {
    const char* Name;
    bool Insert;
    std::string Typed;
    std::optional<std::string> Inserted;
  };
  const TCase cases[] = {
      {"selected", true, "", "\xE9\xE9\xE9\xA9"},
      {"with typed controls", true, "\r\n\t\b\x7F", "\xE9\xE9\xE9\xA9"},
      {"cancelled", false, "", std::nullopt},
  };
  for (const TCase& c : cases) {
    TScriptedCharacterForm form;
    TCharacterDialogCtrl ctrl(form);
    form.Insert = c.Insert;
    form.OnShow = [&] {
      ctrl.CellSelected(9, 6);  // 233, e acute
      for (int n = 0; n < 3; ++n) ctrl.SelectCurrent();
      form.Selected += c.Typed;
      ctrl.CellSelected(9, 4);  // 169, copyright sign
      ctrl.SelectCurrent();
      ctrl.CellSelected(31, 2);  // the empty cell of Delete
      ctrl.SelectCurrent();
    };
    EXPECT_EQ(ctrl.Run("Arial", kScreenFonts), c.Inserted) << c.Name;
    EXPECT_TRUE(form.Released) << c.Name;
  }
}

TEST(CharacterDialogCtrl, OnlyControlCharactersCollectedInsertNothing) {
  TScriptedCharacterForm form;
  form.OnShow = [&] { form.Selected = "\r\n"; };
  EXPECT_EQ(TCharacterDialogCtrl(form).Run("Arial", kScreenFonts), std::nullopt);
}

}  // namespace

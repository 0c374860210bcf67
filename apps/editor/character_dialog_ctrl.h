#pragma once

#include <optional>
#include <string>
#include <vector>

#include "apps/editor/character_dialog_form.h"

// The character table of the Insert Character dialog: the codes 32 to 255 of the active document's
// font, 32 to a row, collected one by one into the edit field and inserted together.
class TCharacterDialogCtrl {
 public:
  static constexpr int Columns = 32;
  static constexpr int Rows = 7;
  static constexpr int FirstCode = 32;
  // Delete: inserted, it would act as the key instead of standing in the text.
  static constexpr int OmittedCode = 127;

  explicit TCharacterDialogCtrl(TCharacterDialogForm& form);

  // The code a cell stands for: 32 + 32 x row + column.
  static int CodeAt(int column, int row);
  // What may go into the text of what the edit field holds: control characters, which the user may
  // have typed or pasted there, would act as commands (a new paragraph, a tab, a deletion) and are
  // left out.
  static std::string InsertableText(const std::string& collected);

  // The form: every cell filled, and the document's font when the screen has it.
  void Fill(const std::string& fontName, const std::vector<std::string>& screenFonts);
  // A cell became the current one: its keystroke and code show.
  void CellSelected(int column, int row);
  // Select (or a double click on the grid): the current cell's character joins the collected ones.
  void SelectCurrent();
  // The whole dialog: filled, shown modally and released; the text to insert when the user chose
  // Insert and collected something insertable.
  std::optional<std::string> Run(const std::string& fontName, const std::vector<std::string>& screenFonts);

 private:
  TCharacterDialogForm& Form_;
  int Code_ = FirstCode;
};

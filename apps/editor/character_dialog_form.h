#pragma once

#include <string>

// The Insert Character dialog as its controller drives it. The Windows form implements it; tests
// script it.
class TCharacterDialogForm {
 public:
  virtual ~TCharacterDialogForm() = default;

  virtual void SetCell(int column, int row, const std::string& text) = 0;
  // The font of the font panel (its caption), the grid and the edit field.
  virtual void UseFont(const std::string& name) = 0;
  // The keys that type the current character ("Alt+0233"), shown after the label in the interface
  // language.
  virtual void SetKeystroke(const std::string& keys) = 0;
  virtual void SetCode(const std::string& caption) = 0;
  // The characters collected in the edit field, which the user may also type into.
  virtual std::string SelectedCharacters() const = 0;
  virtual void SetSelectedCharacters(const std::string& text) = 0;
  // True when the user chose Insert.
  virtual bool ShowModalDialog() = 0;
  // Frees the form once the messages already sent to it are handled.
  virtual void Release() = 0;
};

#pragma once

#include <optional>
#include <string>

#include "win/combo_box.h"

class TWPCustomRtfEditClass;

// A tool-bar list (fonts, sizes, colours, styles): a combo box that remembers the editor its tool bar
// is bound to and its own enabled state, and reports a choice only once its list has closed, so
// walking through the open list changes nothing in the text.
class TWPTBCombo : public TComboBox {
 public:
  explicit TWPTBCombo(TComponent* owner);

  TWPCustomRtfEditClass* RtfEdit = nullptr;
  std::optional<bool> SavedEnabled;
  // Owner-drawn items under a field the user can type in (the font and size lists); the others are
  // drop-down lists.
  bool Editable() const { return Editable_; }
  void SetEditable(bool value);

  // Selects the item with that number, inserting " n" in order when there is none.
  void ShowNumber(int number);

  bool DialogKey(unsigned short key, bool focused) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void CommandNotify(WORD code) override;

 private:
  void ReportChoice();

  bool Editable_ = false;
  std::string DroppedText_;
  bool ChoiceWhileDropped_ = false;
};

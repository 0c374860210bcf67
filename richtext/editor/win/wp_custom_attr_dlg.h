#pragma once

#include "base/component.h"

class TWPCustomRichText;

// The base of the formatting dialog components: a dialog works on its EditBox or, without one, on
// the program's current editor.
class TWPCustomAttrDlg : public TComponent {
 public:
  explicit TWPCustomAttrDlg(TComponent* owner) : TComponent(owner) {}
  ~TWPCustomAttrDlg() override;
  TWPCustomAttrDlg(const TWPCustomAttrDlg&) = delete;
  TWPCustomAttrDlg& operator=(const TWPCustomAttrDlg&) = delete;

  TWPCustomRichText* EditBox() const { return EditBox_; }
  // Forgotten when that component goes away.
  void SetEditBox(TWPCustomRichText* value);

  // Whether the dialog may change the text: its EditBox's Changing, true without an EditBox.
  virtual bool CanChange();

  // The editor given, else the current editor (null when there is none).
  static TWPCustomRichText* DialogTarget(TWPCustomRichText* editor);
  static bool HasDialogTarget(TWPCustomRichText* editor) { return DialogTarget(editor) != nullptr; }

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TWPCustomRichText* EditBox_ = nullptr;
};

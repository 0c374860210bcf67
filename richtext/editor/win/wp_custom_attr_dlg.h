#pragma once

#include <memory>
#include <utility>

#include "base/component.h"
#include "base/scoped_value.h"
#include "win/form.h"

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

  // Makes the dialog's form for the editor, holds it in `open` while it shows modally, and frees
  // it; nothing happens without an editor or when its text may not change. True when it was closed
  // with OK.
  template <class TDialogForm, class... TArgs>
  bool ShowForm(TDialogForm*& open, TArgs&&... args) {
    TWPCustomRichText* editor = DialogTarget(EditBox());
    if (editor == nullptr || !CanChange()) return false;
    const auto form = std::make_unique<TDialogForm>(this, *editor, std::forward<TArgs>(args)...);
    const TScopedValue<TDialogForm*> held(open, form.get());
    return form->ShowModal() == mrOk;
  }

 private:
  TWPCustomRichText* EditBox_ = nullptr;
};

#pragma once

#include <memory>

#include "richtext/formats/wpo_field_control.h"
#include "richtext/formats/wpo_form_fields.h"
#include "win/win_control.h"

// The part every form field's control shares: the class library's control, owned here, refers back
// to its field through Tag, starts hidden out of sight to the left, ends the field's editing when
// it loses the focus and shows itself over the field's rectangle. Descendants put the field's own
// state into the control (LoadState) and take the user's changes back (UserChanged).
class TWPOControlHost : public TWPOFieldControl {
 public:
  TWPOControlHost(TWPOFormField& field, std::unique_ptr<TWinControl> control, bool repaintInPlace);

  TComponent& Component() override { return *Control_; }
  // Nothing before the control has its window.
  void Load() override;
  void Show(TComponent* parent, const TRect& rect) override;
  void Hide() override { Control_->Hide(); }
  bool ShowsOver(const TRect& rect) const override;
  TSize PixelSize() const override { return {Control_->Width(), Control_->Height()}; }

 protected:
  virtual void LoadState() = 0;
  // The user changed the control: the descendant stores the control's state in the field, which
  // then reports the change. Changes the control reports while the program loads it are not the
  // user's and are left out.
  void UserChanged();
  virtual void StoreState() = 0;

  TWPOFormField& Field_;

 private:
  std::unique_ptr<TWinControl> Control_;
  // The check box and memo repaint when shown where they already stand.
  bool RepaintInPlace_;
  // What it was last shown over: a combo box takes bounds of its own height within it.
  TRect ShownOver_;
  bool Loading_ = false;
};

#include "richtext/editor/bullet_dialog_ctrl.h"

#include <algorithm>

#include "richtext/editor/set_mode_control.h"

namespace {

// Styles above 127 carry a flag in their high bit; the style itself is below.
constexpr int kStyleModulo = 128;

}  // namespace

int BulletChoiceOf(int style) {
  const auto found = std::find(kBulletChoices.begin(), kBulletChoices.end(), style % kStyleModulo);
  return found == kBulletChoices.end() || *found == wp_none
             ? 0
             : static_cast<int>(found - kBulletChoices.begin());
}

void TBulletDialogCtrl::Load(const TWPSetModeControl& facade) {
  Style_ = facade.OutlineStyle();
  Choice_ = BulletChoiceOf(Style_);
}

void TBulletDialogCtrl::Apply(TWPSetModeControl& facade, int choice) {
  if (choice < 0 || choice >= static_cast<int>(kBulletChoices.size())) return;
  const TWPNumberStyle style = kBulletChoices[static_cast<std::size_t>(choice)];
  if (style == Style_) return;
  facade.BeginUpdate();
  facade.SetOutlineStyle(style);
  facade.EndUpdate();
  Style_ = style;
  Choice_ = choice;
}

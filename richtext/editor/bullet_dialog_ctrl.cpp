#include "richtext/editor/bullet_dialog_ctrl.h"

#include <algorithm>

#include "richtext/editing/paragraph_targets.h"
#include "richtext/editor/set_mode_control.h"
#include "richtext/model/wprtf_text_io.h"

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

void TBulletDialogCtrl::Load(const TWPSetModeControl& facade, const TWPRTFTextIo& doc) {
  Choice_ = BulletChoiceOf(facade.OutlineStyle());
  Styles_.clear();
  for (const TParagraph* par : ParagraphTargets(doc).Paragraphs) {
    const TNumberLevel* level = par->NumberStyle != 0 ? doc.NumberStyles.GetStyle(par->NumberStyle) : nullptr;
    Styles_.push_back(level != nullptr ? static_cast<TWPNumberStyle>(level->Style) : wp_none);
  }
}

void TBulletDialogCtrl::Apply(TWPSetModeControl& facade, int choice) {
  if (choice < 0 || choice >= static_cast<int>(kBulletChoices.size())) return;
  const TWPNumberStyle style = kBulletChoices[static_cast<std::size_t>(choice)];
  if (std::all_of(Styles_.begin(), Styles_.end(), [style](TWPNumberStyle each) { return each == style; }))
    return;
  facade.BeginUpdate();
  facade.SetOutlineStyle(style);
  facade.EndUpdate();
  std::fill(Styles_.begin(), Styles_.end(), style);
  Choice_ = choice;
}

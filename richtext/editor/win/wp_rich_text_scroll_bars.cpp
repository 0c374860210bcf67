// Scroll bars outside the rich-text component: a form may place its own bars beside the editor;
// they scroll the text as the editor's own bars do and follow every change of its range.
#include <exception>

#include "richtext/editor/win/wp_rich_text.h"
#include "win/scroll_bar.h"

namespace {

// A fresh outside bar's range until the editor gives it its own.
constexpr int kInitialRange = 10000;
// Pixels a line step of the horizontal bar moves.
constexpr int kHorzLineStep = 16;

}  // namespace

void TWPCustomRichText::SetExternVerScrollBar(TScrollBar* value) {
  if (value == VertBar_) return;
  if (VertBar_ != nullptr) VertBar_->RemoveFreeNotification(this);
  VertBar_ = value;
  if (VertBar_ == nullptr) return;
  VertBar_->FreeNotification(this);
  VertBar_->SetParams(0, 0, kInitialRange);
  VertBar_->OnScroll = [this](TObject* sender, TScrollCode code, int& position) {
    ScrollFromOutside(static_cast<TScrollBar*>(sender), code, position);
  };
}

void TWPCustomRichText::SetExternHorScrollBar(TScrollBar* value) {
  if (value == HorzBar_) return;
  if (HorzBar_ != nullptr) HorzBar_->RemoveFreeNotification(this);
  HorzBar_ = value;
  if (HorzBar_ == nullptr) return;
  HorzBar_->FreeNotification(this);
  HorzBar_->SetParams(0, 0, kInitialRange);
  HorzBar_->OnScroll = [this](TObject* sender, TScrollCode code, int& position) {
    ScrollFromOutside(static_cast<TScrollBar*>(sender), code, position);
  };
}

void TWPCustomRichText::ScrollFromOutside(TScrollBar* bar, TScrollCode code, int position) {
  TWPRTFTextInput& doc = Document();
  if (bar == VertBar_) {
    doc.VertScroll(code, position << VertBar().Shift);
    UpdateVertScrollBar();
    UpdateVertRulerRange();
  } else if (bar == HorzBar_) {
    doc.HorzScroll(code, doc.ScreenToLayout(position));
    UpdateHorzScrollBar();
  }
}

void TWPCustomRichText::FollowBar(TScrollBar* bar, const TScrollBarState& state, int smallChange) {
  if (bar == nullptr) return;
  // An outside bar that cannot take the values keeps its old ones; the editor scrolls on.
  try {
    bar->SmallChange = smallChange;
    bar->LargeChange = state.Page;
    bar->SetPageSize(0);
    bar->SetParams(std::min(state.Position, state.Range), 0, state.Range);
  } catch (const std::exception&) {
  }
}

void TWPCustomRichText::UpdateHorzScrollBar() {
  TWPCustomRtfEdit::UpdateHorzScrollBar();
  FollowBar(HorzBar_, HorzBar(), kHorzLineStep);
}

bool TWPCustomRichText::UpdateVertScrollBar() {
  const bool changed = TWPCustomRtfEdit::UpdateVertScrollBar();
  FollowBar(VertBar_, VertBar(), std::max(1, kHorzLineStep >> VertBar().Shift));
  return changed;
}

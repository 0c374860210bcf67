#include "richtext/formats/win/wpo_control_host.h"

#include <cstdint>

#include "base/scoped_value.h"

namespace {

// Where a field's control waits, out of sight, until it is first shown.
constexpr int kHiddenLeft = -1000;

}  // namespace

TWPOControlHost::TWPOControlHost(TWPOFormField& field, std::unique_ptr<TWinControl> control,
                                 bool repaintInPlace)
    : Field_(field), Control_(std::move(control)), RepaintInPlace_(repaintInPlace) {
  Control_->Tag = reinterpret_cast<std::intptr_t>(&field);
  Control_->SetVisible(false);
  Control_->SetLeft(kHiddenLeft);
  Control_->OnExit = [this](TObject*) { Field_.EndEdit(); };
}

void TWPOControlHost::Load() {
  // A control is loaded only in its window: a system combo box sends its notifications to the
  // window it was made in for good, so it must not be made before it has its parent.
  if (Control_->Parent() == nullptr) return;
  const TScopedValue<bool> loading(Loading_, true);
  Control_->SetFont(Field_.ControlFont());
  Control_->SetColor(Field_.Color);
  LoadState();
}

void TWPOControlHost::Show(TComponent* parent, const TRect& rect) {
  auto* window = dynamic_cast<TWinControl*>(parent != nullptr ? parent : Field_.Owner());
  if (window == nullptr) return;
  if (Control_->Parent() != window) Control_->SetParent(window);
  Load();
  Control_->Show();
  ShownOver_ = rect;
  if (Control_->BoundsRect() != rect)
    Control_->SetBoundsRect(rect);
  else if (RepaintInPlace_)
    Control_->Repaint();
}

bool TWPOControlHost::ShowsOver(const TRect& rect) const {
  return Control_->Parent() != nullptr && Control_->Visible() && ShownOver_ == rect;
}

void TWPOControlHost::UserChanged() {
  if (Loading_) return;
  StoreState();
  Field_.PropertyChanged(0);
}

#include "richtext/editor/tool_bar_layout.h"

#include <algorithm>

namespace {

constexpr int kRowGap = 4;
constexpr int kListGap = 2;
constexpr int kButtonGap = 2;
// A control this close to the left edge needs no group gap before it.
constexpr int kLeftEdgeRoom = 10;
// A row never wraps before its first control, however narrow the tool bar.
constexpr int kWrapAfterX = 4;
// Groups of buttons follow from the group index in steps of this.
constexpr int kGroupStep = 256;

class TRowPlacer {
 public:
  TRowPlacer(std::span<const TToolLayoutItem> items, const TToolLayoutFrame& frame)
      : Items_(items), Frame_(frame), Positions_(items.size()) {
    Bevel_ = frame.BevelWidth * (frame.OuterBevel ? 2 : 1);
    Margin_ = Bevel_ + 2;
    Limit_ = frame.Width - Bevel_;
    X_ = Margin_;
    Y_ = Margin_;
  }

  TToolLayout Run() {
    for (std::size_t i = 0; i < Items_.size(); ++i) {
      if (Items_[i].Kind == TToolItemKind::List)
        PlaceList(i);
      else
        i = PlaceButtonLike(i);
    }
    return {std::move(Positions_), Y_ + RowHeight_ + Bevel_ + 2};
  }

 private:
  void NewRow() {
    X_ = Margin_;
    Y_ += RowHeight_ + kRowGap;
    RowHeight_ = 0;
    RowStart_ = true;
  }

  void Take(std::size_t i, int left, int top) {
    Positions_[i] = {left, top};
    RowHeight_ = std::max(RowHeight_, Items_[i].Height);
    RowStart_ = false;
  }

  void PlaceList(std::size_t i) {
    const int width = Items_[i].Width;
    if (X_ + kListGap + width > Limit_ && X_ > kWrapAfterX) NewRow();
    Take(i, X_ + kListGap, Y_);
    X_ += width + kListGap;
    Previous_ = nullptr;
  }

  bool SameGroupAsPrevious(const TToolLayoutItem& item) const {
    return Previous_ != nullptr && item.IsSpeedButton && Previous_->IsSpeedButton &&
           item.GroupIndex / kGroupStep == Previous_->GroupIndex / kGroupStep;
  }

  // Places item i; answers the index the loop goes on from (an earlier one when a group moves whole
  // to the next row).
  std::size_t PlaceButtonLike(std::size_t i) {
    const TToolLayoutItem& item = Items_[i];
    const bool sameGroup = SameGroupAsPrevious(item);
    if (!sameGroup) {
      GroupStart_ = i;
      GroupStartsRow_ = RowStart_;
      MayRestart_ = true;
    }
    const int step = X_ <= kLeftEdgeRoom || sameGroup ? kButtonGap : Frame_.WidthBetweenGroups;
    if (X_ + step + item.Width + Frame_.WidthBetweenGroups > Limit_ && X_ > kWrapAfterX) {
      if (Frame_.KeepGroupsTogether && sameGroup && !GroupStartsRow_ && MayRestart_) {
        MayRestart_ = false;
        GroupStartsRow_ = true;
        NewRow();
        Previous_ = nullptr;
        return PlaceFirstOfRow(GroupStart_);
      }
      NewRow();
      return PlaceFirstOfRow(i);
    }
    X_ += step;
    Take(i, X_, ButtonTop(item));
    X_ += item.Width;
    Previous_ = &item;
    return i;
  }

  std::size_t PlaceFirstOfRow(std::size_t i) {
    const TToolLayoutItem& item = Items_[i];
    X_ += kButtonGap;
    Take(i, X_, ButtonTop(item));
    X_ += item.Width;
    Previous_ = &item;
    return i;
  }

  // The tool bar's own buttons stand a pixel above the row, level with the lists' edit fields.
  int ButtonTop(const TToolLayoutItem& item) const {
    return item.Kind == TToolItemKind::Button ? Y_ - 1 : Y_;
  }

  std::span<const TToolLayoutItem> Items_;
  const TToolLayoutFrame& Frame_;
  std::vector<TPoint> Positions_;
  int Bevel_ = 0;
  int Margin_ = 0;
  int Limit_ = 0;
  int X_ = 0;
  int Y_ = 0;
  int RowHeight_ = 0;
  bool RowStart_ = true;
  const TToolLayoutItem* Previous_ = nullptr;
  std::size_t GroupStart_ = 0;
  bool GroupStartsRow_ = false;
  bool MayRestart_ = true;
};

}  // namespace

TToolLayout LayOutToolControls(std::span<const TToolLayoutItem> items, const TToolLayoutFrame& frame) {
  return TRowPlacer(items, frame).Run();
}

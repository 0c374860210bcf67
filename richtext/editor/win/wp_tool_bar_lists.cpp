#include <algorithm>
#include <cstdlib>

#include "base/ansi_string.h"

#include "richtext/editor/tool_bar_hints.h"
#include "richtext/editor/tool_list_numbers.h"
#include "richtext/editor/win/tool_list_drawing.h"
#include "richtext/editor/win/wp_tool_bar.h"
#include "win/canvas.h"

namespace {

constexpr int kToolListTop = 4;
constexpr int kToolListItemExtra = 2;
constexpr int kToolFontNameMaxLength = 31;
// The room a typing field keeps beside its text: the edit's margins and the list's frame.
constexpr int kToolFieldMargins = 14;
constexpr int kToolColorDropDownCount = 16;
constexpr const char* kToolFontNamePadding = "    ";
constexpr const char* kToolStyleListSample = "Blocksatz";

// Cached with each font item: whether its face is TrueType.
enum TToolTrueTypeCache : std::intptr_t { ttToolUnknown = 0, ttToolTrueType = 1, ttToolOther = 2 };

std::string SizeItemText(int size) {
  return " " + std::to_string(size);
}

bool IsToolColorList(std::intptr_t tag) {
  return tag == ToolListTag::FontColor || tag == ToolListTag::BackgroundColor || tag == ToolListTag::ParColor;
}

}  // namespace

void TWPToolBar::MakeLists() {
  const int itemHeight = std::abs(Font().Height()) + kToolListItemExtra;
  for (const TToolListKind& kind : ToolListKinds) {
    TWPTBCombo*& list = Lists_[static_cast<std::size_t>(kind.Tag - 1)];
    if ((IconSets_.ListBoxes & kind.Element) == 0) {
      delete list;
      list = nullptr;
      continue;
    }
    if (kind.Tag == ToolListTag::FontName) ReadFontNames();
    const int width = ListWidth(kind.Tag);
    if (list == nullptr) {
      list = new TWPTBCombo(this);
      // Its style, sort order and item height are set before it has a window, which any of them
      // would otherwise make anew; the window comes once the list has its place (ShowLists).
      MakeList(kind, itemHeight);
    }
    list->SetWidth(width);
  }
}

void TWPToolBar::ShowLists() {
  for (TWPTBCombo* list : Lists_) {
    if (list == nullptr) continue;
    if (list->Parent() == nullptr) list->SetParent(this);
    FillList(*list, static_cast<int>(list->Tag));
    if (list->Tag == ToolListTag::FontName) {
      // The field shows the name item 0 will be until the list is filled.
      list->SetText(FontNames_.empty() ? std::string() : FontNames_.front());
    } else {
      list->SetItemIndex(0);
    }
  }
}

void TWPToolBar::MakeList(const TToolListKind& kind, int itemHeight) {
  TWPTBCombo& list = *Lists_[static_cast<std::size_t>(kind.Tag - 1)];
  list.Tag = kind.Tag;
  list.SetEditable(kind.Tag == ToolListTag::FontName || kind.Tag == ToolListTag::FontSize);
  list.SetItemHeight(itemHeight);
  list.SetTop(kToolListTop);
  list.SetTabStop(false);
  if (kind.Tag == ToolListTag::FontName) {
    list.SetMaxLength(kToolFontNameMaxLength);
    list.SetSorted(true);
  }
  if (kind.Tag == ToolListTag::FontName) {
    list.OnDropDown = [this](TObject* sender) { ListFonts(*static_cast<TWPTBCombo*>(sender)); };
    list.OnEnter = list.OnDropDown;
  }
  if (IsToolColorList(kind.Tag)) {
    list.SetDropDownCount(kToolColorDropDownCount);
    list.OnDropDown = [this](TObject* sender) { FillColorList(*static_cast<TWPTBCombo*>(sender)); };
  }
  if (kind.Tag != ToolListTag::ParStyle) list.SetFont(Font());
  SetHintOf(list, ToolListHintKey(kind.HintKey));
  list.OnClick = [this](TObject* sender) { ControlClick(sender); };
  list.OnChange = [this](TObject*) {
    if (OnChange) OnChange(this);
  };
  list.OnCloseUp = [this](TObject* sender) { ListClosedUp(sender); };
  list.OnDrawItem = [this](TWinControl* control, int index, TRect rect, TOwnerDrawState state) {
    DrawListItem(control, index, rect, state);
  };
}

void TWPToolBar::FillList(TWPTBCombo& list, int tag) {
  list.Clear();
  switch (tag) {
    case ToolListTag::FontSize:
      for (const int size : OfferedSizes()) list.AddItem(SizeItemText(size), size);
      break;
    case ToolListTag::FontName:
    case ToolListTag::ParStyle:
      break;
    default:
      list.AddItem("0", 0);
  }
}

std::vector<int> TWPToolBar::OfferedSizes() {
  if (!FontSizes.empty()) return FontSizes;
  if (FontSizeFrom == 0 && FontSizeTo == 0) {
    FontSizeFrom = 8;
    FontSizeTo = 72;
  }
  std::vector<int> sizes;
  for (int size = FontSizeFrom == 0 ? 1 : FontSizeFrom; size <= FontSizeTo; ++size) sizes.push_back(size);
  return sizes;
}

void TWPToolBar::ReadFontNames() {
  FontsListed_ = false;
  FontNames_ = ToolFontNames(FontChoice_ == fsPrinterFonts);
  if (TrueTypeOnly_) std::erase_if(FontNames_, [](const std::string& name) { return !FaceIsTrueType(name); });
}

void TWPToolBar::ListFonts(TWPTBCombo& list) {
  if (FontsListed_) return;
  FontsListed_ = true;
  const std::string shown = list.Text();
  for (const std::string& name : FontNames_) list.AddItem(name, ttToolUnknown);
  ShowFontName(list, shown);
}

void TWPToolBar::ShowFontName(TWPTBCombo& list, const std::string& name) {
  if (name.empty()) return;
  if (!FontsListed_) {
    // The field shows the list's own spelling; a name the list lacks goes in with the others.
    const auto known = std::find_if(FontNames_.begin(), FontNames_.end(),
                                    [&name](const std::string& listed) { return SameText(listed, name); });
    const std::string shown = known != FontNames_.end() ? *known : name;
    if (known == FontNames_.end()) FontNames_.push_back(name);
    if (list.Text() != shown) list.SetText(shown);
    return;
  }
  const int selected = list.ItemIndex();
  if (selected >= 0 && SameText(list.Items().Get(selected), name)) return;
  int index = list.Items().IndexOf(name);
  if (index < 0) index = list.AddItem(name, ttToolUnknown);
  list.SetItemIndex(index);
}

void TWPToolBar::FillColorList(TWPTBCombo& list) {
  const std::string shown = list.Text();
  list.Clear();
  const TWPColorTable* table = ColorTable();
  for (int index = 0; index < static_cast<int>(kColorEntries); ++index) {
    if (index < 16 || (table != nullptr && (*table)[static_cast<std::size_t>(index)].Used))
      list.AddItem(std::to_string(index), index);
  }
  list.SetItemIndex(list.Items().IndexOf(shown));
}

int TWPToolBar::ListWidth(int tag) {
  HDC dc = GetDC(nullptr);
  int width = 0;
  {
    TCanvas canvas(dc);
    canvas.Font = Font();
    switch (tag) {
      case ToolListTag::FontName:
        for (const std::string& name : FontNames_)
          width = std::max(width, canvas.TextWidth(name + kToolFontNamePadding));
        // The field beside the drop-down button still shows the longest name whole.
        width += GetSystemMetrics(SM_CXVSCROLL);
        break;
      case ToolListTag::FontSize:
        // The field beside the drop-down button shows the widest size whole, in any interface
        // font; a fixed number of digit widths cut "10" to "1" in larger fonts.
        for (const int size : OfferedSizes()) width = std::max(width, canvas.TextWidth(SizeItemText(size)));
        width += kToolSizeIndent + kToolFieldMargins + GetSystemMetrics(SM_CXVSCROLL);
        break;
      case ToolListTag::ParStyle:
        width = canvas.TextWidth(kToolStyleListSample);
        break;
      default:
        width = canvas.TextWidth("A") + 32;
    }
  }
  ReleaseDC(nullptr, dc);
  return width;
}

// ---- drawing the items ----

void TWPToolBar::DrawListItem(TWinControl* control, int index, TRect rect, TOwnerDrawState state) {
  auto* list = dynamic_cast<TWPTBCombo*>(control);
  if (list == nullptr) return;
  TCanvas& canvas = list->Canvas();
  const std::string text =
      index >= 0 && index < list->Items().Count() ? list->Items().Get(index) : list->Text();
  switch (list->Tag) {
    case ToolListTag::FontName:
      DrawFontItem(*list, canvas, index, rect, state);
      return;
    case ToolListTag::FontSize:
    case ToolListTag::ParStyle:
      canvas.FillRect(rect);
      canvas.TextOut(rect.Left + kToolSizeIndent, rect.Top, text);
      return;
    default:
      DrawColorItem(*list, canvas, index, rect);
  }
}

bool TWPToolBar::IsTrueType(TWPTBCombo& list, int index) {
  std::intptr_t cached = list.ItemData(index);
  if (cached == ttToolUnknown) {
    cached = FaceIsTrueType(list.Items().Get(index)) ? ttToolTrueType : ttToolOther;
    list.Items().SetData(index, cached);
  }
  return cached == ttToolTrueType;
}

void TWPToolBar::DrawFontItem(TWPTBCombo& list, TCanvas& canvas, int index, TRect rect,
                              TOwnerDrawState state) {
  canvas.FillRect(rect);
  if (index < 0 || index >= list.Items().Count()) return;
  const std::string name = list.Items().Get(index);
  const TColor background = canvas.Brush.Color;
  if (IsTrueType(list, index)) DrawTrueTypeMark(canvas, rect.Left + 2, rect.Top);
  canvas.Brush.Color = background;
  canvas.Brush.Style = bsClear;
  if (ShowFont_ && (state & odComboBoxEdit) == 0) canvas.Font.SetName(name);
  canvas.TextOut(rect.Left + kToolFontNameIndent, rect.Top, name);
  canvas.Brush.Style = bsSolid;
}

void TWPToolBar::DrawColorItem(TWPTBCombo& list, TCanvas& canvas, int index, TRect rect) {
  canvas.FillRect(rect);
  const std::string text = index >= 0 && index < list.Items().Count() ? list.Items().Get(index) : list.Text();
  const int number = ListItemNumber(text).value_or(0);
  const bool noColor = number == 0 && list.Tag != ToolListTag::FontColor;
  DrawColorSwatch(canvas, rect, noColor ? clWindow : TableColor(number), list.Tag == ToolListTag::ParColor);
}

// ---- showing the caret's values ----

void TWPToolBar::ShowSelection(int Kind, const std::string& Text, int Number) {
  switch (Kind) {
    case ToolSelection::FontName:
      if (TWPTBCombo* fonts = ShownList(ToolListTag::FontName)) ShowFontName(*fonts, Text);
      break;
    case ToolSelection::FontSize:
      if (TWPTBCombo* sizes = ShownList(ToolListTag::FontSize)) sizes->ShowNumber(Number);
      break;
    case ToolSelection::FontColor:
    case ToolSelection::BackgroundColor:
    case ToolSelection::ParColor: {
      const int tag = Kind == ToolSelection::FontColor         ? ToolListTag::FontColor
                      : Kind == ToolSelection::BackgroundColor ? ToolListTag::BackgroundColor
                                                               : ToolListTag::ParColor;
      if (TWPTBCombo* colors = ShownList(tag); colors != nullptr && Number < 255) colors->ShowNumber(Number);
      break;
    }
    default:
      break;
  }
  PassOn([&](TWPCustomToolCtrl& next) { next.ShowSelection(Kind, Text, Number); });
}

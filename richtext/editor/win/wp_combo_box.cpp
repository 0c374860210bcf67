#include "richtext/editor/win/wp_combo_box.h"

#include <cstdlib>

#include "richtext/editor/standard_tool_colors.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/tool_list_numbers.h"
#include "richtext/editor/win/tool_list_drawing.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/editor/win/wp_custom_tool_panel.h"
#include "win/canvas.h"

namespace {

constexpr int kComboItemHeightExtra = 2;
// A colour list with this tag shows index 0 as the colour it is, not as "no colour".
constexpr std::intptr_t kComboTagIndexZeroIsAColor = 3;

bool IsComboColorStyle(TWPComboBoxStyle style) {
  return ComboStyleTraits(style).Drawing == TComboDrawing::Color;
}

}  // namespace

TWPComboBox::TWPComboBox(TComponent* owner) : TWPTBCombo(owner) {
  SetStyle(csDropDownList);
  OnDrawItem = [this](TWinControl*, int index, TRect rect, TOwnerDrawState state) {
    DrawItemOf(index, rect, state);
  };
  OnDropDown = [this](TObject*) { FillEditorColors(); };
}

void TWPComboBox::SetComboBoxStyle(TWPComboBoxStyle value) {
  if (value == ComboBoxStyle_) return;
  ComboBoxStyle_ = value;
  const TComboStyleTraits traits = ComboStyleTraits(value);
  const bool ownerDrawn = traits.Drawing != TComboDrawing::List;
  SetStyle(ownerDrawn ? csOwnerDrawFixed : csDropDownList);
  if (ownerDrawn) SetItemHeight(std::abs(Font().Height()) + kComboItemHeightExtra);
  FillItems();
}

void TWPComboBox::FillItems() {
  Clear();
  switch (ComboStyleTraits(ComboBoxStyle_).Items) {
    case TComboItems::None:
      return;
    case TComboItems::PrinterFonts:
    case TComboItems::ScreenFonts:
      for (const std::string& name :
           ToolFontNames(ComboStyleTraits(ComboBoxStyle_).Items == TComboItems::PrinterFonts))
        Items().Add(name);
      return;
    case TComboItems::TrueTypeFonts:
      for (const std::string& name : ToolFontNames(false))
        if (FaceIsTrueType(name)) Items().Add(name);
      return;
    case TComboItems::Fixed: {
      const std::vector<std::string> items = FixedComboItems(ComboBoxStyle_);
      for (std::size_t i = 0; i < items.size(); ++i) AddItem(items[i], static_cast<std::intptr_t>(i));
      if (ComboBoxStyle_ == cbsParAlignment) SetItemIndex(0);
      return;
    }
  }
}

void TWPComboBox::FillEditorColors() {
  if (!IsComboColorStyle(ComboBoxStyle_) || RtfEdit == nullptr) return;
  const TWPColorTable* table = ColorTable();
  // The items carry their colour numbers: the shown colour is found again by its number, and joins
  // the list when the table does not list it.
  const int shownIndex = ItemIndex();
  const std::intptr_t shown = shownIndex >= 0 ? Items().Data(shownIndex) : -1;
  Clear();
  for (int index = 0; index < static_cast<int>(kColorEntries); ++index)
    if (index < 16 || (*table)[static_cast<std::size_t>(index)].Used) AddItem(std::to_string(index), index);
  if (shown >= 0) ShowNumber(static_cast<int>(shown));
}

void TWPComboBox::Click() {
  TWPTBCombo::Click();
  if (DontApplyChanges || RtfEdit == nullptr) return;
  const int index = ItemIndex();
  const std::string text = index >= 0 ? Items().Get(index) : std::string();
  TWpSelNr code = ComboStyleTraits(ComboBoxStyle_).ChoiceCode;
  if (code != 0) {
    RtfEdit->ToolbarSelection(Parent(), code, text, ComboChoiceNumber(ComboBoxStyle_, text, index));
  }
  RtfEdit->SetFocus();
}

void TWPComboBox::ToolMessage(int message, std::intptr_t first, std::intptr_t second) {
  if (message == TWPCustomToolCtrl::kBindEditorMessage) {
    RtfEdit = reinterpret_cast<TWPCustomRtfEditClass*>(second);
    return;
  }
  if (message != kShowValueMessage || first == 0 || second == 0) return;
  if (first != ComboStyleTraits(ComboBoxStyle_).ShowCode) return;
  ShowValue(reinterpret_cast<const char*>(second));
}

void TWPComboBox::ShowValue(const std::string& text) {
  if (ComboBoxStyle_ == cbsParAlignment) {
    const int index = ListItemNumber(text).value_or(-1);
    if (index >= 0 && index < Items().Count()) SetItemIndex(index);
    return;
  }
  if (IsComboColorStyle(ComboBoxStyle_)) {
    if (const std::optional<int> number = ListItemNumber(text)) ShowNumber(*number);
    return;
  }
  std::vector<std::string> items;
  for (int i = 0; i < Items().Count(); ++i) items.push_back(Items().Get(i));
  if (const int index = FindShownItem(items, text); index >= 0) SetItemIndex(index);
}

const TWPColorTable* TWPComboBox::ColorTable() const {
  if (auto* panel = dynamic_cast<TWPCustomToolPanel*>(Parent());
      panel != nullptr && panel->RtfEdit() != nullptr && panel->ColorTable() != nullptr)
    return panel->ColorTable();
  if (auto* editor = dynamic_cast<TWPCustomRtfEdit*>(RtfEdit)) return &editor->Document().Header.ColorTable();
  return &StandardToolColors();
}

TColor TWPComboBox::ItemColor(int number) const {
  if (number < 0 || number >= static_cast<int>(kColorEntries)) return clBlack;
  const TColorEntry& entry = (*ColorTable())[static_cast<std::size_t>(number)];
  return RGBColor(entry.Red, entry.Green, entry.Blue);
}

void TWPComboBox::DrawItemOf(int index, TRect rect, TOwnerDrawState state) {
  TCanvas& canvas = Canvas();
  canvas.FillRect(rect);
  const std::string text = index >= 0 && index < Items().Count() ? Items().Get(index) : Text();
  switch (ComboStyleTraits(ComboBoxStyle_).Drawing) {
    case TComboDrawing::Font: {
      const TColor background = canvas.Brush.Color;
      if (FaceIsTrueType(text)) DrawTrueTypeMark(canvas, rect.Left + 2, rect.Top);
      canvas.Brush.Color = background;
      canvas.Brush.Style = bsClear;
      const int indent = (state & odComboBoxEdit) != 0 ? kToolFontNameIndent + 3 : kToolFontNameIndent;
      canvas.TextOut(rect.Left + indent, rect.Top, text);
      canvas.Brush.Style = bsSolid;
      return;
    }
    case TComboDrawing::Size:
      canvas.TextOut(rect.Left + kToolSizeIndent, rect.Top, text);
      return;
    case TComboDrawing::Color: {
      const int number = ListItemNumber(text).value_or(0);
      TColor color = ItemColor(number);
      if (number == 0 && Tag != kComboTagIndexZeroIsAColor)
        color = ComboBoxStyle_ == cbsColor ? clBlack : clWindow;
      DrawColorSwatch(canvas, rect, color, ComboBoxStyle_ == cbsParColor);
      return;
    }
    case TComboDrawing::List:
      canvas.TextOut(rect.Left + kToolSizeIndent, rect.Top, text);
      return;
  }
}

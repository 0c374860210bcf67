#include "richtext/editor/win/wp_tab_dialog.h"

#include <algorithm>

#include "base/scoped_value.h"
#include "common/win/caption_fit.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/component_text.h"
#include "richtext/editor/win/wp_basic_ruler_type.h"
#include "richtext/editor/win/wp_res_label.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/editor/win/wp_value_edit.h"
#include "richtext/model/wp_defs.h"
#include "win/control_placement.h"
#include "win/radio_button.h"

namespace {

constexpr int kTabCaptionId = 52070;
constexpr int kTabOkId = 52000;
constexpr int kTabCancelId = 52001;
constexpr int kTabDeleteId = 52072;
constexpr int kTabDeleteAllId = 52073;
constexpr int kTabstopId = 52074;
constexpr int kTabInsertId = 52075;
constexpr int kTabAlignmentId = 52076;
constexpr int kTabKindIds[] = {52077, 52078, 52079, 52080};
constexpr const char* kTabKindTexts[] = {"Left", "Right", "Center", "Decimal"};
constexpr int kTabLabelBase = 70;

constexpr int kTabItemHeight = 13;
constexpr int kTabMargin = 8;
constexpr int kTabInner = 12;
constexpr int kTabFieldWidth = 120;
constexpr int kTabEditHeight = 22;
constexpr int kTabListHeight = 132;
constexpr int kTabButtonWidth = 100;
constexpr int kTabButtonHeight = 25;
constexpr int kTabGroupTop = 20;
constexpr int kTabRadioHeight = 44;
// Between a radio button's circle and its caption, and after the caption.
constexpr int kTabRadioRoom = 12;

// A kind's glyph in a list item: a stroke down and a base, as the ruler draws the stops.
constexpr int kTabGlyphPen = 2;
constexpr int kTabTextLeft = 16;
constexpr int kTabStrokeAt[] = {4, 10, 7, 7};
constexpr int kTabDecimalKind = 3;

// The component as the dialog changes its text: each change asks the text's Changing.
class TRichTextTabTarget : public TTabStopTarget {
 public:
  explicit TRichTextTabTarget(TWPCustomRichText& editor) : Editor_(editor) {}

  bool ChangeTab(int position, std::uint8_t kind, bool remove) override {
    // The position typed is the position meant: no rounding to the ruler's grid.
    const TScopedValue<bool> exact(Editor_.Document().Header.RoundTabs, false);
    return Editor_.RulerTabChanged(position, kind, remove);
  }
  void ClearTabs() override { Editor_.GetModeControl().ClearTabs(); }
  bool SetDefaultTab(int twips) override {
    if (!Editor_.Changing()) return false;
    Editor_.Document().Header.SetDefaultTabstop(twips);
    Editor_.Reformat();
    Editor_.Invalidate();
    Editor_.Change();
    return true;
  }

 private:
  TWPCustomRichText& Editor_;
};

}  // namespace

TWPTabDialog::TWPTabDialog(TComponent* owner, TWPCustomRichText& editor)
    : TForm(owner), Editor_(editor), Target_(std::make_unique<TRichTextTabTarget>(editor)) {
  SetName("WPTabDialog");
  SetBorderStyle(bsDialog);
  Position = poScreenCenter;
  KeyPreview = true;
  TabGroup = PlaceControl<TGroupBox>(this, this, "TabGroup", 0, 0, 0, 0);
  veInsertTab =
      PlaceControl<TWPValueEdit>(this, TabGroup, "veInsertTab", 0, 0, kTabFieldWidth, kTabEditHeight);
  TabList = PlaceControl<TListBox>(this, TabGroup, "TabList", 0, 0, kTabFieldWidth, kTabListHeight);
  TabList->SetStyle(lbOwnerDrawFixed);
  TabList->SetItemHeight(kTabItemHeight);
  TabList->SetSorted(true);
  TabList->OnDrawItem = [this](TWinControl*, int index, TRect rect, TOwnerDrawState) {
    DrawItem(index, rect);
  };
  TabList->OnClick = [this](TObject*) {
    const int index = TabList->ItemIndex();
    if (index >= 0) veInsertTab->SetValue(static_cast<int>(TabList->Items().Data(index)));
  };
  btnInsert = PlaceControl<TButton>(this, TabGroup, "btnInsert", 0, 0, kTabButtonWidth, kTabButtonHeight);
  btnDelete = PlaceControl<TButton>(this, TabGroup, "btnDelete", 0, 0, kTabButtonWidth, kTabButtonHeight);
  btnDeleteAll =
      PlaceControl<TButton>(this, TabGroup, "btnDeleteAll", 0, 0, kTabButtonWidth, kTabButtonHeight);
  AlignmentGroup = PlaceControl<TRadioGroup>(this, this, "AlignmentGroup", 0, 0, 0, kTabRadioHeight);
  AlignmentGroup->SetColumns(4);
  lblDefaultTab = PlaceControl<TWPResLabel>(this, this, "lblDefaultTab", 0, 0, 0, 0);
  lblDefaultTab->SetCaption("Default tabstop:");
  lblDefaultTab->ResourceBase = kTabLabelBase;
  lblDefaultTab->ResourceIndex = 1;
  veTabDefault = PlaceControl<TWPValueEdit>(this, this, "veTabDefault", 0, 0, kTabFieldWidth, kTabEditHeight);
  lblDefaultTab->SetFocusControl(veTabDefault);
  btnOk = PlaceControl<TButton>(this, this, "btnOk", 0, 0, kTabButtonWidth, kTabButtonHeight);
  btnCancel = PlaceControl<TButton>(this, this, "btnCancel", 0, 0, kTabButtonWidth, kTabButtonHeight);
  btnOk->SetDefault(true);
  btnCancel->Cancel = true;
  btnCancel->ModalResult = mrCancel;
  btnOk->OnClick = [this](TObject*) { OkClick(); };
  btnInsert->OnClick = [this](TObject*) { InsertClick(); };
  btnDelete->OnClick = [this](TObject*) { DeleteClick(); };
  btnDeleteAll->OnClick = [this](TObject*) {
    Ctrl_.DeleteAll(*Target_);
    FillList();
  };
  for (TWPValueEdit* edit : {veInsertTab, veTabDefault}) {
    edit->SetUnitType(DialogEditUnit == euCm ? euCm : euInch);
    edit->AvailableUnits = EditUnitBit(euInch) | EditUnitBit(euCm);
    edit->OnUnitChange = [this, edit](TObject*) { UnitChanged(*edit); };
  }
  veInsertTab->MinValue = 0;
  veInsertTab->MaxValue = kMaxParagraphTwips;
  // The field holds any width so that what the user typed reaches the range check, which names
  // the range, instead of being put back without a word.
  veTabDefault->MinValue = 0;
  veTabDefault->MaxValue = kDefaultTabRange.Max;
  veInsertTab->OnChange = [this](TObject*) { btnInsert->SetEnabled(!veInsertTab->Text().empty()); };
  SetCaptions();
  const TWPRTFTextInput& doc = Editor_.Document();
  Ctrl_.Load(doc.Header, doc.Cursor.Par != nullptr ? doc.Cursor.Par->Tabs : TTabSet{0});
  veTabDefault->SetValue(Ctrl_.DefaultTab());
  FillList();
  LayOut();
  SetActiveControl(veInsertTab);
}

TWPTabDialog::~TWPTabDialog() = default;

void TWPTabDialog::SetCaptions() {
  SetCaption(ComponentText(kTabCaptionId, "Tabs"));
  btnOk->SetCaption(ComponentText(kTabOkId, "OK"));
  btnCancel->SetCaption(ComponentText(kTabCancelId, "Cancel"));
  btnDelete->SetCaption(ComponentText(kTabDeleteId, "&Delete"));
  btnDeleteAll->SetCaption(ComponentText(kTabDeleteAllId, "Delete &All"));
  btnInsert->SetCaption(ComponentText(kTabInsertId, "&Insert"));
  TabGroup->SetCaption(FormatGroupCaption(ComponentText(kTabstopId, "Tabstop")));
  AlignmentGroup->SetCaption(FormatGroupCaption(ComponentText(kTabAlignmentId, "&Alignment")));
  for (std::size_t i = 0; i < std::size(kTabKindIds); ++i)
    AlignmentGroup->Items().Add(ComponentText(kTabKindIds[i], kTabKindTexts[i]));
  AlignmentGroup->SetItemIndex(0);
  lblDefaultTab->Loaded();
}

void TWPTabDialog::FillList() {
  TabList->Clear();
  for (const TTabStopItem& item : Ctrl_.Items()) {
    const int index = TabList->Items().Add(TabListItemText(item, veInsertTab->UnitType(), DecimalChar));
    TabList->Items().SetData(index, item.Position);
  }
}

void TWPTabDialog::InsertClick() {
  if (!veInsertTab->Validate()) return;
  const int kind = std::max(AlignmentGroup->ItemIndex(), 0);
  if (Ctrl_.Insert(*Target_, veInsertTab->Value(), static_cast<std::uint8_t>(kind)) != TTabInsert::Added) {
    MessageBeep(MB_OK);
    return;
  }
  FillList();
}

void TWPTabDialog::DeleteClick() {
  const int index = TabList->ItemIndex();
  if (index < 0) return;
  const int kind = TabKindOfItem(TabList->Items().Get(index));
  if (kind < 0) return;
  Ctrl_.Delete(*Target_, {static_cast<int>(TabList->Items().Data(index)), static_cast<std::uint8_t>(kind)});
  FillList();
}

void TWPTabDialog::OkClick() {
  if (!veTabDefault->Validate()) {
    veTabDefault->SetFocus();
    return;
  }
  switch (Ctrl_.ApplyDefaultTab(*Target_, veTabDefault->Value())) {
    case TDefaultTabApply::Kept:
    case TDefaultTabApply::Stored:
      break;
    case TDefaultTabApply::OutOfRange:
      Editor_.ShowComponentMessage(
          TTabDialogCtrl::RangeText(veTabDefault->UnitType(), veTabDefault->DecimalSeparator));
      veTabDefault->SetFocus();
      return;
    case TDefaultTabApply::Refused:
      MessageBeep(MB_OK);
      veTabDefault->SetFocus();
      return;
  }
  if (TWPBasicRulerType* ruler = Editor_.WPRuler()) ruler->Invalidate();
  SetModalResult(mrOk);
}

void TWPTabDialog::UnitChanged(TWPValueEdit& sender) {
  DialogEditUnit = sender.UnitType();
  for (TWPValueEdit* edit : {veInsertTab, veTabDefault}) edit->SetUnitType(DialogEditUnit);
  FillList();
}

void TWPTabDialog::DrawItem(int index, TRect rect) {
  TCanvas& canvas = TabList->Canvas();
  canvas.FillRect(rect);
  const std::string text = TabList->Items().Get(index);
  const int kind = TabKindOfItem(text);
  if (kind < 0) return;
  canvas.Pen.Color = canvas.Font.Color();
  canvas.Pen.Width = kTabGlyphPen;
  const int stroke = rect.Left + kTabStrokeAt[kind];
  canvas.MoveTo(stroke, rect.Top + 4);
  canvas.LineTo(stroke, rect.Bottom - 2);
  canvas.MoveTo(rect.Left + 4, rect.Bottom - 2);
  canvas.LineTo(rect.Left + 10, rect.Bottom - 2);
  if (kind == kTabDecimalKind) {
    canvas.MoveTo(rect.Left + 10, rect.Top + 5);
    canvas.LineTo(rect.Left + 10, rect.Top + 6);
  }
  const int position = static_cast<int>(TabList->Items().Data(index));
  canvas.TextOut(rect.Left + kTabTextLeft, rect.Top,
                 TabPositionText(position, veInsertTab->UnitType(), DecimalChar));
}

void TWPTabDialog::LayOut() {
  const int buttons = ButtonWidthFor({btnInsert, btnDelete, btnDeleteAll, btnOk, btnCancel}, kTabButtonWidth);
  const int buttonsLeft = kTabInner + kTabFieldWidth + kTabInner;
  veInsertTab->SetBounds(kTabInner, kTabGroupTop, kTabFieldWidth, kTabEditHeight);
  TabList->SetBounds(kTabInner, kTabGroupTop + kTabEditHeight + kTabMargin, kTabFieldWidth, kTabListHeight);
  for (int i = 0; TButton * button : {btnInsert, btnDelete, btnDeleteAll})
    button->SetBounds(buttonsLeft, kTabGroupTop + i++ * (kTabButtonHeight + kTabMargin), buttons,
                      kTabButtonHeight);
  // Four kinds side by side, each column as wide as the widest kind's button and caption.
  int column = 0;
  for (int i = 0; i < AlignmentGroup->Items().Count(); ++i)
    column = std::max(column, GetSystemMetrics(SM_CXMENUCHECK) + kTabRadioRoom +
                                  AlignmentGroup->Buttons(i)->CaptionExtent().cx);
  const int groupWidth =
      std::max(buttonsLeft + buttons + kTabInner, 2 * kTabInner + AlignmentGroup->Columns() * column);
  const int groupHeight = kTabGroupTop + kTabEditHeight + kTabMargin + kTabListHeight + kTabInner;
  TabGroup->SetBounds(kTabMargin, kTabMargin, groupWidth, groupHeight);
  AlignmentGroup->SetBounds(kTabMargin, kTabMargin + groupHeight + kTabMargin, groupWidth, kTabRadioHeight);
  const int defaultTop = AlignmentGroup->Top() + kTabRadioHeight + kTabMargin + 4;
  lblDefaultTab->SetLeft(kTabMargin);
  lblDefaultTab->SetTop(defaultTop + 4);
  veTabDefault->SetBounds(kTabMargin + lblDefaultTab->Width() + kTabMargin, defaultTop, kTabFieldWidth,
                          kTabEditHeight);
  const int right = kTabMargin + groupWidth;
  const int okTop = defaultTop + kTabEditHeight + kTabMargin + 4;
  btnCancel->SetBounds(right - buttons, okTop, buttons, kTabButtonHeight);
  btnOk->SetBounds(right - 2 * buttons - kTabMargin, okTop, buttons, kTabButtonHeight);
  SetClientSize(right + kTabMargin, okTop + kTabButtonHeight + kTabMargin);
  SetClientWidth(ClientWidth() + TitleOverflow(*this));
}

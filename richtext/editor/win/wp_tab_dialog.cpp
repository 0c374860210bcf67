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

constexpr int kCaptionId = 52070;
constexpr int kOkId = 52000;
constexpr int kCancelId = 52001;
constexpr int kDeleteId = 52072;
constexpr int kDeleteAllId = 52073;
constexpr int kTabstopId = 52074;
constexpr int kInsertId = 52075;
constexpr int kAlignmentId = 52076;
constexpr int kKindIds[] = {52077, 52078, 52079, 52080};
constexpr const char* kKindTexts[] = {"Left", "Right", "Center", "Decimal"};
constexpr int kLabelBase = 70;

constexpr int kItemHeight = 13;
constexpr int kMargin = 8;
constexpr int kInner = 12;
constexpr int kFieldWidth = 120;
constexpr int kEditHeight = 22;
constexpr int kListHeight = 132;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 25;
constexpr int kGroupTop = 20;
constexpr int kRadioHeight = 44;
// Between a radio button's circle and its caption, and after the caption.
constexpr int kRadioRoom = 12;

// A kind's glyph in a list item: a stroke down and a base, as the ruler draws the stops.
constexpr int kGlyphPen = 2;
constexpr int kTextLeft = 16;
constexpr int kStrokeAt[] = {4, 10, 7, 7};
constexpr int kDecimalKind = 3;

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
  veInsertTab = PlaceControl<TWPValueEdit>(this, TabGroup, "veInsertTab", 0, 0, kFieldWidth, kEditHeight);
  TabList = PlaceControl<TListBox>(this, TabGroup, "TabList", 0, 0, kFieldWidth, kListHeight);
  TabList->SetStyle(lbOwnerDrawFixed);
  TabList->SetItemHeight(kItemHeight);
  TabList->SetSorted(true);
  TabList->OnDrawItem = [this](TWinControl*, int index, TRect rect, TOwnerDrawState) {
    DrawItem(index, rect);
  };
  TabList->OnClick = [this](TObject*) {
    const int index = TabList->ItemIndex();
    if (index >= 0) veInsertTab->SetValue(static_cast<int>(TabList->Items().Data(index)));
  };
  btnInsert = PlaceControl<TButton>(this, TabGroup, "btnInsert", 0, 0, kButtonWidth, kButtonHeight);
  btnDelete = PlaceControl<TButton>(this, TabGroup, "btnDelete", 0, 0, kButtonWidth, kButtonHeight);
  btnDeleteAll = PlaceControl<TButton>(this, TabGroup, "btnDeleteAll", 0, 0, kButtonWidth, kButtonHeight);
  AlignmentGroup = PlaceControl<TRadioGroup>(this, this, "AlignmentGroup", 0, 0, 0, kRadioHeight);
  AlignmentGroup->SetColumns(4);
  lblDefaultTab = PlaceControl<TWPResLabel>(this, this, "lblDefaultTab", 0, 0, 0, 0);
  lblDefaultTab->SetCaption("Default tabstop:");
  lblDefaultTab->ResourceBase = kLabelBase;
  lblDefaultTab->ResourceIndex = 1;
  veTabDefault = PlaceControl<TWPValueEdit>(this, this, "veTabDefault", 0, 0, kFieldWidth, kEditHeight);
  lblDefaultTab->SetFocusControl(veTabDefault);
  btnOk = PlaceControl<TButton>(this, this, "btnOk", 0, 0, kButtonWidth, kButtonHeight);
  btnCancel = PlaceControl<TButton>(this, this, "btnCancel", 0, 0, kButtonWidth, kButtonHeight);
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
  veTabDefault->MinValue = kDefaultTabRange.Min;
  veTabDefault->MaxValue = kDefaultTabRange.Max;
  veInsertTab->OnChange = [this](TObject*) { btnInsert->SetEnabled(!veInsertTab->Text().empty()); };
  SetCaptions();
  const TWPRTFTextInput& doc = Editor_.Document();
  Ctrl_.Load(doc.Header, doc.Cursor.Par != nullptr ? doc.Cursor.Par->Tabs : TTabSet{0});
  veTabDefault->SetValue(std::max(Ctrl_.DefaultTab(), kDefaultTabRange.Min));
  FillList();
  LayOut();
  SetActiveControl(veInsertTab);
}

TWPTabDialog::~TWPTabDialog() = default;

void TWPTabDialog::SetCaptions() {
  SetCaption(ComponentText(kCaptionId, "Tabs"));
  btnOk->SetCaption(ComponentText(kOkId, "OK"));
  btnCancel->SetCaption(ComponentText(kCancelId, "Cancel"));
  btnDelete->SetCaption(ComponentText(kDeleteId, "&Delete"));
  btnDeleteAll->SetCaption(ComponentText(kDeleteAllId, "Delete &All"));
  btnInsert->SetCaption(ComponentText(kInsertId, "&Insert"));
  TabGroup->SetCaption(FormatGroupCaption(ComponentText(kTabstopId, "Tabstop")));
  AlignmentGroup->SetCaption(FormatGroupCaption(ComponentText(kAlignmentId, "&Alignment")));
  for (std::size_t i = 0; i < std::size(kKindIds); ++i)
    AlignmentGroup->Items().Add(ComponentText(kKindIds[i], kKindTexts[i]));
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
  if (!Ctrl_.ApplyDefaultTab(*Target_, veTabDefault->Value())) {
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
  canvas.Pen.Width = kGlyphPen;
  const int stroke = rect.Left + kStrokeAt[kind];
  canvas.MoveTo(stroke, rect.Top + 4);
  canvas.LineTo(stroke, rect.Bottom - 2);
  canvas.MoveTo(rect.Left + 4, rect.Bottom - 2);
  canvas.LineTo(rect.Left + 10, rect.Bottom - 2);
  if (kind == kDecimalKind) {
    canvas.MoveTo(rect.Left + 10, rect.Top + 5);
    canvas.LineTo(rect.Left + 10, rect.Top + 6);
  }
  const int position = static_cast<int>(TabList->Items().Data(index));
  canvas.TextOut(rect.Left + kTextLeft, rect.Top,
                 TabPositionText(position, veInsertTab->UnitType(), DecimalChar));
}

void TWPTabDialog::LayOut() {
  const int buttons = ButtonWidthFor({btnInsert, btnDelete, btnDeleteAll, btnOk, btnCancel}, kButtonWidth);
  const int buttonsLeft = kInner + kFieldWidth + kInner;
  veInsertTab->SetBounds(kInner, kGroupTop, kFieldWidth, kEditHeight);
  TabList->SetBounds(kInner, kGroupTop + kEditHeight + kMargin, kFieldWidth, kListHeight);
  for (int i = 0; TButton * button : {btnInsert, btnDelete, btnDeleteAll})
    button->SetBounds(buttonsLeft, kGroupTop + i++ * (kButtonHeight + kMargin), buttons, kButtonHeight);
  // Four kinds side by side, each column as wide as the widest kind's button and caption.
  int column = 0;
  for (int i = 0; i < AlignmentGroup->Items().Count(); ++i)
    column = std::max(column, GetSystemMetrics(SM_CXMENUCHECK) + kRadioRoom +
                                  AlignmentGroup->Buttons(i)->CaptionExtent().cx);
  const int groupWidth =
      std::max(buttonsLeft + buttons + kInner, 2 * kInner + AlignmentGroup->Columns() * column);
  const int groupHeight = kGroupTop + kEditHeight + kMargin + kListHeight + kInner;
  TabGroup->SetBounds(kMargin, kMargin, groupWidth, groupHeight);
  AlignmentGroup->SetBounds(kMargin, kMargin + groupHeight + kMargin, groupWidth, kRadioHeight);
  const int defaultTop = AlignmentGroup->Top() + kRadioHeight + kMargin + 4;
  lblDefaultTab->SetLeft(kMargin);
  lblDefaultTab->SetTop(defaultTop + 4);
  veTabDefault->SetBounds(kMargin + lblDefaultTab->Width() + kMargin, defaultTop, kFieldWidth, kEditHeight);
  const int right = kMargin + groupWidth;
  const int okTop = defaultTop + kEditHeight + kMargin + 4;
  btnCancel->SetBounds(right - buttons, okTop, buttons, kButtonHeight);
  btnOk->SetBounds(right - 2 * buttons - kMargin, okTop, buttons, kButtonHeight);
  SetClientSize(right + kMargin, okTop + kButtonHeight + kMargin);
  SetClientWidth(ClientWidth() + TitleOverflow(*this));
}

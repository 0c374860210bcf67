#include "richtext/editor/win/wp_paragraph_prop.h"

#include <algorithm>

#include "common/win/caption_fit.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/component_text.h"
#include "richtext/editor/unit_value_text.h"
#include "richtext/editor/win/wp_res_label.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/editor/win/wp_value_edit.h"
#include "win/control_placement.h"

namespace {

constexpr int kLabelBase = 50;
constexpr int kCaptionId = 52050;
constexpr int kOkId = 52000;
constexpr int kCancelId = 52001;
constexpr int kUpdateId = 52003;
constexpr int kSpacingKindIds[] = {52061, 52062, 52063};
constexpr const char* kSpacingKindTexts[] = {"multiple", "at least", "exactly"};
// The alignment items in the order of the alignment codes.
constexpr int kAlignmentIds[] = {56560, 56562, 56561, 56563};
constexpr const char* kAlignmentTexts[] = {"Left", "Centered", "Right", "Justified"};
constexpr const char* kLabelTexts[] = {"Alignment", "Indentation", "Left",        "First Line", "Right",
                                       "Spacing",   "Before",      "Linespacing", "Value",      "After"};

constexpr int kMargin = 8;
constexpr int kIndent = 16;
constexpr int kRowHeight = 28;
constexpr int kLabelDrop = 4;
constexpr int kEditWidth = 100;
constexpr int kEditHeight = 22;
constexpr int kColumnGap = 24;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 6;

enum TLabelIndex {
  kAlignment,
  kIndentation,
  kLeft,
  kFirst,
  kRight,
  kSpacing,
  kBefore,
  kLineSpacing,
  kValue,
  kAfter
};

}  // namespace

TWPParagraphProp::TWPParagraphProp(TComponent* owner, TWPCustomRichText& editor, bool autoUpdate)
    : TForm(owner), Editor_(editor) {
  SetName("WPParagraphProp");
  SetBorderStyle(bsDialog);
  Position = poScreenCenter;
  KeyPreview = true;
  for (std::size_t i = 0; i < L.size(); ++i) {
    auto* label = new TWPResLabel(this);
    label->SetParent(this);
    label->SetCaption(kLabelTexts[i]);
    label->ResourceBase = kLabelBase;
    label->ResourceIndex = static_cast<int>(i) + 1;
    L[i] = label;
  }
  cbxAlignment = PlaceControl<TComboBox>(this, this, "cbxAlignment", 0, 0, kEditWidth + 20, kEditHeight);
  cbxAlignment->SetStyle(csDropDownList);
  auto valueEdit = [this](const char* name) {
    auto* edit = PlaceControl<TWPValueEdit>(this, this, name, 0, 0, kEditWidth, kEditHeight);
    edit->OnUnitChange = [this, edit](TObject*) { UnitChanged(*edit); };
    return edit;
  };
  LeftIndent = valueEdit("LeftIndent");
  FirstIndent = valueEdit("FirstIndent");
  RightIndent = valueEdit("RightIndent");
  SpacingBefore = valueEdit("SpacingBefore");
  SpacingAfter = valueEdit("SpacingAfter");
  SpacingType = PlaceControl<TComboBox>(this, this, "SpacingType", 0, 0, kEditWidth, kEditHeight);
  SpacingType->SetStyle(csDropDownList);
  SpacingType->OnChange = [this](TObject*) { SpacingTypeClick(); };
  SpacingBetween = valueEdit("SpacingBetween");
  FirstIndent->AllowNegative = true;
  for (TParagraphField field :
       {pfFirstIndent, pfLeftIndent, pfRightIndent, pfSpaceBefore, pfSpaceAfter, pfSpacing}) {
    const TFieldRange range = ParagraphFieldRange(field, lsAtLeast);
    EditOf(field)->MinValue = range.Min;
    EditOf(field)->MaxValue = range.Max;
  }
  for (auto [edit, label] : {std::pair{LeftIndent, kLeft},
                             {FirstIndent, kFirst},
                             {RightIndent, kRight},
                             {SpacingBefore, kBefore},
                             {SpacingAfter, kAfter},
                             {SpacingBetween, kValue}})
    L[label]->SetFocusControl(edit);
  L[kAlignment]->SetFocusControl(cbxAlignment);
  L[kLineSpacing]->SetFocusControl(SpacingType);
  ButOK = PlaceControl<TButton>(this, this, "ButOK", 0, 0, kButtonWidth, kButtonHeight);
  ButCancel = PlaceControl<TButton>(this, this, "ButCancel", 0, 0, kButtonWidth, kButtonHeight);
  ButUpdate = PlaceControl<TButton>(this, this, "ButUpdate", 0, 0, kButtonWidth, kButtonHeight);
  ButOK->SetDefault(true);
  ButOK->OnClick = [this](TObject*) {
    if (ApplyFields()) SetModalResult(mrOk);
  };
  ButCancel->Cancel = true;
  ButCancel->ModalResult = mrCancel;
  ButUpdate->OnClick = [this](TObject*) { ApplyFields(); };
  ButUpdate->SetVisible(!autoUpdate);
  SetCaptions();
  LoadFields();
  LayOut();
  SetActiveControl(cbxAlignment);
}

std::array<TWPValueEdit*, 6> TWPParagraphProp::ValueEdits() const {
  return {LeftIndent, FirstIndent, RightIndent, SpacingBefore, SpacingAfter, SpacingBetween};
}

TWPValueEdit* TWPParagraphProp::EditOf(TParagraphField field) {
  switch (field) {
    case pfFirstIndent:
      return FirstIndent;
    case pfLeftIndent:
      return LeftIndent;
    case pfRightIndent:
      return RightIndent;
    case pfSpaceBefore:
      return SpacingBefore;
    case pfSpaceAfter:
      return SpacingAfter;
    case pfSpacing:
      return SpacingBetween;
    case pfAlignment:
      break;
  }
  return nullptr;
}

void TWPParagraphProp::SetCaptions() {
  SetCaption(ComponentText(kCaptionId, "Paragraph Format"));
  ButOK->SetCaption(ComponentText(kOkId, "OK"));
  ButCancel->SetCaption(ComponentText(kCancelId, "Cancel"));
  ButUpdate->SetCaption(ComponentText(kUpdateId, "Update"));
  for (TWPResLabel* label : L) label->Loaded();
  for (std::size_t i = 0; i < std::size(kAlignmentIds); ++i)
    cbxAlignment->Items().Add(ComponentText(kAlignmentIds[i], kAlignmentTexts[i]));
  for (std::size_t i = 0; i < std::size(kSpacingKindIds); ++i)
    SpacingType->Items().Add(ComponentText(kSpacingKindIds[i], kSpacingKindTexts[i]));
}

void TWPParagraphProp::LoadFields() {
  const TParagraph* par = Editor_.Document().Cursor.Par;
  if (par == nullptr) return;
  Ctrl_.Load(*par);
  const TParagraphFields& fields = Ctrl_.Shown();
  for (TWPValueEdit* edit : ValueEdits()) edit->SetUnitType(DialogEditUnit);
  FirstIndent->SetValue(fields.FirstIndent);
  LeftIndent->SetValue(fields.LeftIndent);
  RightIndent->SetValue(fields.RightIndent);
  SpacingBefore->SetValue(fields.SpaceBefore);
  SpacingAfter->SetValue(fields.SpaceAfter);
  if (fields.SpacingKind == lsMultiple) {
    SpacingBetween->SetUnitType(euMultiple);
    SpacingBetween->MinValue = kMultipleRange.Min;
  }
  SpacingBetween->SetValue(fields.SpacingBetween);
  SpacingType->SetItemIndex(fields.SpacingKind);
  cbxAlignment->SetItemIndex(fields.Alignment);
  // A table cell's paragraphs have one spacing field: the space after stays as it is.
  if ((par->Flags & parInTable) != 0) {
    SpacingAfter->SetVisible(false);
    L[kAfter]->SetVisible(false);
    L[kBefore]->SetCaption(L[kBefore]->Caption() + "/" + L[kAfter]->Caption());
  }
}

TParagraphFields TWPParagraphProp::Fields() {
  TParagraphFields fields;
  fields.Alignment = cbxAlignment->ItemIndex();
  fields.FirstIndent = FirstIndent->Value();
  fields.LeftIndent = LeftIndent->Value();
  fields.RightIndent = RightIndent->Value();
  fields.SpaceBefore = SpacingBefore->Value();
  fields.SpaceAfter = SpacingAfter->Value();
  fields.SpacingKind = SpacingType->ItemIndex();
  fields.SpacingBetween = SpacingBetween->Value();
  return fields;
}

bool TWPParagraphProp::ApplyFields() {
  for (TWPValueEdit* edit : ValueEdits()) {
    if (!edit->Validate()) {
      edit->SetFocus();
      return false;
    }
  }
  if (const std::optional<TParagraphField> refused = Ctrl_.Apply(Editor_.GetModeControl(), Fields())) {
    MessageBeep(MB_OK);
    if (TWPValueEdit* edit = EditOf(*refused)) edit->SetFocus();
    return false;
  }
  return true;
}

void TWPParagraphProp::SpacingTypeClick() {
  const int kind = SpacingType->ItemIndex();
  if (kind == lsMultiple && SpacingBetween->UnitType() != euMultiple) {
    SpacingBetween->SetUnitType(euMultiple);
    SpacingBetween->MinValue = kMultipleRange.Min;
    SpacingBetween->SetValue(kTwipsPerLine);
  } else if (kind != lsMultiple && SpacingBetween->UnitType() == euMultiple) {
    SpacingBetween->MinValue = kSpacingRange.Min;
    SpacingBetween->SetUnitType(SpacingBefore->UnitType());
    SpacingBetween->SetValue(0);
  }
}

void TWPParagraphProp::UnitChanged(TWPValueEdit& sender) {
  const TWPEditUnit unit = sender.UnitType();
  if (unit == euMultiple) return;
  DialogEditUnit = unit;
  // A multiple keeps its unit: its value is a share of a line, not a length.
  for (TWPValueEdit* edit : ValueEdits())
    if (edit->UnitType() != euMultiple) edit->SetUnitType(unit);
}

void TWPParagraphProp::LayOut() {
  const auto labelWidth = [this](std::initializer_list<TLabelIndex> labels) {
    int width = 0;
    for (TLabelIndex index : labels) width = std::max(width, L[index]->Width());
    return width;
  };
  const auto row = [this](TLabelIndex label, TControl* control, int labelLeft, int controlLeft, int top) {
    L[label]->SetLeft(labelLeft);
    L[label]->SetTop(top + kLabelDrop);
    control->SetLeft(controlLeft);
    control->SetTop(top);
  };
  const int leftEdits =
      kIndent + std::max(labelWidth({kLeft, kFirst, kRight}), labelWidth({kAlignment}) - kIndent + kMargin) +
      kMargin;
  row(kAlignment, cbxAlignment, kMargin, leftEdits, kMargin);
  const int headings = kMargin + kRowHeight + kMargin;
  L[kIndentation]->SetBounds(kMargin, headings, L[kIndentation]->Width(), L[kIndentation]->Height());
  const int firstRow = headings + L[kIndentation]->Height() + kMargin;
  row(kLeft, LeftIndent, kIndent, leftEdits, firstRow);
  row(kFirst, FirstIndent, kIndent, leftEdits, firstRow + kRowHeight);
  row(kRight, RightIndent, kIndent, leftEdits, firstRow + 2 * kRowHeight);
  const int rightColumn = leftEdits + kEditWidth + kColumnGap;
  const int rightEdits =
      rightColumn + kIndent + labelWidth({kBefore, kAfter, kLineSpacing, kValue}) + kMargin;
  L[kSpacing]->SetBounds(rightColumn, headings, L[kSpacing]->Width(), L[kSpacing]->Height());
  row(kBefore, SpacingBefore, rightColumn + kIndent, rightEdits, firstRow);
  row(kAfter, SpacingAfter, rightColumn + kIndent, rightEdits, firstRow + kRowHeight);
  row(kLineSpacing, SpacingType, rightColumn + kIndent, rightEdits, firstRow + 2 * kRowHeight);
  row(kValue, SpacingBetween, rightColumn + kIndent, rightEdits, firstRow + 3 * kRowHeight);
  const int width = ButtonWidthFor({ButOK, ButCancel, ButUpdate}, kButtonWidth);
  const int right = rightEdits + kEditWidth;
  const int buttonsTop = firstRow + 4 * kRowHeight + kMargin;
  TButton* buttons[] = {ButUpdate, ButCancel, ButOK};
  int x = right;
  for (TButton* button : buttons) {
    if (!button->Visible()) continue;
    x -= width;
    button->SetBounds(x, buttonsTop, width, kButtonHeight);
    x -= kButtonGap;
  }
  SetClientSize(right + kMargin, buttonsTop + kButtonHeight + kMargin);
  SetClientWidth(ClientWidth() + TitleOverflow(*this));
}

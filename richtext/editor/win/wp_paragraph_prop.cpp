#include "richtext/editor/win/wp_paragraph_prop.h"

#include <algorithm>

#include "common/win/caption_fit.h"
#include "richtext/editing/paragraph_targets.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/component_text.h"
#include "richtext/editor/paragraph_preview.h"
#include "richtext/editor/unit_value_text.h"
#include "richtext/editor/win/wp_res_label.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/editor/win/wp_value_edit.h"
#include "win/control_placement.h"

namespace {

constexpr int kParLabelBase = 50;
constexpr int kParCaptionId = 52050;
constexpr int kParOkId = 52000;
constexpr int kParCancelId = 52001;
constexpr int kParUpdateId = 52003;
constexpr int kParSpacingKindIds[] = {52061, 52062, 52063};
constexpr const char* kParSpacingKindTexts[] = {"multiple", "at least", "exactly"};
// The alignment items in the order of the alignment codes.
constexpr int kParAlignmentIds[] = {56560, 56562, 56561, 56563};
constexpr const char* kParAlignmentTexts[] = {"Left", "Centered", "Right", "Justified"};
constexpr const char* kParLabelTexts[] = {"Alignment", "Indentation", "Left",        "First Line", "Right",
                                          "Spacing",   "Before",      "Linespacing", "Value",      "After"};

constexpr int kParMargin = 8;
constexpr int kParIndent = 16;
constexpr int kParRowHeight = 28;
constexpr int kParLabelDrop = 4;
constexpr int kParEditWidth = 100;
constexpr int kParEditHeight = 22;
constexpr int kParColumnGap = 24;
constexpr int kParButtonWidth = 75;
constexpr int kParButtonHeight = 25;
constexpr int kParButtonGap = 6;
constexpr int kParPreviewHeight = 110;
constexpr int kParPreviewZoom = 75;
// The paragraphs the preview copies from the caret's on.
constexpr int kParPreviewParagraphs = 6;

enum TLabelIndex {
  kParAlignment,
  kParIndentation,
  kParLeft,
  kParFirst,
  kParRight,
  kParSpacing,
  kParBefore,
  kParLineSpacing,
  kParValue,
  kParAfter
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
    label->SetCaption(kParLabelTexts[i]);
    label->ResourceBase = kParLabelBase;
    label->ResourceIndex = static_cast<int>(i) + 1;
    L[i] = label;
  }
  cbxAlignment =
      PlaceControl<TComboBox>(this, this, "cbxAlignment", 0, 0, kParEditWidth + 20, kParEditHeight);
  cbxAlignment->SetStyle(csDropDownList);
  cbxAlignment->OnChange = [this](TObject*) { UpdateExample(); };
  auto valueEdit = [this](const char* name) {
    auto* edit = PlaceControl<TWPValueEdit>(this, this, name, 0, 0, kParEditWidth, kParEditHeight);
    edit->OnUnitChange = [this, edit](TObject*) { UnitChanged(*edit); };
    edit->OnChange = [this](TObject*) { UpdateExample(); };
    return edit;
  };
  LeftIndent = valueEdit("LeftIndent");
  FirstIndent = valueEdit("FirstIndent");
  RightIndent = valueEdit("RightIndent");
  SpacingBefore = valueEdit("SpacingBefore");
  SpacingAfter = valueEdit("SpacingAfter");
  SpacingType = PlaceControl<TComboBox>(this, this, "SpacingType", 0, 0, kParEditWidth, kParEditHeight);
  SpacingType->SetStyle(csDropDownList);
  SpacingType->OnChange = [this](TObject*) {
    SpacingTypeClick();
    UpdateExample();
  };
  SpacingBetween = valueEdit("SpacingBetween");
  FirstIndent->AllowNegative = true;
  for (TParagraphField field :
       {pfFirstIndent, pfLeftIndent, pfRightIndent, pfSpaceBefore, pfSpaceAfter, pfSpacing}) {
    const TFieldRange range = ParagraphFieldRange(field, lsAtLeast);
    EditOf(field)->MinValue = range.Min;
    EditOf(field)->MaxValue = range.Max;
  }
  for (auto [edit, label] : {std::pair{LeftIndent, kParLeft},
                             {FirstIndent, kParFirst},
                             {RightIndent, kParRight},
                             {SpacingBefore, kParBefore},
                             {SpacingAfter, kParAfter},
                             {SpacingBetween, kParValue}})
    L[label]->SetFocusControl(edit);
  L[kParAlignment]->SetFocusControl(cbxAlignment);
  L[kParLineSpacing]->SetFocusControl(SpacingType);
  ButOK = PlaceControl<TButton>(this, this, "ButOK", 0, 0, kParButtonWidth, kParButtonHeight);
  ButCancel = PlaceControl<TButton>(this, this, "ButCancel", 0, 0, kParButtonWidth, kParButtonHeight);
  ButUpdate = PlaceControl<TButton>(this, this, "ButUpdate", 0, 0, kParButtonWidth, kParButtonHeight);
  ButOK->SetDefault(true);
  ButOK->OnClick = [this](TObject*) {
    if (ApplyFields()) SetModalResult(mrOk);
  };
  ButCancel->Cancel = true;
  ButCancel->ModalResult = mrCancel;
  ButUpdate->OnClick = [this](TObject*) { ApplyFields(); };
  ButUpdate->SetVisible(!autoUpdate);
  WPRichText1 = PlaceControl<TWPRichText>(this, this, "WPRichText1", 0, 0, 0, kParPreviewHeight);
  WPRichText1->SetEnabled(false);
  WPRichText1->SetZooming(kParPreviewZoom);
  WPRichText1->SetWordWrap(true);
  SetCaptions();
  LoadFields();
  LayOut();
  UpdateExample();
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
  SetCaption(ComponentText(kParCaptionId, "Paragraph Format"));
  ButOK->SetCaption(ComponentText(kParOkId, "OK"));
  ButCancel->SetCaption(ComponentText(kParCancelId, "Cancel"));
  ButUpdate->SetCaption(ComponentText(kParUpdateId, "Update"));
  for (TWPResLabel* label : L) label->Loaded();
  for (std::size_t i = 0; i < std::size(kParAlignmentIds); ++i)
    cbxAlignment->Items().Add(ComponentText(kParAlignmentIds[i], kParAlignmentTexts[i]));
  for (std::size_t i = 0; i < std::size(kParSpacingKindIds); ++i)
    SpacingType->Items().Add(ComponentText(kParSpacingKindIds[i], kParSpacingKindTexts[i]));
}

void TWPParagraphProp::FillPreview() {
  WPRichText1->NewText();
  TWPRTFTextInput& doc = Editor_.Document();
  const std::vector<TParagraph*> targets = ParagraphTargets(doc).Paragraphs;
  // The preview starts at the first paragraph the dialog changes.
  TParagraph* first = targets.empty() ? doc.Cursor.Par : targets.front();
  PreviewTargets_ = {-1, -1};
  const TParagraph* source = first;
  for (int i = 0; i < kParPreviewParagraphs && source != nullptr; ++i, source = source->Next) {
    if (std::find(targets.begin(), targets.end(), source) == targets.end()) continue;
    if (PreviewTargets_.first < 0) PreviewTargets_.first = i;
    PreviewTargets_.second = i;
  }
  TWPRTFTextInput& preview = WPRichText1->Document();
  FillParagraphPreview(preview, doc, first, kParPreviewParagraphs);
  preview.MeasureParagraphsFrom(preview.FirstPar);
  preview.SetCursorPosition(0);
}

// The preview starts again from the editor's paragraphs and gets what applying would give them:
// the changed fields on the copies of the paragraphs the dialog changes, nothing on the others.
void TWPParagraphProp::UpdateExample() {
  if (WPRichText1 == nullptr) return;
  FillPreview();
  TWPRTFTextInput& preview = WPRichText1->Document();
  TParagraph* first = preview.ParagraphByIndex(PreviewTargets_.first);
  TParagraph* last = preview.ParagraphByIndex(PreviewTargets_.second);
  if (first != nullptr && last != nullptr && first->FirstLine != nullptr) {
    preview.SetSelectionPoint(first, first->FirstLine, false, false, 0);
    if (last != first) {
      TLine* end = LastLine(last);
      preview.SetSelectionPoint(last, end, false, true, end->Length);
    }
    TParagraphDialogCtrl example = Ctrl_;
    example.Apply(WPRichText1->GetModeControl(), Fields());
    preview.SetSelectionPoint();
    preview.SetCursorPosition(0);
  }
  KeepPreviewLayoutSane(preview);
  WPRichText1->Reformat();
  WPRichText1->Invalidate();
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
    L[kParAfter]->SetVisible(false);
    L[kParBefore]->SetCaption(L[kParBefore]->Caption() + "/" + L[kParAfter]->Caption());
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
    L[label]->SetTop(top + kParLabelDrop);
    control->SetLeft(controlLeft);
    control->SetTop(top);
  };
  const int leftEdits = kParIndent +
                        std::max(labelWidth({kParLeft, kParFirst, kParRight}),
                                 labelWidth({kParAlignment}) - kParIndent + kParMargin) +
                        kParMargin;
  row(kParAlignment, cbxAlignment, kParMargin, leftEdits, kParMargin);
  // The alignment row has the form's width to itself: its list grows into it for a long choice.
  cbxAlignment->SetWidth(ComboWidthFor(*cbxAlignment));
  const int headings = kParMargin + kParRowHeight + kParMargin;
  L[kParIndentation]->SetBounds(kParMargin, headings, L[kParIndentation]->Width(),
                                L[kParIndentation]->Height());
  const int firstRow = headings + L[kParIndentation]->Height() + kParMargin;
  row(kParLeft, LeftIndent, kParIndent, leftEdits, firstRow);
  row(kParFirst, FirstIndent, kParIndent, leftEdits, firstRow + kParRowHeight);
  row(kParRight, RightIndent, kParIndent, leftEdits, firstRow + 2 * kParRowHeight);
  const int rightColumn = leftEdits + kParEditWidth + kParColumnGap;
  const int rightEdits =
      rightColumn + kParIndent + labelWidth({kParBefore, kParAfter, kParLineSpacing, kParValue}) + kParMargin;
  L[kParSpacing]->SetBounds(rightColumn, headings, L[kParSpacing]->Width(), L[kParSpacing]->Height());
  row(kParBefore, SpacingBefore, rightColumn + kParIndent, rightEdits, firstRow);
  row(kParAfter, SpacingAfter, rightColumn + kParIndent, rightEdits, firstRow + kParRowHeight);
  row(kParLineSpacing, SpacingType, rightColumn + kParIndent, rightEdits, firstRow + 2 * kParRowHeight);
  row(kParValue, SpacingBetween, rightColumn + kParIndent, rightEdits, firstRow + 3 * kParRowHeight);
  const int width = ButtonWidthFor({ButOK, ButCancel, ButUpdate}, kParButtonWidth);
  const int right = rightEdits + kParEditWidth;
  const int previewTop = firstRow + 4 * kParRowHeight + kParMargin;
  WPRichText1->SetBounds(kParMargin, previewTop, rightEdits + kParEditWidth - kParMargin, kParPreviewHeight);
  const int buttonsTop = previewTop + kParPreviewHeight + kParMargin;
  TButton* buttons[] = {ButUpdate, ButCancel, ButOK};
  int x = right;
  for (TButton* button : buttons) {
    if (!button->Visible()) continue;
    x -= width;
    button->SetBounds(x, buttonsTop, width, kParButtonHeight);
    x -= kParButtonGap;
  }
  SetClientSize(right + kParMargin, buttonsTop + kParButtonHeight + kParMargin);
  SetClientWidth(ClientWidth() + TitleOverflow(*this));
}

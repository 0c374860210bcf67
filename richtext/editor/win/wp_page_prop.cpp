#include "richtext/editor/win/wp_page_prop.h"

#include <algorithm>
#include <cmath>

#include "base/scoped_value.h"
#include "common/win/caption_fit.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/component_text.h"
#include "richtext/editor/win/wp_res_label.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/editor/win/wp_value_edit.h"
#include "richtext/model/page_def.h"
#include "richtext/model/wp_defs.h"
#include "win/control_placement.h"
#include "win/printer.h"
#include "win/radio_button.h"

namespace {

constexpr int kPageCaptionId = 52016;
constexpr int kPageOkId = 52000;
constexpr int kPageCancelId = 52001;
constexpr int kPagePaperId = 52017;
constexpr int kPageMarginsId = 52020;
constexpr int kPageOrientationId = 52026;
constexpr int kPagePortraitId = 52027;
constexpr int kPageLandscapeId = 52028;
constexpr int kPagePrinterId = 52029;
constexpr int kPageLabelBase = 16;
// Width, Height, Top, Bottom, Left, Right: their texts' numbers after the label base.
constexpr std::array<int, 6> kPageLabelIndexes = {2, 3, 5, 7, 6, 8};
constexpr std::array<const char*, 6> kPageLabelTexts = {"Width", "Height", "Top", "Bottom", "Left", "Right"};

constexpr int kPageMargin = 8;
constexpr int kPageInner = 12;
constexpr int kPageGroupTop = 22;
constexpr int kPageRowHeight = 28;
constexpr int kPageEditWidth = 100;
constexpr int kPageEditHeight = 22;
constexpr int kPagePaperWidth = 220;
constexpr int kPagePreviewHeight = 150;
constexpr int kPageRadioHeight = 44;
constexpr int kPageButtonWidth = 75;
constexpr int kPageButtonHeight = 25;
// The page drawing: the room kept around the page, the pitch of its text lines (twips).
constexpr int kPagePreviewRoom = 20;
constexpr int kPageTextLinePitch = 288;

}  // namespace

TWPPageProp::TWPPageProp(TComponent* owner, TWPCustomRichText& editor, bool preview)
    : TForm(owner), Editor_(editor) {
  SetName("WPPageProp");
  SetBorderStyle(bsDialog);
  Position = poScreenCenter;
  KeyPreview = true;
  PagePreview = PlaceControl<TPaintBox>(this, this, "PagePreview", 0, 0, 0, kPagePreviewHeight);
  PagePreview->OnPaint = [this](TObject*) { PaintPage(); };
  PagePreview->SetVisible(preview);
  PaperGroup = PlaceControl<TGroupBox>(this, this, "PaperGroup", 0, 0, 0, 0);
  cbxPaperSize =
      PlaceControl<TComboBox>(this, PaperGroup, "cbxPaperSize", 0, 0, kPagePaperWidth, kPageEditHeight);
  cbxPaperSize->SetStyle(csDropDownList);
  cbxPaperSize->OnChange = [this](TObject*) { PaperChosen(); };
  MarginGroup = PlaceControl<TGroupBox>(this, this, "MarginGroup", 0, 0, 0, 0);
  const auto valueEdit = [this](TWinControl* parent, const char* name) {
    auto* edit = PlaceControl<TWPValueEdit>(this, parent, name, 0, 0, kPageEditWidth, kPageEditHeight);
    edit->OnUnitChange = [this, edit](TObject*) { UnitChanged(*edit); };
    edit->OnChange = [this](TObject*) { PagePreview->Invalidate(); };
    return edit;
  };
  PW = valueEdit(PaperGroup, "PW");
  PH = valueEdit(PaperGroup, "PH");
  MT = valueEdit(MarginGroup, "MT");
  MB = valueEdit(MarginGroup, "MB");
  ML = valueEdit(MarginGroup, "ML");
  MR = valueEdit(MarginGroup, "MR");
  for (TWPValueEdit* edit : {PW, PH}) {
    edit->MinValue = kPaperRange.Min;
    edit->MaxValue = kPaperRange.Max;
    edit->OnChange = [this](TObject*) { SizeChanged(); };
  }
  for (TWPValueEdit* edit : {MT, MB, ML, MR}) {
    edit->MinValue = kMarginRange.Min;
    edit->MaxValue = kMarginRange.Max;
    // A margin that leaves no text area or reaches into the printer's edge is corrected as soon as
    // the user leaves it, so the drawing and the other fields never work with it.
    edit->OnExit = [this](TObject*) { Show(Ctrl_.Checked(Fields())); };
  }
  const std::array<TWPValueEdit*, 6> labelled = {PW, PH, MT, MB, ML, MR};
  for (std::size_t i = 0; i < Labels.size(); ++i) {
    auto* label = new TWPResLabel(this);
    label->SetParent(labelled[i]->Parent());
    label->SetCaption(kPageLabelTexts[i]);
    label->ResourceBase = kPageLabelBase;
    label->ResourceIndex = kPageLabelIndexes[i];
    label->SetFocusControl(labelled[i]);
    Labels[i] = label;
  }
  rgOrientation = PlaceControl<TRadioGroup>(this, this, "rgOrientation", 0, 0, 0, kPageRadioHeight);
  rgOrientation->SetColumns(2);
  btnOK = PlaceControl<TButton>(this, this, "btnOK", 0, 0, kPageButtonWidth, kPageButtonHeight);
  btnCancel = PlaceControl<TButton>(this, this, "btnCancel", 0, 0, kPageButtonWidth, kPageButtonHeight);
  btnPrinter = PlaceControl<TButton>(this, this, "btnPrinter", 0, 0, kPageButtonWidth, kPageButtonHeight);
  btnOK->SetDefault(true);
  btnOK->OnClick = [this](TObject*) { OkClick(); };
  btnCancel->Cancel = true;
  btnCancel->ModalResult = mrCancel;
  btnPrinter->OnClick = [this](TObject*) {
    if (Editor_.PrinterSetup()) ReadPrinterEdges();
  };
  SetCaptions();
  for (TWPValueEdit* edit : ValueEdits()) edit->SetUnitType(DialogEditUnit);
  ReadPrinterEdges();
  rgOrientation->OnClick = [this](TObject*) { Show(Ctrl_.Checked(Fields())); };
  LayOut(preview);
  SetActiveControl(cbxPaperSize);
}

std::array<TWPValueEdit*, 6> TWPPageProp::ValueEdits() const {
  return {PW, PH, MT, MB, ML, MR};
}

void TWPPageProp::SetCaptions() {
  SetCaption(ComponentText(kPageCaptionId, "Page Layout"));
  btnOK->SetCaption(ComponentText(kPageOkId, "OK"));
  btnCancel->SetCaption(ComponentText(kPageCancelId, "Cancel"));
  btnPrinter->SetCaption(ComponentText(kPagePrinterId, "&Printer"));
  PaperGroup->SetCaption(FormatGroupCaption(ComponentText(kPagePaperId, "Papersize")));
  MarginGroup->SetCaption(FormatGroupCaption(ComponentText(kPageMarginsId, "Margins")));
  rgOrientation->SetCaption(FormatGroupCaption(ComponentText(kPageOrientationId, "Orientation")));
  rgOrientation->Items().Add(ComponentText(kPagePortraitId, "&Portrait"));
  rgOrientation->Items().Add(ComponentText(kPageLandscapeId, "&Landscape"));
  for (TWPResLabel* label : Labels) label->Loaded();
  for (const TWPPageDef& paper : WPPageDefs) cbxPaperSize->Items().Add(paper.Name);
}

// The printer's edges, read again after the printer set-up.
void TWPPageProp::ReadPrinterEdges() {
  // A printer that is not there tells no resolution, and so no edges.
  TPrinter& printer = Printer();
  const TPageMargins minimum = PrinterMinimumMargins(
      {printer.DeviceCaps(PHYSICALWIDTH), printer.DeviceCaps(PHYSICALHEIGHT),
       printer.DeviceCaps(PHYSICALOFFSETX), printer.DeviceCaps(PHYSICALOFFSETY), printer.DeviceCaps(HORZRES),
       printer.DeviceCaps(VERTRES), printer.DeviceCaps(LOGPIXELSX), printer.DeviceCaps(LOGPIXELSY)});
  const bool opening = cbxPaperSize->ItemIndex() < 0 && !Visible();
  const TPageFields shown = opening ? TPageFields{} : Fields();
  Ctrl_.Load(Editor_.Document().Header, minimum);
  Show(opening ? Ctrl_.Shown() : Ctrl_.Checked(shown));
}

TPageFields TWPPageProp::Fields() {
  TPageFields fields;
  fields.Width = PW->Value();
  fields.Height = PH->Value();
  fields.Landscape = rgOrientation->ItemIndex() == 1;
  fields.Margins = {ML->Value(), MT->Value(), MR->Value(), MB->Value()};
  return fields;
}

void TWPPageProp::Show(const TPageFields& fields) {
  {
    const TScopedValue<bool> suspended(Suspended_, true);
    PW->SetValue(fields.Width);
    PH->SetValue(fields.Height);
  }
  rgOrientation->SetItemIndex(fields.Landscape ? 1 : 0);
  ML->SetValue(fields.Margins.Left);
  MT->SetValue(fields.Margins.Top);
  MR->SetValue(fields.Margins.Right);
  MB->SetValue(fields.Margins.Bottom);
  SizeChanged();
}

void TWPPageProp::PaperChosen() {
  const int index = cbxPaperSize->ItemIndex();
  if (index > 0) Show(Ctrl_.Checked(TPageDialogCtrl::WithPaper(Fields(), index)));
  SizeChanged();
}

void TWPPageProp::SizeChanged() {
  if (!Suspended_) {
    const int index = PaperIndexOf(PW->Value(), PH->Value());
    if (cbxPaperSize->ItemIndex() != index) cbxPaperSize->SetItemIndex(index);
  }
  const bool custom = cbxPaperSize->ItemIndex() <= 0;
  for (TWPValueEdit* edit : {PW, PH}) {
    edit->SetEnabled(custom);
    edit->SetColor(custom ? clWindow : clBtnFace);
  }
  PagePreview->Invalidate();
}

void TWPPageProp::OkClick() {
  for (TWPValueEdit* edit : ValueEdits()) {
    if (!edit->Validate()) {
      edit->SetFocus();
      return;
    }
  }
  TWPCustomRichText& editor = Editor_;
  struct TComponentPage : TPageTarget {
    explicit TComponentPage(TWPCustomRichText& e) : Editor(e) {}
    bool SetPage(int landscape, int width, int height, int left, int right, int top, int bottom) override {
      if (!Editor.Changing()) return false;
      // The orientation turns the paper first, so the sizes given are the paper's in portrait.
      if (landscape >= 0) Editor.Document().Header.SetLandscape(landscape != 0);
      Editor.Document().SetPageLayout(left, right, top, bottom, width, height);
      Editor.Reformat();
      Editor.Invalidate();
      Editor.Change();
      return true;
    }
    TWPCustomRichText& Editor;
  } target(editor);
  if (Ctrl_.Apply(target, Fields())) {
    MessageBeep(MB_OK);
    PW->SetFocus();
    return;
  }
  SetModalResult(mrOk);
}

void TWPPageProp::UnitChanged(TWPValueEdit& sender) {
  DialogEditUnit = sender.UnitType();
  for (TWPValueEdit* edit : ValueEdits()) edit->SetUnitType(DialogEditUnit);
}

void TWPPageProp::PaintPage() {
  TCanvas& canvas = PagePreview->Canvas();
  const TPageFields page = Fields();
  int across = std::max(page.Width, 1);
  int down = std::max(page.Height, 1);
  if (page.Landscape) std::swap(across, down);
  const float scale = static_cast<float>(PagePreview->Height() - kPagePreviewRoom) /
                      static_cast<float>(std::max(across, down));
  const int width = static_cast<int>(std::lround(across * scale));
  const int height = static_cast<int>(std::lround(down * scale));
  const int left = (PagePreview->Width() - width) / 2;
  const int top = (PagePreview->Height() - height) / 2;
  canvas.Pen.Color = clBlack;
  canvas.Pen.Style = psSolid;
  canvas.Brush.Style = bsClear;
  canvas.Rectangle({left + 1, top + 1, left + width + 1, top + height + 1});
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = clWhite;
  canvas.Rectangle({left, top, left + width, top + height});
  const auto scaled = [scale](int twips) { return static_cast<int>(std::lround(twips * scale)); };
  const int y1 = top + 1 + scaled(page.Margins.Top);
  const int y2 = top + height - 1 - scaled(page.Margins.Bottom);
  const int g = left + 1 + scaled(page.Margins.Left);
  const int h = left + width - 1 - scaled(page.Margins.Right);
  const int pitch = std::max(1, scaled(kPageTextLinePitch));
  if (g < h) {
    int line = 0;
    for (int y = y1 + 1; y < y2; y += pitch, ++line) {
      const int kind = line % 5;
      if (kind == 4) continue;
      canvas.MoveTo(g + 1, y);
      canvas.LineTo(kind == 3 ? h - (h - g) / 4 : h - 1, y);
    }
  }
  canvas.Pen.Style = psDot;
  canvas.Pen.Color = clGray;
  canvas.Brush.Style = bsClear;
  canvas.Rectangle({g, y1, h, y2});
  canvas.Pen.Style = psSolid;
}

void TWPPageProp::LayOut(bool preview) {
  const auto labelWidth = [this](std::initializer_list<std::size_t> labels) {
    int width = 0;
    for (std::size_t index : labels) width = std::max(width, Labels[index]->Width());
    return width;
  };
  const auto row = [](TControl* label, TControl* edit, int labelLeft, int editLeft, int top) {
    label->SetLeft(labelLeft);
    label->SetTop(top + 4);
    edit->SetBounds(editLeft, top, kPageEditWidth, kPageEditHeight);
  };
  // The paper: its list, then width and height.
  const int paperEdits = kPageInner + labelWidth({0, 1}) + kPageMargin;
  cbxPaperSize->SetBounds(kPageInner, kPageGroupTop,
                          std::max(kPagePaperWidth, paperEdits + kPageEditWidth - kPageInner),
                          kPageEditHeight);
  row(Labels[0], PW, kPageInner, paperEdits, kPageGroupTop + kPageRowHeight + 4);
  row(Labels[1], PH, kPageInner, paperEdits, kPageGroupTop + 2 * kPageRowHeight + 4);
  const int paperWidth =
      std::max(cbxPaperSize->Width(), paperEdits + kPageEditWidth - kPageInner) + 2 * kPageInner;
  const int groupHeight = kPageGroupTop + 3 * kPageRowHeight + kPageInner;
  const int top = preview ? kPagePreviewHeight + kPageMargin : kPageMargin;
  PaperGroup->SetBounds(kPageMargin, top, paperWidth, groupHeight);
  // The margins in two columns: top and bottom, left and right.
  const int firstEdits = kPageInner + labelWidth({2, 3}) + kPageMargin;
  const int secondLabels = firstEdits + kPageEditWidth + kPageInner;
  const int secondEdits = secondLabels + labelWidth({4, 5}) + kPageMargin;
  row(Labels[2], MT, kPageInner, firstEdits, kPageGroupTop);
  row(Labels[3], MB, kPageInner, firstEdits, kPageGroupTop + kPageRowHeight);
  row(Labels[4], ML, secondLabels, secondEdits, kPageGroupTop);
  row(Labels[5], MR, secondLabels, secondEdits, kPageGroupTop + kPageRowHeight);
  const int marginWidth = secondEdits + kPageEditWidth + kPageInner;
  MarginGroup->SetBounds(kPageMargin + paperWidth + kPageMargin, top, marginWidth,
                         kPageGroupTop + 2 * kPageRowHeight + kPageInner);
  rgOrientation->SetBounds(MarginGroup->Left(), MarginGroup->Top() + MarginGroup->Height() + kPageMargin,
                           marginWidth, kPageRadioHeight);
  const int right = MarginGroup->Left() + marginWidth;
  const int buttons = ButtonWidthFor({btnOK, btnCancel, btnPrinter}, kPageButtonWidth);
  const int buttonsTop =
      std::max(PaperGroup->Top() + groupHeight, rgOrientation->Top() + kPageRadioHeight) + kPageMargin;
  btnPrinter->SetBounds(kPageMargin, buttonsTop, buttons, kPageButtonHeight);
  btnCancel->SetBounds(right - buttons, buttonsTop, buttons, kPageButtonHeight);
  btnOK->SetBounds(right - 2 * buttons - kPageMargin, buttonsTop, buttons, kPageButtonHeight);
  PagePreview->SetBounds(kPageMargin, kPageMargin, right - kPageMargin, kPagePreviewHeight - kPageMargin);
  SetClientSize(right + kPageMargin, buttonsTop + kPageButtonHeight + kPageMargin);
  SetClientWidth(ClientWidth() + TitleOverflow(*this));
}

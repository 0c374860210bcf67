#include "richtext/editor/win/wp_paragraph_bord.h"

#include <algorithm>

#include "common/win/caption_fit.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/color_selector_grid.h"
#include "richtext/editor/component_text.h"
#include "richtext/editor/win/wp_combo_box.h"
#include "richtext/editor/win/wp_res_label.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/editor/win/wp_tool_button.h"
#include "richtext/editor/win/wp_value_edit.h"
#include "richtext/editor/win/wpt_color_selector.h"
#include "richtext/model/paragraph_shading.h"
#include "richtext/model/wp_defs.h"
#include "win/control_placement.h"

namespace {

constexpr int kBordCaptionId = 52030;
constexpr int kBordOkId = 52000;
constexpr int kBordCancelId = 52001;
constexpr int kBordUpdateId = 52003;
constexpr int kBordBoxId = 52036;
constexpr int kBordDoubleId = 52037;
constexpr int kBordDottedId = 52038;
constexpr int kBordStyleId = 52043;
constexpr int kBordBordersId = 52045;
constexpr int kBordLabelBase = 30;

constexpr int kBordMargin = 8;
constexpr int kBordInner = 12;
constexpr int kBordGroupTop = 22;
constexpr int kBordTool = 25;
constexpr int kBordGap = 4;
constexpr int kBordEditWidth = 90;
constexpr int kBordEditHeight = 22;
constexpr int kBordRow = 28;
constexpr int kBordPreview = 110;
constexpr int kBordButtonWidth = 75;
constexpr int kBordButtonHeight = 25;
constexpr int kBordGlyph = 16;
// The colour glyphs' transparent background: magenta, which no colour table entry shows here.
constexpr TColor kBordGlyphKey = 0xFF00FF;
// Each side button and the box toggle alone.
constexpr int kBordFirstGroup = 11;

// A side's glyph: a grey square with the side drawn black and thick.
enum TSide { sdTop, sdLeft, sdRight, sdBottom, sdAll };

void DrawSideGlyph(TBitmap& glyph, TSide side) {
  glyph.SetSize(kBordGlyph, kBordGlyph);
  TCanvas& canvas = glyph.Canvas();
  canvas.Brush.Color = clWhite;
  canvas.FillRect({0, 0, kBordGlyph, kBordGlyph});
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clGray;
  canvas.Brush.Style = bsClear;
  canvas.Rectangle({1, 1, kBordGlyph - 1, kBordGlyph - 1});
  canvas.Pen.Width = 2;
  canvas.Pen.Color = clBlack;
  const int low = 2;
  const int high = kBordGlyph - 3;
  const auto line = [&canvas](int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  if (side == sdTop || side == sdAll) line(low, low, high, low);
  if (side == sdLeft || side == sdAll) line(low, low, low, high);
  if (side == sdRight || side == sdAll) line(high, low, high, high);
  if (side == sdBottom || side == sdAll) line(low, high, high, high);
  canvas.Brush.Style = bsSolid;
  glyph.SetTransparentColor(clWhite);
}

}  // namespace

TWPParagraphBord::TWPParagraphBord(TComponent* owner, TWPCustomRichText& editor, bool autoUpdate)
    : TForm(owner), Editor_(editor) {
  SetName("WPParagraphBord");
  SetBorderStyle(bsDialog);
  Position = poScreenCenter;
  KeyPreview = true;
  BorderGroup = PlaceControl<TGroupBox>(this, this, "BorderGroup", 0, 0, 0, 0);
  const auto toolButton = [this](const char* name, int group) {
    auto* button = PlaceControl<TWPToolButton>(this, BorderGroup, name, 0, 0, kBordTool, kBordTool);
    if (group != 0) {
      button->SetGroupIndex(group);
      button->AllowAllUp = true;
    }
    return button;
  };
  btnTop = toolButton("btnTop", kBordFirstGroup);
  btnLeft = toolButton("btnLeft", kBordFirstGroup + 1);
  btnRight = toolButton("btnRight", kBordFirstGroup + 2);
  btnBottom = toolButton("btnBottom", kBordFirstGroup + 3);
  cbxAll = toolButton("cbxAll", kBordFirstGroup + 4);
  drBox = toolButton("drBox", kBordFirstGroup + 5);
  btnTColor = toolButton("btnTColor", 0);
  btnLColor = toolButton("btnLColor", 0);
  btnRColor = toolButton("btnRColor", 0);
  btnBColor = toolButton("btnBColor", 0);
  WPToolButton1 = toolButton("WPToolButton1", 0);
  const std::array<TWPToolButton*, 5> sides = {btnTop, btnLeft, btnRight, btnBottom, cbxAll};
  for (std::size_t i = 0; i < sides.size(); ++i) DrawSideGlyph(sides[i]->Glyph(), static_cast<TSide>(i));
  for (TWPToolButton* side : Sides()) side->OnClick = [this](TObject*) { SideClicked(); };
  cbxAll->OnClick = [this](TObject*) {
    for (TWPToolButton* side : Sides()) side->SetDown(cbxAll->Down());
    PaintBox1->Invalidate();
  };
  drBox->OnClick = [this](TObject*) {
    if (drBox->Down())
      for (TWPToolButton* side : Sides()) side->SetDown(true);
    SideClicked();
  };
  for (TWPToolButton* button : {btnTColor, btnLColor, btnRColor, btnBColor})
    button->OnClick = [this, button](TObject*) { ChooseColor(*button, false); };
  WPToolButton1->OnClick = [this](TObject*) { ChooseColor(*WPToolButton1, true); };

  StyleGroup = PlaceControl<TGroupBox>(this, this, "StyleGroup", 0, 0, 0, 0);
  Label1 = PlaceControl<TWPResLabel>(this, StyleGroup, "Label1", 0, 0, 0, 0);
  Label2 = PlaceControl<TWPResLabel>(this, StyleGroup, "Label2", 0, 0, 0, 0);
  vePenWidth =
      PlaceControl<TWPValueEdit>(this, StyleGroup, "vePenWidth", 0, 0, kBordEditWidth, kBordEditHeight);
  veSpace = PlaceControl<TWPValueEdit>(this, StyleGroup, "veSpace", 0, 0, kBordEditWidth, kBordEditHeight);
  Ndouble = PlaceControl<TCheckBox>(this, StyleGroup, "Ndouble", 0, 0, 0, 0);
  Dotted = PlaceControl<TCheckBox>(this, StyleGroup, "Dotted", 0, 0, 0, 0);
  for (TWPValueEdit* edit : {vePenWidth, veSpace}) {
    edit->SetUnitType(euPt);
    edit->AvailableUnits = 0;
    edit->MinValue = 0;
    edit->OnChange = [this](TObject*) { PaintBox1->Invalidate(); };
  }
  vePenWidth->MaxValue = kMaxBorderWidth;
  veSpace->MaxValue = kMaxBorderDistance;
  Label1->SetFocusControl(vePenWidth);
  Label2->SetFocusControl(veSpace);
  Ndouble->OnClick = [this](TObject*) { PaintBox1->Invalidate(); };
  Dotted->OnClick = [this](TObject*) { DottedClicked(); };

  WPResLabel1 = PlaceControl<TWPResLabel>(this, this, "WPResLabel1", 0, 0, 0, 0);
  cbxShading = PlaceControl<TWPComboBox>(this, this, "cbxShading", 0, 0, kBordEditWidth, kBordEditHeight);
  cbxShading->DontApplyChanges = true;
  cbxShading->RtfEdit = &editor;
  cbxShading->SetComboBoxStyle(cbsBKColor);
  cbxShading->OnChange = [this](TObject*) { PaintBox1->Invalidate(); };
  cpxShadingValue =
      PlaceControl<TWPValueEdit>(this, this, "cpxShadingValue", 0, 0, kBordEditWidth, kBordEditHeight);
  cpxShadingValue->SetUnitType(euPercent);
  cpxShadingValue->AvailableUnits = 0;
  cpxShadingValue->MinValue = kShadingRange.Min;
  cpxShadingValue->MaxValue = kShadingRange.Max;
  cpxShadingValue->OnChange = [this](TObject*) { PaintBox1->Invalidate(); };
  WPResLabel1->SetFocusControl(cbxShading);

  PaintBox1 = PlaceControl<TPaintBox>(this, this, "PaintBox1", 0, 0, 0, kBordPreview);
  PaintBox1->OnPaint = [this](TObject*) { PaintPreview(); };
  btnOk = PlaceControl<TButton>(this, this, "btnOk", 0, 0, kBordButtonWidth, kBordButtonHeight);
  btnCancel = PlaceControl<TButton>(this, this, "btnCancel", 0, 0, kBordButtonWidth, kBordButtonHeight);
  btnUpdate = PlaceControl<TButton>(this, this, "btnUpdate", 0, 0, kBordButtonWidth, kBordButtonHeight);
  btnOk->SetDefault(true);
  btnOk->OnClick = [this](TObject*) {
    if (ApplyFields()) SetModalResult(mrOk);
  };
  btnCancel->Cancel = true;
  btnCancel->ModalResult = mrCancel;
  btnUpdate->OnClick = [this](TObject*) { ApplyFields(); };
  btnUpdate->SetVisible(!autoUpdate);
  SetCaptions();
  TWPSetModeControl& facade = Editor_.GetModeControl();
  if (const TParagraph* par = Editor_.Document().Cursor.Par)
    Ctrl_.Load(*par, Editor_.Document().ExtendedColorMode, facade.ParColor(), facade.ParShading());
  Show(Ctrl_.Shown());
  LayOut();
}

void TWPParagraphBord::SetCaptions() {
  SetCaption(ComponentText(kBordCaptionId, "Lines"));
  btnOk->SetCaption(ComponentText(kBordOkId, "OK"));
  btnCancel->SetCaption(ComponentText(kBordCancelId, "Cancel"));
  btnUpdate->SetCaption(ComponentText(kBordUpdateId, "Update"));
  drBox->SetCaption(FormatGroupCaption(ComponentText(kBordBoxId, "Draw Box")));
  Ndouble->SetCaption(ComponentText(kBordDoubleId, "Double"));
  Dotted->SetCaption(ComponentText(kBordDottedId, "Dotted"));
  StyleGroup->SetCaption(FormatGroupCaption(ComponentText(kBordStyleId, "Style")));
  BorderGroup->SetCaption(FormatGroupCaption(ComponentText(kBordBordersId, "Borders")));
  const std::array<std::pair<TWPResLabel*, std::pair<int, const char*>>, 3> labels = {
      {{Label1, {10, "Width"}}, {Label2, {11, "Space"}}, {WPResLabel1, {14, "Shading"}}}};
  for (const auto& [label, text] : labels) {
    label->SetCaption(text.second);
    label->ResourceBase = kBordLabelBase;
    label->ResourceIndex = text.first;
    label->Loaded();
  }
}

void TWPParagraphBord::Show(const TBorderFields& fields) {
  const TBorderChoice& borders = fields.Borders;
  btnTop->SetDown(borders.Top);
  btnLeft->SetDown(borders.Left);
  btnRight->SetDown(borders.Right);
  btnBottom->SetDown(borders.Bottom);
  drBox->SetDown(borders.Box);
  Ndouble->SetChecked(borders.Double);
  Dotted->SetChecked(borders.Dotted);
  vePenWidth->SetEnabled(!borders.Dotted);
  // Colours in the order the choice keeps them: left, right, top, bottom.
  btnLColor->Tag = borders.Colors[0];
  btnRColor->Tag = borders.Colors[1];
  btnTColor->Tag = borders.Colors[2];
  btnBColor->Tag = borders.Colors[3];
  for (TWPToolButton* button : {btnTColor, btnLColor, btnRColor, btnBColor, WPToolButton1})
    PaintColor(*button);
  vePenWidth->SetValue(borders.Width);
  veSpace->SetValue(borders.Distance);
  // The list holds the standard colours; any other colour of the document joins it where it sorts.
  cbxShading->ShowNumber(fields.ShadingColor);
  cpxShadingValue->SetValue(fields.Shading);
  SideClicked();
}

TBorderFields TWPParagraphBord::Fields() {
  TBorderFields fields;
  TBorderChoice& borders = fields.Borders;
  borders.Top = btnTop->Down();
  borders.Left = btnLeft->Down();
  borders.Right = btnRight->Down();
  borders.Bottom = btnBottom->Down();
  borders.Box = drBox->Down();
  borders.Double = Ndouble->Checked();
  borders.Dotted = Dotted->Checked();
  borders.Width = vePenWidth->Value();
  borders.Distance = veSpace->Value();
  borders.Colors = {static_cast<int>(btnLColor->Tag), static_cast<int>(btnRColor->Tag),
                    static_cast<int>(btnTColor->Tag), static_cast<int>(btnBColor->Tag)};
  fields.ShadingColor = ShadingColor();
  fields.Shading = cpxShadingValue->Value();
  return fields;
}

bool TWPParagraphBord::ApplyFields() {
  for (TWPValueEdit* edit : {vePenWidth, veSpace, cpxShadingValue}) {
    if (!edit->Validate()) {
      edit->SetFocus();
      return false;
    }
  }
  struct TComponentProtocol : TChangeProtocol {
    explicit TComponentProtocol(TWPCustomRichText& e) : Editor(e) {}
    bool Changing() override { return Editor.Changing(); }
    void Change() override { Editor.Change(); }
    TWPCustomRichText& Editor;
  } protocol(Editor_);
  if (Ctrl_.Apply(Editor_.GetModeControl(), Editor_.Document(), protocol, Fields())) {
    MessageBeep(MB_OK);
    return false;
  }
  Editor_.Invalidate();
  return true;
}

// The list's items carry their colour numbers; their positions differ from them once the list holds
// colours beyond the standard ones. A list that lost its choice (the drop-down fills it anew) keeps
// the colour it opened with.
int TWPParagraphBord::ShadingColor() {
  const int index = cbxShading->ItemIndex();
  return index >= 0 ? static_cast<int>(cbxShading->Items().Data(index)) : Ctrl_.Shown().ShadingColor;
}

void TWPParagraphBord::SideClicked() {
  const auto sides = Sides();
  cbxAll->SetDown(
      std::all_of(sides.begin(), sides.end(), [](const TWPToolButton* side) { return side->Down(); }));
  PaintBox1->Invalidate();
}

void TWPParagraphBord::ChooseColor(TWPToolButton& button, bool forAll) {
  int index = ColorSelectorGrid::kNoChoice;
  ShowColorSelector(this, button, &Editor_, index);
  if (index < 0 || index >= ColorSelectorGrid::kNoChoice) return;
  button.Tag = index;
  if (forAll)
    for (TWPToolButton* side : {btnTColor, btnLColor, btnRColor, btnBColor}) side->Tag = index;
  for (TWPToolButton* each : {btnTColor, btnLColor, btnRColor, btnBColor, WPToolButton1}) PaintColor(*each);
  PaintBox1->Invalidate();
}

void TWPParagraphBord::PaintColor(TWPToolButton& button) {
  TBitmap& glyph = button.Glyph();
  glyph.SetSize(kBordGlyph, kBordGlyph);
  TCanvas& canvas = glyph.Canvas();
  canvas.Brush.Color = kBordGlyphKey;
  canvas.FillRect({0, 0, kBordGlyph, kBordGlyph});
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  canvas.Brush.Color = button.Tag > 0 ? Editor_.GetColorTableEntry(static_cast<int>(button.Tag)) : clBlack;
  canvas.Rectangle({2, 2, kBordGlyph - 2, kBordGlyph - 2});
  glyph.SetTransparentColor(kBordGlyphKey);
  button.Invalidate();
}

void TWPParagraphBord::DottedClicked() {
  if (Dotted->Checked() && vePenWidth->Value() > kMaxDottedWidth) vePenWidth->SetValue(kMaxDottedWidth);
  vePenWidth->SetEnabled(!Dotted->Checked());
  PaintBox1->Invalidate();
}

void TWPParagraphBord::PaintPreview() {
  TCanvas& canvas = PaintBox1->Canvas();
  const int width = PaintBox1->Width();
  const int height = PaintBox1->Height();
  canvas.Brush.Color = clWhite;
  canvas.Pen.Style = psSolid;
  canvas.FillRect({0, 0, width, height});
  // The shading as the page will show it: the colour laid over white at the percentage.
  const int shadingColor = ShadingColor();
  const TColor fill = shadingColor >= 0 && shadingColor < kColorEntries
                          ? ShadingFill(shadingColor, Editor_.Document().Header.ColorEntry(shadingColor),
                                        cpxShadingValue->Value())
                          : clNone;
  const TColor shading = fill != clNone ? fill : clWhite;
  const std::string text = "  Test  ";
  const int space = 2 * (veSpace->Value() / kBorderSpaceUnit);
  const int textWidth = canvas.TextWidth(text);
  const int textHeight = 14;
  const int a = (width - textWidth - space) / 2;
  const int y1 = (height - textHeight - space) / 2;
  const int b = a + textWidth + space;
  const int y2 = y1 + textHeight + space;
  canvas.Brush.Color = shading;
  canvas.Pen.Color = shading;
  canvas.Rectangle({a, y1, b, y2});
  canvas.Font.SetColor(static_cast<TColor>(~static_cast<std::uint32_t>(ColorToRGB(shading)) & 0xFFFFFF));
  canvas.TextOut((width - textWidth) / 2, (height - textHeight + 4) / 2, text);
  const int pen = std::max(1, vePenWidth->Value() / kBorderSpaceUnit);
  canvas.Pen.Style = Dotted->Checked() ? psDot : psSolid;
  canvas.Pen.Width = pen;
  const bool box = drBox->Down();
  const int out = pen + 2;
  const auto side = [&](const TWPToolButton& on, const TWPToolButton& color, int x1, int y1s, int x2, int y2s,
                        int dx, int dy) {
    if (!on.Down() && !box) return;
    canvas.Pen.Color = color.Tag > 0 ? Editor_.GetColorTableEntry(static_cast<int>(color.Tag)) : clBlack;
    canvas.MoveTo(x1, y1s);
    canvas.LineTo(x2, y2s);
    if (!Ndouble->Checked()) return;
    canvas.MoveTo(x1 + dx * out - (dy != 0 ? out : 0), y1s + dy * out - (dx != 0 ? out : 0));
    canvas.LineTo(x2 + dx * out + (dy != 0 ? out : 0), y2s + dy * out + (dx != 0 ? out : 0));
  };
  side(*btnTop, *btnTColor, a, y1, b, y1, 0, -1);
  side(*btnLeft, *btnLColor, a, y1, a, y2, -1, 0);
  side(*btnRight, *btnRColor, b, y1, b, y2, 1, 0);
  side(*btnBottom, *btnBColor, a, y2, b, y2, 0, 1);
  canvas.Pen.Width = 1;
  canvas.Pen.Style = psSolid;
}

void TWPParagraphBord::LayOut() {
  // Borders: the four sides with their colours in a column, then all sides, one colour and the box.
  int y = kBordGroupTop;
  for (auto [side, color] : {std::pair{btnTop, btnTColor},
                             {btnLeft, btnLColor},
                             {btnRight, btnRColor},
                             {btnBottom, btnBColor},
                             {cbxAll, WPToolButton1}}) {
    side->SetBounds(kBordInner, y, kBordTool, kBordTool);
    color->SetBounds(kBordInner + kBordTool + kBordGap, y, kBordTool, kBordTool);
    y += kBordTool + kBordGap;
  }
  const int boxWidth = std::max(2 * kBordTool + kBordGap, drBox->CaptionExtent().cx + 2 * kBordGap);
  drBox->SetBounds(kBordInner, y, boxWidth, kBordTool);
  const int borderWidth = kBordInner + boxWidth + kBordInner;
  const int borderHeight = y + kBordTool + kBordInner;
  BorderGroup->SetBounds(kBordMargin, kBordMargin, borderWidth, borderHeight);
  // Style: width and distance, double and dotted.
  const int edits = kBordInner + std::max(Label1->Width(), Label2->Width()) + kBordMargin;
  for (auto [label, edit, top] : {std::tuple{Label1, vePenWidth, kBordGroupTop},
                                  std::tuple{Label2, veSpace, kBordGroupTop + kBordRow}}) {
    label->SetLeft(kBordInner);
    label->SetTop(top + 4);
    edit->SetBounds(edits, top, kBordEditWidth, kBordEditHeight);
  }
  const std::array<TCheckBox*, 2> boxes = {Ndouble, Dotted};
  const int checkWidth = CheckBoxWidthFor(boxes, kBordEditWidth);
  Ndouble->SetBounds(kBordInner, kBordGroupTop + 2 * kBordRow, checkWidth, kBordEditHeight);
  Dotted->SetBounds(kBordInner, kBordGroupTop + 3 * kBordRow, checkWidth, kBordEditHeight);
  const int styleWidth = std::max(edits + kBordEditWidth, kBordInner + checkWidth) + kBordInner;
  const int styleLeft = kBordMargin + borderWidth + kBordMargin;
  StyleGroup->SetBounds(styleLeft, kBordMargin, styleWidth, kBordGroupTop + 4 * kBordRow + kBordInner);
  // Shading below the style, the preview below the shading.
  const int shadingTop = StyleGroup->Top() + StyleGroup->Height() + kBordMargin;
  WPResLabel1->SetLeft(styleLeft);
  WPResLabel1->SetTop(shadingTop + 4);
  const int shadingEdits = styleLeft + WPResLabel1->Width() + kBordMargin;
  cbxShading->SetBounds(shadingEdits, shadingTop, kBordEditWidth / 2 + kBordTool, kBordEditHeight);
  cpxShadingValue->SetBounds(cbxShading->Left() + cbxShading->Width() + kBordGap, shadingTop, kBordEditWidth,
                             kBordEditHeight);
  const int right = std::max(styleLeft + styleWidth, cpxShadingValue->Left() + cpxShadingValue->Width());
  const int previewTop =
      std::max(shadingTop + kBordRow + kBordMargin, kBordMargin + borderHeight + kBordMargin);
  PaintBox1->SetBounds(kBordMargin, previewTop, right - kBordMargin, kBordPreview);
  const int buttonsTop = previewTop + kBordPreview + kBordMargin;
  const int buttons = ButtonWidthFor({btnOk, btnCancel, btnUpdate}, kBordButtonWidth);
  int x = right;
  for (TButton* button : {btnUpdate, btnCancel, btnOk}) {
    if (!button->Visible()) continue;
    x -= buttons;
    button->SetBounds(x, buttonsTop, buttons, kBordButtonHeight);
    x -= kBordMargin;
  }
  SetClientSize(right + kBordMargin, buttonsTop + kBordButtonHeight + kBordMargin);
  SetClientWidth(ClientWidth() + TitleOverflow(*this));
}

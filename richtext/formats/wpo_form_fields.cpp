#include "richtext/formats/wpo_form_fields.h"

#include <algorithm>
#include <array>

#include "base/ansi_string.h"
#include "base/platform_seam.h"
#include "base/property_block.h"
#include "base/stream.h"
#include "richtext/model/mul_div.h"
#include "richtext/model/twips.h"
#include "richtext/model/wp_defs.h"

namespace {

constexpr int kTextFilesFilter = 56520;
constexpr int kTextInset = 1;
constexpr int kCheckBoxTextOffset = 16;
constexpr int kCheckBoxSide = 14;
constexpr int kCheckBoxFromRight = 18;
constexpr std::size_t kStreamChunk = 4096;

std::string& TruthWord() {
  static std::string word;
  return word;
}

std::string TextFilesFilter() {
  std::string filter;
  WPLoadStr(kTextFilesFilter, filter);
  return filter;
}

}  // namespace

bool IsCheckBoxTruthWord(std::string_view value) {
  static constexpr std::array<std::string_view, 5> kWords = {"1", ".T.", "TRUE", "YES", "X"};
  if (std::any_of(kWords.begin(), kWords.end(),
                  [value](std::string_view word) { return SameText(value, word); }))
    return true;
  return !TruthWord().empty() && SameText(value, TruthWord());
}

void SetCheckBoxTruthWord(std::string word) {
  TruthWord() = std::move(word);
}

// ---- Common ----

TWPOFieldControlSeam::TValue TWPOFieldControlSeam::BuiltIn() {
  return [](TWPOFormField&) { return std::unique_ptr<TWPOFieldControl>(); };
}

TWPOFormField::TWPOFormField(TComponent* owner) : TWPObject(owner) {
  Color = clWindow;
}

TWPOFormField::~TWPOFormField() = default;

TWPOFieldControl* TWPOFormField::FieldControl() const {
  if (!Control_) Control_ = TPlatformSeam<TWPOFieldControlSeam>::Current()(const_cast<TWPOFormField&>(*this));
  return Control_.get();
}

TComponent* TWPOFormField::GetControl() {
  TWPOFieldControl* control = FieldControl();
  return control != nullptr ? &control->Component() : nullptr;
}

int TWPOFormField::ControlWidthTW() const {
  const TWPOFieldControl* control = FieldControl();
  if (control == nullptr) return TWPObject::GetDefaultWidthTW();
  return WPMulDiv(control->PixelSize().cx, kTwipsPerInch, ScreenPixelsPerInch);
}

int TWPOFormField::ControlHeightTW() const {
  const TWPOFieldControl* control = FieldControl();
  if (control == nullptr) return TWPObject::GetDefaultHeightTW();
  return WPMulDiv(control->PixelSize().cy, kTwipsPerInch, ScreenPixelsPerInch);
}

void TWPOFormField::FreeControl() {
  Control_.reset();
}

void TWPOFormField::ShowControl() {
  if (GetControl() == nullptr) {
    TWPObject::ShowControl();
    return;
  }
  UpdateScreenRect();
  Control_->Show(ParentWindow_, {ScreenLeft, ScreenTop, ScreenRight, ScreenBottom});
  Activated = true;
}

void TWPOFormField::HideControl() {
  if (Control_) Control_->Hide();
}

bool TWPOFormField::PlaceWindowControl(const TRect& rect, bool visible, int pixelsPerInch) {
  // The canvas may be an off-screen one: the control goes where the screen shows the field.
  (void)rect;
  if (!visible || GetControl() == nullptr || !UpdateScreenRect()) {
    // Taken down, the control is no longer what the user edits the field in.
    HideControl();
    Deactivate();
    return false;
  }
  const TRect screen{ScreenLeft, ScreenTop, ScreenRight, ScreenBottom};
  if (pixelsPerInch != ControlPixelsPerInch_ || !Control_->ShowsOver(screen)) {
    ControlPixelsPerInch_ = pixelsPerInch;
    ShowControl();
  }
  return Control_->ShowsOver(screen);
}

TFont TWPOFormField::ControlFont() const {
  return ControlPixelsPerInch_ > 0 ? ScaledFont(ControlPixelsPerInch_) : Font;
}

void TWPOFormField::SetParentWindow(TComponent* parent) {
  if (parent == ParentWindow_) return;
  HideControl();
  ParentWindow_ = parent;
}

void TWPOFormField::SetText(const std::string& text) {
  TWPObject::SetText(text);
  LoadControl();
}

void TWPOFormField::AssignText(const std::string& text) {
  TWPObject::AssignText(text);
  LoadControl();
}

void TWPOFormField::LoadControl() {
  if (Control_) Control_->Load();
}

void TWPOFormField::DefineProperties(TPropertyTable& table) {
  TWPObject::DefineProperties(table);
  table.Integer(
      "Color", [this] { return static_cast<std::int64_t>(Color); },
      [this](std::int64_t v) { Color = static_cast<TColor>(v); });
  table.String(
      "Font.Name", [this] { return Font.Name(); }, [this](const std::string& v) { Font.SetName(v); });
  table.Integer(
      "Font.Height", [this] { return Font.Height(); },
      [this](std::int64_t v) { Font.SetHeight(static_cast<int>(v)); });
  table.Integer(
      "Font.Style", [this] { return Font.Style(); },
      [this](std::int64_t v) { Font.SetStyle(static_cast<TFontStyles>(v) & 0xF); });
  table.Integer(
      "Font.Color", [this] { return static_cast<std::int64_t>(Font.Color()); },
      [this](std::int64_t v) { Font.SetColor(static_cast<TColor>(v)); });
}

void TWPOFormField::PaintText(TCustomCanvas& canvas, const TRect& rect, int x, std::string_view text) {
  // Positions are the text's top: a canvas left aligned on the baseline would push it above the field.
  // The canvas's font is the field's, sized for the canvas by whoever paints it.
  canvas.SetTextAlign(TextAlign::Top);
  canvas.Brush.Color = Color;
  canvas.Brush.Style = bsSolid;
  canvas.ExtTextOut(x, rect.Top + kTextInset, TextOutOption::Opaque | TextOutOption::Clipped, &rect, text,
                    {});
}

int TWPOFormField::FieldFontSize() const {
  const int size = Font.Size();
  if (size > 0) return size;
  const int fallback = TFont().Size();
  return fallback > 0 ? fallback : DefaultFontSize;
}

// ---- Edit field ----

void TWPOEdit::DefineProperties(TPropertyTable& table) {
  TWPOFormField::DefineProperties(table);
  table.String(
      "Text", [this] { return Text; }, [this](std::string v) { Text = std::move(v); });
}

void TWPOEdit::PaintOn(TCustomCanvas& canvas, const TRect& rect) {
  HideControl();
  PaintText(canvas, rect, rect.Left + kTextInset, Text);
}

void TWPOEdit::LoadFromStream(TStream& stream) {
  std::string text;
  std::array<char, kStreamChunk> chunk{};
  for (;;) {
    const std::size_t got = stream.Read(chunk.data(), chunk.size());
    const auto end = std::find(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got), '\0');
    text.append(chunk.begin(), end);
    if (end != chunk.begin() + static_cast<std::ptrdiff_t>(got) || got < chunk.size()) break;
  }
  Text = std::move(text);
}

std::string TWPOEdit::GetFileFilter() const {
  return TextFilesFilter();
}

// ---- Combo box ----

TWPOComboBox::TWPOComboBox(TComponent* owner) : TWPOFormField(owner) {}

void TWPOComboBox::DefineProperties(TPropertyTable& table) {
  TWPOFormField::DefineProperties(table);
  table.String(
      "Text", [this] { return Text; }, [this](std::string v) { Text = std::move(v); });
  table.Integer(
      "ComboboxStyle", [this] { return ComboboxStyle; },
      [this](std::int64_t v) {
        if (v >= csDropDown && v <= csOwnerDrawVariable) ComboboxStyle = static_cast<TComboBoxStyle>(v);
      });
  table.Integer(
      "ItemIndex", [this] { return ItemIndex; },
      [this](std::int64_t v) { ItemIndex = static_cast<int>(std::clamp<std::int64_t>(v, -1, INT32_MAX)); });
}

void TWPOComboBox::PaintOn(TCustomCanvas& canvas, const TRect& rect) {
  HideControl();
  PaintText(canvas, rect, rect.Left + kTextInset, Text);
}

void TWPOComboBox::AssignText(const std::string& label, const std::string& value) {
  (void)label;
  Text = value;
  const int index = Items.IndexOf(value);
  if (index > 0 || ComboboxStyle == csDropDownList) ItemIndex = index;
  LoadControl();
}

void TWPOComboBox::LoadFromStream(TStream& stream) {
  Items.LoadFromStream(stream);
}

void TWPOComboBox::SaveToStream(TStream& stream) {
  Items.SaveToStream(stream);
}

std::string TWPOComboBox::GetFileFilter() const {
  return TextFilesFilter();
}

// ---- Check box ----

TWPOCheckBox::TWPOCheckBox(TComponent* owner) : TWPOFormField(owner) {}

void TWPOCheckBox::DefineProperties(TPropertyTable& table) {
  TWPOFormField::DefineProperties(table);
  table.String(
      "Text", [this] { return Text; }, [this](std::string v) { Text = std::move(v); });
  table.Boolean(
      "Checked", [this] { return Checked; }, [this](bool v) { Checked = v; });
  table.Integer(
      "Alignment", [this] { return Alignment; },
      [this](std::int64_t v) { Alignment = v == taRightJustify ? taRightJustify : taLeftJustify; });
}

void TWPOCheckBox::PaintOn(TCustomCanvas& canvas, const TRect& rect) {
  const bool boxLeft = Alignment == taRightJustify;
  PaintText(canvas, rect, rect.Left + (boxLeft ? kCheckBoxTextOffset : kTextInset), Text);
  const int x = boxLeft ? rect.Left + kTextInset : rect.Right - kCheckBoxFromRight;
  const int y = rect.Top + kTextInset;
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  canvas.Pen.Style = psSolid;
  if (Checked) {
    canvas.Brush.Color = clBlack;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect({x, y, x + kCheckBoxSide, y + kCheckBoxSide});
  }
  const int last = kCheckBoxSide - 1;
  const std::array<TPoint, 5> outline = {TPoint{x, y}, TPoint{x + last, y}, TPoint{x + last, y + last},
                                         TPoint{x, y + last}, TPoint{x, y}};
  canvas.Polyline(outline);
}

void TWPOCheckBox::AssignText(const std::string& label, const std::string& value) {
  Text = value;
  // The box's own state follows the value with or without a control: it paints that state itself.
  Checked = IsCheckBoxTruthWord(value);
  Label_ = GetControl() != nullptr ? label : std::string();
  LoadControl();
}

void TWPOCheckBox::SetText(const std::string& text) {
  Label_.clear();
  TWPOFormField::SetText(text);
}

// ---- Memo ----

void TWPOMemo::PaintOn(TCustomCanvas& canvas, const TRect& rect) {
  HideControl();
  canvas.SetTextAlign(TextAlign::Top);
  canvas.Brush.Color = Color;
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(rect);
  const int lineHeight = std::max(1, canvas.TextHeight("A"));
  int y = rect.Top;
  for (int i = 0; i < Lines.Count() && y + lineHeight <= rect.Bottom; ++i, y += lineHeight)
    canvas.ExtTextOut(rect.Left, y, TextOutOption::Clipped, &rect, Lines.Get(i), {});
}

void TWPOMemo::AssignText(const std::string& value) {
  Lines.SetText(value);
  LoadControl();
}

void TWPOMemo::LoadFromStream(TStream& stream) {
  Lines.LoadFromStream(stream);
}

void TWPOMemo::SaveToStream(TStream& stream) {
  Lines.SaveToStream(stream);
}

std::string TWPOMemo::GetFileFilter() const {
  return TextFilesFilter();
}

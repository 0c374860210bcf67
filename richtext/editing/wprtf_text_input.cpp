#include "richtext/editing/wprtf_text_input.h"

#include <algorithm>
#include <climits>

#include "richtext/layout/paint_mode.h"

TWPRTFTextInput::TWPRTFTextInput()
    : DefaultFont_(std::make_unique<TWPFont>()), AttrFont_(std::make_unique<TWPFont>()) {
  AttrFont_->Layer = this;
}

TWPRTFTextInput::~TWPRTFTextInput() = default;

bool TWPRTFTextInput::Clear() {
  const bool cleared = TWPRTFTextPaint::Clear();
  ClearSelection();
  YOffset = 0;
  CursorX = 0;
  CaretX = 0;
  CaretY = 0;
  Cursor = {FirstPar, FirstPar != nullptr ? FirstPar->FirstLine : nullptr, 0};
  SetAttrFromFont(*DefaultFont_);
  return cleared;
}

void TWPRTFTextInput::ReadWithReader(TStream* stream, TWPCustomTextReader* reader) {
  TWPRTFTextPaint::ReadWithReader(stream, reader);
  NotifyChange();
}

void TWPRTFTextInput::SetAttrFromFont(TWPFont& font) {
  const bool mode256 = ExtendedColorMode;
  TAttr attr;
  attr.Font = static_cast<std::uint8_t>(Header.AddFontName(font.Name()));
  attr.Size = static_cast<std::uint8_t>(std::clamp(font.Size(), 0, 255));
  attr.Style = font.Style();
  int index = 0;
  if (font.Color() != clNone && Header.FindOrAddColor(font.Color(), mode256, index))
    attr.Color = static_cast<std::uint8_t>(index);
  if (font.UseBKColor && font.BKColor() != clNone && Header.FindOrAddColor(font.BKColor(), mode256, index)) {
    if (mode256)
      attr.BGColor = static_cast<std::uint8_t>(index);
    else
      attr.Color = static_cast<std::uint8_t>((attr.Color & 0x0F) | ((index & 0x0F) << 4));
  }
  CurrentAttr = attr;
}

void TWPRTFTextInput::NotifyChange() {
  if (IsEmpty() || (PaintMode & PaintModeBit::NoCanvas) != 0 || DevicePass) return;
  if (CursorChangedHook) CursorChangedHook();
}

int TWPRTFTextInput::ParagraphHeight(const TParagraph& par) {
  int height = 0;
  for (const TLine* line = par.FirstLine; line != nullptr; line = line->Next) height += line->Height;
  return height;
}

bool TWPRTFTextInput::DeleteChars(int n) {
  bool first = false;
  for (int i = 0; i < n; ++i) {
    const bool deleted = DeleteChar(Cursor.Par, Cursor.Line, Cursor.Pos);
    if (i == 0) first = deleted;
  }
  return first;
}

#include "richtext/editor/win/wp_kit_control_parser.h"

#include <algorithm>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"

namespace {

// A place's top left (or, with Bottom, bottom left) corner in the editor's client area.
TPoint ClientPointOf(TWPRTFTextInput& Doc, const TTextPosition& Place, bool Bottom) {
  const TLine& line = *Place.Line;
  const int x = Doc.LayoutToScreen(Doc.GetCharX(Place.Par, Place.Line, Place.Pos) - Doc.XOffset);
  const int y = Doc.LayoutToScreen(Doc.PrintOffsetY + line.Y + (Bottom ? line.Height : 0) - Doc.YOffset);
  return {x, y};
}

}  // namespace

void TWPKitControlParser::AttachTo(void* Target) {
  Editor_ = dynamic_cast<TWPCustomRtfEdit*>(static_cast<TComponent*>(Target));
  Attached();
}

TTextAccess* TWPKitControlParser::Access() {
  return Editor_ != nullptr ? &Editor_->TextAccess() : nullptr;
}

void TWPKitControlParser::ReplaceSelectedText(const std::string& Text) {
  Editor_->SetSelText(Text);
}

void TWPKitControlParser::ShowLater() {
  if (Editor_ == nullptr || !Editor_->HandleAllocated()) return;
  TWPRTFTextInput& doc = Editor_->Document();
  const TLine* line = doc.Cursor.Line;
  const int height = doc.HeightTW();
  if (line != nullptr && height > 0 &&
      (line->Y < doc.YOffset || line->Y + line->Height > doc.YOffset + height)) {
    // The word's line a third down the window, with the text above it for context.
    doc.YOffset = std::max(0, line->Y - height / 3);
  }
  Editor_->ShowViewLater();
}

void TWPKitControlParser::ControlScreenRect(TScreenRect& R) {
  if (Editor_ == nullptr || !Editor_->HandleAllocated()) return;
  const TPoint origin = Editor_->ClientToScreen({0, 0});
  R = {origin.X, origin.Y, origin.X + Editor_->Width(), origin.Y + Editor_->Height()};
}

void TWPKitControlParser::SelectionScreenRect(TScreenRect& R) {
  if (Editor_ == nullptr) {
    R.Left = -1;
    return;
  }
  TWPRTFTextInput& doc = Editor_->Document();
  if (!doc.HasSelection() || doc.SelEnd.Par == nullptr || doc.SelAnchor.Line == nullptr ||
      doc.SelEnd.Line == nullptr) {
    R.Left = -1;
    return;
  }
  TTextPosition& from = doc.SelReversed ? doc.SelEnd : doc.SelAnchor;
  const TTextPosition& to = doc.SelReversed ? doc.SelAnchor : doc.SelEnd;
  // A start at its line's end shows at the start of the next line, where the word is.
  if (from.Pos >= from.Line->Length && from.Line->Next != nullptr) from = {from.Par, from.Line->Next, 0};
  TPoint topLeft = ClientPointOf(doc, from, false);
  TPoint bottomRight = ClientPointOf(doc, to, true);
  if (Editor_->HandleAllocated()) {
    topLeft = Editor_->ClientToScreen(topLeft);
    bottomRight = Editor_->ClientToScreen(bottomRight);
  }
  R = {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

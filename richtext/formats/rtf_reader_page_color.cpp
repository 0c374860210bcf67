// The page's colour as other word processors write it: the fill colour of a background shape,
// {\*\background{\shp{\*\shpinst{\sp{\sn fillColor}{\sv N}}}}} with N a colour reference.
#include <charconv>

#include "richtext/formats/rtf_control_words.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/model/wprtf_text.h"

using namespace rtf;

namespace {

// Property names and values are short; longer ones are cut, and no known name is that long.
constexpr std::size_t kMaxShapeText = 64;
constexpr TColor kMaxRgb = 0xFFFFFF;  // higher values name system or scheme colours

}  // namespace

bool TWPRtfReader::BeginPageColorDestination(int action) {
  const bool inShape =
      Destination_ == dsPageColor || Destination_ == dsShapeName || Destination_ == dsShapeValue;
  if (!inShape) {
    // A background shape read into a pasted file would change the document's page: it is skipped.
    if (action == dPageColor) Destination_ = InsertMode ? dsSkip : dsPageColor;
    return action == dPageColor;
  }
  switch (action) {
    case dShapeInstruction:
      break;  // the properties follow
    case dShapeName:
      Destination_ = dsShapeName;
      ShapeText_.clear();
      break;
    case dShapeValue:
      Destination_ = dsShapeValue;
      ShapeText_.clear();
      break;
    default:
      // A picture filling the page, the shape's text: nothing of them goes into the document.
      Destination_ = dsSkip;
  }
  return true;
}

void TWPRtfReader::ShapeTextChar(int c) {
  if (ShapeText_.size() < kMaxShapeText) ShapeText_ += static_cast<char>(c);
}

void TWPRtfReader::EndShapeProperty(std::uint8_t destination) {
  if (destination == dsShapeName) {
    ShapeName_ = ShapeText_;
    return;
  }
  if (ShapeName_ != "fillColor") return;
  std::string_view value = ShapeText_;
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  std::int64_t color = -1;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), color);
  (void)end;
  if (error == std::errc() && color >= 0 && color <= kMaxRgb)
    RtfText->PageBackground.Color = static_cast<TColor>(color);
}

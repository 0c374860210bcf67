#pragma once

#include <cstdint>
#include <string>

class TWPObjectBase;

// Anchor kinds of an object record.
constexpr std::uint8_t kAnchorInText = 0;     // stands in the text as a placeholder character
constexpr std::uint8_t kAnchorParagraph = 1;  // anchored to a paragraph by number
constexpr std::uint8_t kAnchorPage = 2;       // floating at a position on the page
// Wrap kind of a floating object whose text does not flow around it: it lies behind (or over) the
// text. Every other kind makes the lines beside it give way.
constexpr std::uint8_t kWrapBehindText = 3;
// The cached position after the edited layer changed: the layout recomputes it.
constexpr std::int32_t kPositionUnknown = -1000;
// The character that stands for an object in the text (with afsIsObject and the id as tag).
constexpr char kObjectChar = 1;

// One placement of an in-text object. Several records may share one object.
struct TTextObj {
  TWPObjectBase* Object = nullptr;
  std::int32_t WidthTW = 0;
  std::int32_t HeightTW = 0;
  std::int32_t CachedPos = 0;
  std::int32_t DevWidth = 0;
  std::int32_t DevHeight = 0;
  std::uint16_t Id = 0;  // unique in the document, never 0
  TTextObj* Prev = nullptr;
  TTextObj* Next = nullptr;
  bool ControlShown = false;
  std::uint8_t AnchorKind = kAnchorInText;
  std::int32_t AnchorPar = 0;
  bool InTextMark = false;  // set by the layout when it meets the placeholder
  bool Selected = false;
  std::string ExtraText;  // up to 60 characters the object keeps as its Extra property
  // The program's tag for this placement: its object's ObjTag, or the tag given with the name the
  // object was placed under.
  std::int32_t Tag = 0;
  std::uint8_t Layer = 0;  // 0 body, 1 header, 2 footer
  // A floating object's place: twips from the page's left edge, and from its anchor paragraph's
  // first line (kAnchorParagraph) or the text's top (kAnchorPage).
  std::int32_t XOffsetTW = 0;
  std::int32_t YOffsetTW = 0;
  std::uint8_t WrapKind = 0;
  bool Painted = false;  // painted at least once since it was placed
  // Where an in-line object stands: the top left of its box in device units of the reference
  // canvas, in document coordinates (no scroll or page offset). The layout sets it as it places the
  // placeholder's line; painting, hit tests and the object frame take it from here. A floating
  // object's place follows from its anchor and offsets instead.
  std::int32_t DevX = 0;
  std::int32_t DevY = 0;
};

// Whether the record floats beside the text rather than standing in a line.
inline bool IsFloating(const TTextObj& record) {
  return record.AnchorKind != kAnchorInText;
}
using PTTextObj = TTextObj*;

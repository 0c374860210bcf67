#pragma once

#include <cstdint>
#include <string>

class TWPObjectBase;

// Anchor kinds of an object record.
constexpr std::uint8_t kAnchorInText = 0;     // stands in the text as a placeholder character
constexpr std::uint8_t kAnchorParagraph = 1;  // anchored to a paragraph by number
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
  std::string ExtraText;   // up to 60 characters the object keeps as its Extra property
  std::uint8_t Layer = 0;  // 0 body, 1 header, 2 footer
};
using PTTextObj = TTextObj*;

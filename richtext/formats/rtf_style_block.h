#pragma once

#include <cstddef>
#include <cstdint>

#include "richtext/model/paragraph.h"
#include "richtext/model/wp_list.h"

// One style of the document's style list as the RTF reader stores it: the three numbers the list
// finds a style by, the paragraph and character look the style gives, and its relations. The list
// keeps it in a block of its fixed size, the bytes after it zero.
struct TRtfStyleBlock {
  std::int32_t Number = 0;          // \s: a paragraph style
  std::int32_t CharacterStyle = 0;  // \cs
  std::int32_t SectionStyle = 0;    // \ds
  std::int32_t BasedOn = 0;
  std::int32_t Next = 0;
  std::int16_t FirstIndent = 0, LeftIndent = 0, RightIndent = 0;
  std::int16_t SpaceBefore = 0, SpaceAfter = 0, LineSpacing = 0;
  std::uint32_t Flags = 0;  // the paragraph flags the style sets
  TTabSet Tabs = 0;
  TParBorder Border;
  std::uint8_t Align = 0;
  std::uint8_t Shading = 0, ShadingColor = 0;
  std::uint8_t NumberStyle = 0, NumberLevel = 0;
  std::uint8_t Font = 0, Size = 0, Color = 0, BackColor = 0;
  std::uint32_t CharStyle = 0;  // the character style bits
  std::uint8_t Kind = 0;        // 0 paragraph, 1 character, 2 section style
};
static_assert(sizeof(TRtfStyleBlock) <= kStyleBlockSize);
static_assert(offsetof(TRtfStyleBlock, Number) == kStyleNumberOffset);

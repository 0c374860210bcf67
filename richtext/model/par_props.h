#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "richtext/model/attr.h"
#include "richtext/model/text_header.h"
#include "richtext/model/wp_types.h"

class TWPObjectBase;
struct TTextObj;

// Mask bits of a paragraph description: byte 0, byte 1 and byte 2 of its first 32 bits.
enum TParPropsMask : std::uint32_t {
  ppOnlyMasked = 0x1,
  ppFirstIndent = 0x2,
  ppLeftIndent = 0x4,
  ppRightIndent = 0x8,
  ppSpaceBefore = 0x10,
  ppSpaceAfter = 0x20,
  ppLineSpacing = 0x40,
  ppSpacingMultiple = 0x80,  // paragraph flag 0x8 on, off when clear
  ppBorders = 0x100,
  ppTabSet = 0x200,
  ppPageBreak = 0x400,  // page break before on, off when clear
  ppShading = 0x800,
  ppShadingColor = 0x1000,
  ppAlign = 0x2000,
  ppExplicitTabs = 0x8000,
  ppTakeProtected = 0x10000,
};

constexpr int kExplicitTabStops = 6;

// A paragraph described for AppendParagraph and AppendTableRow, as readers and the editing layer
// build paragraphs.
struct TParProps {
  std::uint32_t Mask = 0;
  std::int32_t FirstIndent = 0, LeftIndent = 0, RightIndent = 0;
  std::int32_t SpaceBefore = 0, SpaceAfter = 0, LineSpacing = 0;
  std::uint32_t BorderFlags = 0;
  std::uint32_t BorderData = 0;
  std::uint8_t Shading = 0, ShadingColor = 0, Align = 0;
  std::array<std::int32_t, kExplicitTabStops> TabPositions{};
  std::array<std::uint8_t, kExplicitTabStops> TabKinds{};
  TTabSet Tabs = 0;
  bool Protected = false;
  TAttr Attr;
  std::string Text;
  const char* TextPtr = nullptr;     // used instead of Text when set
  const TAttr* CharAttrs = nullptr;  // per character, for AppendTableRow
  TTextObj* ObjectRecord = nullptr;  // set by the append functions
  TWPObjectBase* Object = nullptr;
  std::int32_t CellWidth = 0;  // 255ths of the row; 0 shares equally
  bool PageBreak = false;
  std::string CellName, CellComment;
  std::int32_t CellValue = 0;
};

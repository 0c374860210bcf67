#pragma once

#include <cstddef>
#include <cstdint>

// The summary of the cursor position or the selection that the tool bar and the attribute facade
// read, laid out byte for byte as callers expect it.
#pragma pack(push, 1)
struct TSelAttrSummary {
  std::int32_t Font;
  std::int32_t Size;
  std::int32_t TextColor;
  std::int32_t Style;
  std::int32_t BackgroundColor;
  std::int32_t FirstIndent;
  std::int32_t LeftIndent;
  std::int32_t RightIndent;
  std::int32_t SpaceBefore;
  std::int32_t SpaceAfter;
  std::int32_t LineSpacing;
  std::uint8_t Align;
  std::int32_t Shading;
  std::int32_t ShadingColor;
  std::int32_t StylesSet;     // style bits set in some character
  std::int32_t StylesAbsent;  // style bits set in no character
  std::uint8_t StyleDiffers;
  std::uint8_t FontDiffers;
  std::uint8_t SizeDiffers;
  std::uint8_t TextColorDiffers;
  std::uint8_t BackgroundColorDiffers;
  std::uint8_t AlignDiffers;
  std::uint8_t FirstIndentDiffers;
  std::uint8_t LeftIndentDiffers;
  std::uint8_t RightIndentDiffers;
  std::uint8_t SpaceBeforeDiffers;
  std::uint8_t SpaceAfterDiffers;
  std::uint8_t LineSpacingDiffers;
  std::uint8_t ShadingDiffers;
  std::uint8_t ShadingColorDiffers;
};
#pragma pack(pop)
static_assert(sizeof(TSelAttrSummary) == 75);
static_assert(offsetof(TSelAttrSummary, Align) == 44);
static_assert(offsetof(TSelAttrSummary, StylesAbsent) == 57);
static_assert(offsetof(TSelAttrSummary, StyleDiffers) == 61);

// Style bits 0 to 19, 27 and 28: the ones the absent-bits mask starts with.
constexpr std::int32_t kSummaryStyleBits = 0x000FFFFF | 0x08000000 | 0x10000000;

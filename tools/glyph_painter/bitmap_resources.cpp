#include "tools/glyph_painter/bitmap_resources.h"

#include <cctype>
#include <cstdint>

namespace {

constexpr std::uint16_t kNumbered = 0xFFFF;
constexpr std::uint16_t kBitmapType = 2;
constexpr std::uint16_t kMoveablePureDiscardable = 0x1030;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint16_t kBitsPerPixel = 24;
// Sizes, type, name and flags of an entry whose type and name are numbers.
constexpr std::uint32_t kEmptyHeaderSize = 32;

void PadToFour(TByteWriter& bytes) {
  bytes.Zeros((4 - bytes.Size() % 4) % 4);
}

// The resource's data: an information header and the rows from the bottom up.
TByteWriter PackedBitmap(const TGlyphCanvas& picture) {
  constexpr int size = TGlyphCanvas::kSize;
  TByteWriter bytes;
  bytes.U32(kInfoHeaderSize);
  bytes.I32(size);
  bytes.I32(size);
  bytes.U16(1);
  bytes.U16(kBitsPerPixel);
  bytes.Zeros(24);  // no compression; sizes and colour counts follow from the rest
  for (int y = size - 1; y >= 0; --y) {
    for (int x = 0; x < size; ++x) {
      const std::uint32_t color = picture.At(x, y);
      bytes.U8(static_cast<std::uint8_t>(color & 0xFF));
      bytes.U8(static_cast<std::uint8_t>((color >> 8) & 0xFF));
      bytes.U8(static_cast<std::uint8_t>((color >> 16) & 0xFF));
    }
    PadToFour(bytes);
  }
  return bytes;
}

// One entry: its sizes, its header (type, name, flags) and its data, each part padded to four bytes.
void AppendEntry(TByteWriter& file, std::string_view name, const TByteWriter& data) {
  TByteWriter header;
  header.U16(kNumbered);
  header.U16(kBitmapType);
  for (const char c : name)
    header.U16(static_cast<std::uint16_t>(std::toupper(static_cast<unsigned char>(c))));
  header.U16(0);
  PadToFour(header);
  header.U32(0);  // data version
  header.U16(kMoveablePureDiscardable);
  header.U16(0);  // language neutral
  header.U32(0);  // version
  header.U32(0);  // characteristics
  file.U32(static_cast<std::uint32_t>(data.Size()));
  file.U32(static_cast<std::uint32_t>(header.Size() + 8));
  file.Bytes(header.Data());
  file.Bytes(data.Data());
  PadToFour(file);
}

}  // namespace

TByteWriter BitmapResourceFile(std::span<const TBitmapResource> resources) {
  TByteWriter file;
  file.U32(0);
  file.U32(kEmptyHeaderSize);
  for (const std::uint16_t word : {kNumbered, std::uint16_t{0}, kNumbered, std::uint16_t{0}}) file.U16(word);
  file.Zeros(16);
  for (const TBitmapResource& resource : resources)
    AppendEntry(file, resource.Name, PackedBitmap(resource.Picture));
  return file;
}

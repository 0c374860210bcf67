#pragma once

#include <cstdint>
#include <vector>

// Bitmaps built byte by byte, for tests of the picture readers: a packed bitmap with the
// information header, colour masks for the bit-field compression, its colour table (the given
// entries, else `ColorsUsed` or a full table of alternating black and white), and the bits.
struct TDibFixture {
  std::int32_t Width = 1;
  std::int32_t Height = 1;
  std::uint16_t BitCount = 24;
  std::vector<std::uint32_t> Palette;
  std::vector<std::uint8_t> Bits;
  std::uint32_t Compression = 0;
  std::uint32_t ImageSize = 0;   // written as it is; run-length fixtures give the bits' size
  std::uint32_t ColorsUsed = 0;  // the header's count; 0 with a palette writes its size
};

std::vector<std::uint8_t> PackedDibBytes(const TDibFixture& dib);
// The 14-byte file header before the packed bitmap; an offset of 0 writes where the bits start.
std::vector<std::uint8_t> BitmapFileBytes(const std::vector<std::uint8_t>& packed, std::uint32_t bitsOffset);

// A Windows metafile of its header, one SetBkMode record and the end record (32 bytes).
std::vector<std::uint8_t> WindowsMetafileBytes();
// An enhanced metafile of its header (frame 0, 0 to 2540, 2540 hundredths of a millimetre) and the
// end record.
std::vector<std::uint8_t> EnhancedMetafileBytes();

// A PNG file of the given header and scan lines (each line its filter byte, then its pixels), the
// lines kept in stored deflate blocks with correct checksums, so a decoder reads exactly what the
// test wrote. Colour type 2 is RGB, 6 is RGB with alpha.
std::vector<std::uint8_t> PngBytes(std::uint32_t width, std::uint32_t height, std::uint8_t colourType,
                                   const std::vector<std::uint8_t>& scanLines);

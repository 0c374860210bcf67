#include "tests/support/picture_fixture.h"

#include "base/byte_writer.h"

std::vector<std::uint8_t> PackedDibBytes(const TDibFixture& dib) {
  std::vector<std::uint32_t> palette = dib.Palette;
  if (palette.empty()) {
    const std::uint32_t entries = dib.ColorsUsed != 0 ? dib.ColorsUsed
                                  : dib.BitCount <= 8 ? 1u << dib.BitCount
                                                      : 0;
    for (std::uint32_t i = 0; i < entries; ++i) palette.push_back(0x00FFFFFF * (i & 1));
  }
  TByteWriter w;
  w.U32(40);
  w.I32(dib.Width);
  w.I32(dib.Height);
  w.U16(1);
  w.U16(dib.BitCount);
  w.U32(dib.Compression);
  w.U32(dib.ImageSize);
  w.U32(2835);
  w.U32(2835);
  w.U32(dib.ColorsUsed != 0 ? dib.ColorsUsed : static_cast<std::uint32_t>(dib.Palette.size()));
  w.U32(0);
  if (dib.Compression == 3) {
    w.U32(0xF800);
    w.U32(0x07E0);
    w.U32(0x001F);
  }
  for (std::uint32_t color : palette) w.U32(color);
  w.Bytes(dib.Bits);
  return w.Data();
}

std::vector<std::uint8_t> BitmapFileBytes(const std::vector<std::uint8_t>& packed, std::uint32_t bitsOffset) {
  TByteWriter w;
  w.Chars("BM");
  w.U32(static_cast<std::uint32_t>(packed.size() + 14));
  w.U32(0);
  w.U32(bitsOffset);
  w.Bytes(packed);
  return w.Data();
}

// A Windows metafile of its header, one SetBkMode record and the end record.
std::vector<std::uint8_t> WindowsMetafileBytes() {
  TByteWriter w;
  w.U16(1);
  w.U16(9);
  w.U16(0x300);
  w.U32(9 + 4 + 3);
  w.U16(0);
  w.U32(4);
  w.U16(0);
  w.U32(4);  // SetBkMode: four words
  w.U16(0x0102);
  w.U16(1);
  w.U32(3);  // end record
  w.U16(0);
  return w.Data();
}

std::vector<std::uint8_t> EnhancedMetafileBytes() {
  TByteWriter w;
  w.U32(1);
  w.U32(88);
  for (int i = 0; i < 4; ++i) w.I32(i < 2 ? 0 : 99);    // bounds
  for (int i = 0; i < 4; ++i) w.I32(i < 2 ? 0 : 2540);  // frame, 0.01 mm
  w.U32(0x464D4520);
  w.U32(0x10000);
  w.U32(88 + 20);
  w.U32(2);
  w.Zeros(88 - 56);
  w.U32(14);  // end record
  w.U32(20);
  w.Zeros(12);
  return w.Data();
}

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

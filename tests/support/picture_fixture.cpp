#include "tests/support/picture_fixture.h"

#include <algorithm>
#include <span>
#include <string_view>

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

namespace {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
  }
  return ~crc;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (std::uint8_t byte : bytes) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void BigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PngChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
  BigEndian32(out, static_cast<std::uint32_t>(data.size()));
  std::vector<std::uint8_t> typed(type.begin(), type.end());
  typed.insert(typed.end(), data.begin(), data.end());
  out.insert(out.end(), typed.begin(), typed.end());
  BigEndian32(out, Crc32(typed));
}

}  // namespace

std::vector<std::uint8_t> PngBytes(std::uint32_t width, std::uint32_t height, std::uint8_t colourType,
                                   const std::vector<std::uint8_t>& scanLines) {
  constexpr std::size_t kStoredBlock = 65535;
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<std::uint8_t> header;
  BigEndian32(header, width);
  BigEndian32(header, height);
  header.insert(header.end(), {8, colourType, 0, 0, 0});
  PngChunk(out, "IHDR", header);
  std::vector<std::uint8_t> deflated = {0x78, 0x01};
  std::size_t at = 0;
  do {
    const std::size_t length = std::min(kStoredBlock, scanLines.size() - at);
    deflated.push_back(at + length == scanLines.size() ? 1 : 0);
    deflated.insert(deflated.end(),
                    {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                     static_cast<std::uint8_t>(~length), static_cast<std::uint8_t>(~length >> 8)});
    deflated.insert(deflated.end(), scanLines.begin() + static_cast<std::ptrdiff_t>(at),
                    scanLines.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  } while (at < scanLines.size());
  BigEndian32(deflated, Adler32(scanLines));
  PngChunk(out, "IDAT", deflated);
  PngChunk(out, "IEND", {});
  return out;
}

#include "base/picture_format.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/byte_writer.h"
#include "tests/support/picture_fixture.h"

namespace {

using TBytes = std::vector<std::uint8_t>;

std::span<const std::uint8_t> Span(const TBytes& bytes) {
  return bytes;
}

TBytes PackedDib(std::int32_t width, std::int32_t height, std::uint16_t bitCount, std::uint32_t colors,
                 std::size_t bitsBytes, std::uint32_t compression = 0, std::uint32_t imageSize = 0) {
  return PackedDibBytes({.Width = width,
                         .Height = height,
                         .BitCount = bitCount,
                         .Palette = {},
                         .Bits = TBytes(bitsBytes, 0),
                         .Compression = compression,
                         .ImageSize = imageSize,
                         .ColorsUsed = colors});
}

TBytes BitmapFile(const TBytes& packed, std::uint32_t bitsOffset) {
  return BitmapFileBytes(packed, bitsOffset);
}

TBytes PlaceableMetafile() {
  TByteWriter w;
  w.Chars(PlaceableHeader(0, 0, 1440, 720, 1440));
  w.Bytes(WindowsMetafileBytes());
  return w.Data();
}

TEST(PictureFormat, ReadsTheLayoutOfBitmapsAndMetafiles) {
  // 3 x 2 pixels of 24 bits: rows of 9 bytes rounded to 12.
  const TDibLayout dib = ReadPackedDib(Span(PackedDib(3, -2, 24, 0, 24)));
  EXPECT_EQ(dib.Width, 3);
  EXPECT_EQ(dib.Height, 2);
  EXPECT_TRUE(dib.TopDown);
  EXPECT_EQ(dib.BitsBytes, 24u);
  EXPECT_EQ(dib.InfoBytes, 40u);

  // One bit per pixel takes a full two-colour table; the file's bits may stand after a gap.
  const TBytes packed = PackedDib(33, 1, 1, 0, 8);
  TBytes file = BitmapFile(packed, 0);
  const TBitmapFileLayout unpadded = ReadBitmapFile(Span(file));
  EXPECT_EQ(unpadded.Dib.ColorCount, 2u);
  EXPECT_EQ(unpadded.BitsOffset, 14u + 48u);
  file.insert(file.begin() + 14 + 48, 4, 0);
  EXPECT_EQ(ReadBitmapFile(Span(BitmapFile(TBytes(file.begin() + 14, file.end()), 66))).BitsOffset, 66u);

  const TPlaceableMetafile wmf = ReadPlaceableMetafile(Span(PlaceableMetafile()));
  EXPECT_EQ(wmf.Right, 1440);
  EXPECT_EQ(wmf.Inch, 1440);
  EXPECT_EQ(wmf.MetafileBytes, 32u);
  EXPECT_EQ(ReadEnhancedMetafile(Span(EnhancedMetafileBytes())).FrameRight, 2540);
}

TEST(PictureFormat, DetectsTheKindFromTheSignature) {
  EXPECT_EQ(DetectPictureKind(Span(BitmapFile(PackedDib(1, 1, 24, 0, 4), 0))), TPictureKind::Bitmap);
  EXPECT_EQ(DetectPictureKind(Span(PlaceableMetafile())), TPictureKind::PlaceableMetafile);
  EXPECT_EQ(DetectPictureKind(Span(EnhancedMetafileBytes())), TPictureKind::EnhancedMetafile);
  EXPECT_EQ(DetectPictureKind(Span(WindowsMetafileBytes())), TPictureKind::Unknown);
  EXPECT_EQ(DetectPictureKind({}), TPictureKind::Unknown);
}

TEST(PictureFormat, TheFileHeaderWrittenForAPackedBitmapReadsBack) {
  const TBytes packed = PackedDib(2, 2, 8, 4, 8);
  const std::string header = BitmapFileHeader(ReadPackedDib(Span(packed)), packed.size());
  TBytes file(header.begin(), header.end());
  file.insert(file.end(), packed.begin(), packed.end());
  const TBitmapFileLayout layout = ReadBitmapFile(Span(file));
  EXPECT_EQ(layout.BitsOffset, 14u + 40u + 16u);
  EXPECT_EQ(file[2] | (file[3] << 8), static_cast<int>(file.size()));
}

struct TDamage {
  const char* Name;
  std::function<TBytes()> Make;
  std::function<void(std::span<const std::uint8_t>)> Read;
};

void AsPackedDib(std::span<const std::uint8_t> data) {
  ReadPackedDib(data);
}
void AsBitmapFile(std::span<const std::uint8_t> data) {
  ReadBitmapFile(data);
}
void AsPlaceable(std::span<const std::uint8_t> data) {
  ReadPlaceableMetafile(data);
}
void AsEnhanced(std::span<const std::uint8_t> data) {
  ReadEnhancedMetafile(data);
}

TBytes Patched32(TBytes bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
  return bytes;
}

TBytes Cut(TBytes bytes, std::size_t drop) {
  bytes.resize(bytes.size() - drop);
  return bytes;
}

TEST(PictureFormat, DamagedHeadersRaiseInvalidGraphic) {
  const TDamage cases[] = {
      {"empty", [] { return TBytes{}; }, AsPackedDib},
      {"header size unknown", [] { return Patched32(PackedDib(1, 1, 24, 0, 4), 0, 12); }, AsPackedDib},
      {"header cut", [] { return Cut(PackedDib(1, 1, 24, 0, 0), 4); }, AsPackedDib},
      {"bits cut", [] { return Cut(PackedDib(3, 2, 24, 0, 24), 1); }, AsPackedDib},
      {"width zero", [] { return PackedDib(0, 1, 24, 0, 4); }, AsPackedDib},
      {"width negative", [] { return PackedDib(-4, 1, 24, 0, 16); }, AsPackedDib},
      {"height zero", [] { return PackedDib(1, 0, 24, 0, 4); }, AsPackedDib},
      {"height most negative", [] { return PackedDib(1, INT32_MIN, 24, 0, 4); }, AsPackedDib},
      // Sides that multiply past 32 bits must not wrap round to a small image size.
      {"sides overflow", [] { return PackedDib(32768, 32768, 32, 0, 16); }, AsPackedDib},
      {"bit count odd", [] { return PackedDib(1, 1, 7, 0, 4); }, AsPackedDib},
      {"colour count beyond the bits", [] { return PackedDib(1, 1, 4, 17, 4); }, AsPackedDib},
      {"colour count huge", [] { return Patched32(PackedDib(1, 1, 24, 0, 4), 32, 0x40000000); }, AsPackedDib},
      {"colour table cut", [] { return Cut(PackedDib(1, 1, 8, 0, 0), 4); }, AsPackedDib},
      {"unknown compression", [] { return PackedDib(1, 1, 24, 0, 4, 7); }, AsPackedDib},
      {"run-length without size", [] { return PackedDib(4, 4, 8, 0, 8, 1, 0); }, AsPackedDib},
      {"run-length size past the end", [] { return PackedDib(4, 4, 8, 0, 8, 1, 9); }, AsPackedDib},
      {"run-length top-down", [] { return PackedDib(4, -4, 8, 0, 8, 1, 8); }, AsPackedDib},
      {"colour masks cut", [] { return Cut(PackedDib(1, 1, 16, 0, 0, 3), 4); }, AsPackedDib},
      {"not BM", [] { return Patched32(BitmapFile(PackedDib(1, 1, 24, 0, 4), 0), 0, 0x4D41); }, AsBitmapFile},
      {"file shorter than its header",
       [] {
         return TBytes{'B', 'M', 0, 0};
       },
       AsBitmapFile},
      {"bits inside the colour table", [] { return BitmapFile(PackedDib(1, 1, 8, 0, 4), 14 + 40); },
       AsBitmapFile},
      {"bits offset past the end", [] { return BitmapFile(PackedDib(1, 1, 24, 0, 4), 0xFFFFFFF0u); },
       AsBitmapFile},
      {"wrong key", [] { return Patched32(PlaceableMetafile(), 0, 0x9AC6CDD6); }, AsPlaceable},
      {"checksum",
       [] {
         auto b = PlaceableMetafile();
         b[20] ^= 1;
         return b;
       },
       AsPlaceable},
      {"inverted frame",
       [] {
         TByteWriter w;
         w.Chars(PlaceableHeader(100, 0, 10, 10, 1440));
         w.Bytes(WindowsMetafileBytes());
         return w.Data();
       },
       AsPlaceable},
      {"no inch",
       [] {
         TByteWriter w;
         w.Chars(PlaceableHeader(0, 0, 10, 10, 0));
         w.Bytes(WindowsMetafileBytes());
         return w.Data();
       },
       AsPlaceable},
      {"metafile size past the end", [] { return Patched32(PlaceableMetafile(), 22 + 6, 0x7FFFFFFF); },
       AsPlaceable},
      {"record of zero words", [] { return Patched32(PlaceableMetafile(), 22 + 18, 0); }, AsPlaceable},
      {"record past the end", [] { return Patched32(PlaceableMetafile(), 22 + 18, 400); }, AsPlaceable},
      {"no end record",
       [] {
         auto b = PlaceableMetafile();
         b[22 + 18 + 8 + 4] = 1;
         return b;
       },
       AsPlaceable},
      {"emf signature", [] { return Patched32(EnhancedMetafileBytes(), 40, 0); }, AsEnhanced},
      {"emf size past the end", [] { return Patched32(EnhancedMetafileBytes(), 48, 200); }, AsEnhanced},
      {"emf record of odd size", [] { return Patched32(EnhancedMetafileBytes(), 88 + 4, 18); }, AsEnhanced},
      {"emf record of zero size", [] { return Patched32(EnhancedMetafileBytes(), 88 + 4, 0); }, AsEnhanced},
      {"emf header record too small", [] { return Patched32(EnhancedMetafileBytes(), 4, 8); }, AsEnhanced},
      {"emf without end record", [] { return Patched32(EnhancedMetafileBytes(), 88, 2); }, AsEnhanced},
      {"emf cut", [] { return Cut(EnhancedMetafileBytes(), 4); }, AsEnhanced},
  };
  for (const TDamage& c : cases) {
    const TBytes bytes = c.Make();
    EXPECT_THROW(c.Read(Span(bytes)), EInvalidGraphic) << c.Name;
  }
}

}  // namespace

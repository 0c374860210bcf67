#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "base/exception.h"

// A picture whose bytes do not form what their header claims: a size, count or offset outside the
// data, a value that overflows, or a kind we do not read.
class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

// The layouts of the picture files we read (bitmap files, packed device-independent bitmaps,
// placeable Windows metafiles, enhanced metafiles). Pictures come from files, documents and the
// clipboard, so nothing in a header is trusted: every size, count and offset is checked against
// the data in 64 bits before the platform is handed a pointer, and a damaged header raises
// EInvalidGraphic. The checks are the whole reader; the platform code only copies what they
// describe.

enum class TPictureKind { Unknown, Bitmap, PlaceableMetafile, EnhancedMetafile };

// What the first bytes say; nothing is checked beyond the signature.
TPictureKind DetectPictureKind(std::span<const std::uint8_t> data);

// A packed device-independent bitmap: information header, colour table (or colour masks), bits.
struct TDibLayout {
  std::uint32_t HeaderSize = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;  // always positive; TopDown tells the row order
  bool TopDown = false;
  std::uint16_t BitCount = 0;
  std::uint32_t Compression = 0;
  std::uint32_t ColorCount = 0;  // entries of the colour table
  std::size_t InfoBytes = 0;     // header plus colour table or masks: what the platform's BITMAPINFO is
  std::size_t BitsOffset = 0;    // from the start of the packed bitmap
  std::size_t BitsBytes = 0;
};

namespace DibCompression {
constexpr std::uint32_t Rgb = 0;
constexpr std::uint32_t Rle8 = 1;
constexpr std::uint32_t Rle4 = 2;
constexpr std::uint32_t BitFields = 3;
}  // namespace DibCompression

// Bounds of what we agree to decode: a picture larger than this is refused rather than allocated.
constexpr std::int32_t kMaxPictureSide = 32768;
constexpr std::uint64_t kMaxPictureBytes = std::uint64_t{256} * 1024 * 1024;
constexpr std::size_t kBitmapFileHeaderSize = 14;
constexpr std::size_t kPlaceableHeaderSize = 22;

// Bytes of one row of bits, rounded up to whole 32-bit words; raises on overflow.
std::uint64_t DibRowBytes(std::int64_t width, std::uint32_t bitCount);

// Checks a packed bitmap at the start of `data` (bits may be followed by more bytes).
TDibLayout ReadPackedDib(std::span<const std::uint8_t> data);

// A bitmap file: the 14-byte file header "BM" and a packed bitmap; the bits are where the file
// header says (at or after the colour table). Offsets in the result count from the file's start.
struct TBitmapFileLayout {
  TDibLayout Dib;
  std::size_t InfoOffset = kBitmapFileHeaderSize;
  std::size_t BitsOffset = 0;
};
TBitmapFileLayout ReadBitmapFile(std::span<const std::uint8_t> data);

// The 14-byte file header that turns a packed bitmap of `packedSize` bytes into a bitmap file.
std::string BitmapFileHeader(const TDibLayout& dib, std::size_t packedSize);

// A placeable Windows metafile: the 22-byte header with the picture's frame in metafile units
// and the units per inch, then a Windows metafile whose records are walked to its end record.
struct TPlaceableMetafile {
  std::int16_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  std::uint16_t Inch = 0;
  std::size_t MetafileOffset = kPlaceableHeaderSize;
  std::size_t MetafileBytes = 0;  // the Windows metafile after the header, as its header says
};
TPlaceableMetafile ReadPlaceableMetafile(std::span<const std::uint8_t> data);

// The placeable header for a frame and inch value, checksum included.
std::string PlaceableHeader(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                            std::uint16_t inch);
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;

// An enhanced metafile: its header record, every record walked to the end-of-file record.
struct TEnhancedMetafile {
  std::int32_t FrameLeft = 0, FrameTop = 0, FrameRight = 0, FrameBottom = 0;  // 0.01 mm, inclusive
  std::size_t Bytes = 0;
};
TEnhancedMetafile ReadEnhancedMetafile(std::span<const std::uint8_t> data);

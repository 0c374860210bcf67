#include "base/picture_format.h"

#include <limits>

#include "base/byte_writer.h"

namespace {

constexpr std::uint16_t kBitmapSignature = 0x4D42;  // "BM"
constexpr std::uint32_t kEmfHeaderRecord = 1;
constexpr std::uint32_t kEmfEndRecord = 14;
constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"
constexpr std::size_t kEmfMinHeaderSize = 88;
constexpr std::size_t kWmfHeaderSize = 18;
constexpr std::uint16_t kWmfEndFunction = 0;

[[noreturn]] void Invalid(const char* what) {
  throw EInvalidGraphic(std::string("Invalid picture: ") + what);
}

// Every read names its offset and is checked against the data; a header that points past the end
// is a damaged picture, never a read beyond the block.
class THeaderReader {
 public:
  explicit THeaderReader(std::span<const std::uint8_t> data) : Data_(data) {}
  void Need(std::uint64_t offset, std::uint64_t count, const char* what) const {
    if (offset > Data_.size() || count > Data_.size() - offset) Invalid(what);
  }
  std::uint16_t U16(std::size_t offset) const {
    Need(offset, 2, "header cut short");
    return static_cast<std::uint16_t>(Data_[offset] | (Data_[offset + 1] << 8));
  }
  std::uint32_t U32(std::size_t offset) const {
    return U16(offset) | (static_cast<std::uint32_t>(U16(offset + 2)) << 16);
  }
  std::int32_t I32(std::size_t offset) const { return static_cast<std::int32_t>(U32(offset)); }
  std::int16_t I16(std::size_t offset) const { return static_cast<std::int16_t>(U16(offset)); }

 private:
  std::span<const std::uint8_t> Data_;
};

std::uint32_t ColorTableEntries(std::uint16_t bitCount, std::uint32_t used) {
  const std::uint32_t full = bitCount <= 8 ? 1u << bitCount : 0;
  if (used == 0) return full;
  if (bitCount <= 8 && used > full) Invalid("colour table larger than the colours");
  if (used > 256) Invalid("colour table too large");
  return used;
}

bool IsKnownHeaderSize(std::uint32_t size) {
  // The information header and its later versions; the older core header is not read.
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

void CheckBitCount(std::uint16_t bitCount, std::uint32_t compression) {
  switch (compression) {
    case DibCompression::Rgb:
      if (bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
          bitCount == 32)
        return;
      break;
    case DibCompression::Rle8:
      if (bitCount == 8) return;
      break;
    case DibCompression::Rle4:
      if (bitCount == 4) return;
      break;
    case DibCompression::BitFields:
      if (bitCount == 16 || bitCount == 32) return;
      break;
    default:
      Invalid("unknown compression");
  }
  Invalid("bits per pixel do not fit the compression");
}

}  // namespace

TPictureKind DetectPictureKind(std::span<const std::uint8_t> data) {
  THeaderReader reader(data);
  if (data.size() >= 2 && reader.U16(0) == kBitmapSignature) return TPictureKind::Bitmap;
  if (data.size() >= 4 && reader.U32(0) == kPlaceableKey) return TPictureKind::PlaceableMetafile;
  if (data.size() >= 44 && reader.U32(0) == kEmfHeaderRecord && reader.U32(40) == kEmfSignature)
    return TPictureKind::EnhancedMetafile;
  return TPictureKind::Unknown;
}

std::uint64_t DibRowBytes(std::int64_t width, std::uint32_t bitCount) {
  if (width < 0 || width > kMaxPictureSide || bitCount > 32) Invalid("row too wide");
  return (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
}

namespace {

// The header and colour table of a packed bitmap, and how many bytes of bits they describe; where
// the bits stand is the caller's to check.
TDibLayout ReadDibInfo(std::span<const std::uint8_t> data) {
  THeaderReader reader(data);
  TDibLayout dib;
  dib.HeaderSize = reader.U32(0);
  if (!IsKnownHeaderSize(dib.HeaderSize)) Invalid("unknown bitmap header");
  reader.Need(0, dib.HeaderSize, "bitmap header cut short");
  dib.Width = reader.I32(4);
  const std::int32_t height = reader.I32(8);
  if (reader.U16(12) != 1) Invalid("more than one plane");
  dib.BitCount = reader.U16(14);
  dib.Compression = reader.U32(16);
  const std::uint32_t imageSize = reader.U32(20);
  if (dib.Width <= 0 || dib.Width > kMaxPictureSide) Invalid("bitmap width");
  if (height == 0 || height < -kMaxPictureSide || height > kMaxPictureSide) Invalid("bitmap height");
  dib.TopDown = height < 0;
  dib.Height = dib.TopDown ? -height : height;
  CheckBitCount(dib.BitCount, dib.Compression);
  const bool compressed = dib.Compression == DibCompression::Rle8 || dib.Compression == DibCompression::Rle4;
  if (compressed && dib.TopDown) Invalid("compressed bitmaps run bottom-up");
  dib.ColorCount = ColorTableEntries(dib.BitCount, reader.U32(32));
  // The information header keeps its three colour masks after it; later headers hold them inside.
  const std::uint64_t masks = dib.Compression == DibCompression::BitFields && dib.HeaderSize == 40 ? 12 : 0;
  const std::uint64_t info = std::uint64_t{dib.HeaderSize} + masks + std::uint64_t{dib.ColorCount} * 4;
  reader.Need(0, info, "colour table cut short");
  const std::uint64_t decoded = DibRowBytes(dib.Width, dib.BitCount) * static_cast<std::uint64_t>(dib.Height);
  if (decoded > kMaxPictureBytes) Invalid("bitmap too large");
  if (compressed && (imageSize == 0 || imageSize > kMaxPictureBytes)) Invalid("compressed bitmap size");
  dib.InfoBytes = static_cast<std::size_t>(info);
  dib.BitsOffset = static_cast<std::size_t>(info);
  dib.BitsBytes = static_cast<std::size_t>(compressed ? imageSize : decoded);
  return dib;
}

}  // namespace

TDibLayout ReadPackedDib(std::span<const std::uint8_t> data) {
  TDibLayout dib = ReadDibInfo(data);
  THeaderReader(data).Need(dib.BitsOffset, dib.BitsBytes, "bitmap bits cut short");
  return dib;
}

TBitmapFileLayout ReadBitmapFile(std::span<const std::uint8_t> data) {
  THeaderReader reader(data);
  if (data.size() < kBitmapFileHeaderSize || reader.U16(0) != kBitmapSignature) Invalid("not a bitmap file");
  TBitmapFileLayout file;
  file.Dib = ReadDibInfo(data.subspan(kBitmapFileHeaderSize));
  const std::size_t afterInfo = kBitmapFileHeaderSize + file.Dib.InfoBytes;
  // Writers that leave the offset 0 put the bits right after the colour table.
  const std::uint32_t bitsOffset = reader.U32(10);
  file.BitsOffset = bitsOffset == 0 ? afterInfo : bitsOffset;
  if (file.BitsOffset < afterInfo) Invalid("bits overlap the colour table");
  reader.Need(file.BitsOffset, file.Dib.BitsBytes, "bitmap bits cut short");
  return file;
}

std::string BitmapFileHeader(const TDibLayout& dib, std::size_t packedSize) {
  const std::uint64_t fileSize = std::uint64_t{packedSize} + kBitmapFileHeaderSize;
  if (fileSize > std::numeric_limits<std::uint32_t>::max()) Invalid("bitmap too large for a file");
  TByteWriter writer;
  writer.U16(kBitmapSignature);
  writer.U32(static_cast<std::uint32_t>(fileSize));
  writer.U32(0);
  writer.U32(static_cast<std::uint32_t>(kBitmapFileHeaderSize + dib.BitsOffset));
  return std::string(writer.View());
}

namespace {

std::uint16_t PlaceableChecksum(std::span<const std::uint8_t> header) {
  THeaderReader reader(header);
  std::uint16_t sum = 0;
  for (std::size_t word = 0; word < 10; ++word) sum ^= reader.U16(word * 2);
  return sum;
}

// Walks the records of a Windows metafile: each record's size (in 16-bit words) must stay inside
// the metafile, and the last one must be the end record. Every record is at least three words
// long, so the walk ends after size / 6 steps at most.
void WalkWindowsMetafile(std::span<const std::uint8_t> metafile) {
  THeaderReader reader(metafile);
  std::size_t offset = kWmfHeaderSize;
  std::uint16_t lastFunction = 0xFFFF;
  while (offset < metafile.size()) {
    const std::uint64_t recordBytes = std::uint64_t{reader.U32(offset)} * 2;
    if (recordBytes < 6) Invalid("metafile record too short");
    reader.Need(offset, recordBytes, "metafile record cut short");
    lastFunction = reader.U16(offset + 4);
    offset += static_cast<std::size_t>(recordBytes);
    if (lastFunction == kWmfEndFunction) break;
  }
  if (lastFunction != kWmfEndFunction) Invalid("metafile without its end record");
}

}  // namespace

TPlaceableMetafile ReadPlaceableMetafile(std::span<const std::uint8_t> data) {
  THeaderReader reader(data);
  reader.Need(0, kPlaceableHeaderSize + kWmfHeaderSize, "metafile header cut short");
  if (reader.U32(0) != kPlaceableKey) Invalid("not a placeable metafile");
  if (PlaceableChecksum(data) != reader.U16(20)) Invalid("metafile header checksum");
  TPlaceableMetafile result;
  result.Left = reader.I16(6);
  result.Top = reader.I16(8);
  result.Right = reader.I16(10);
  result.Bottom = reader.I16(12);
  result.Inch = reader.U16(14);
  if (result.Right <= result.Left || result.Bottom <= result.Top) Invalid("empty metafile frame");
  if (result.Inch == 0) Invalid("metafile without units per inch");
  const std::size_t wmf = kPlaceableHeaderSize;
  const std::uint16_t type = reader.U16(wmf);
  if ((type != 1 && type != 2) || reader.U16(wmf + 2) != kWmfHeaderSize / 2) Invalid("metafile header");
  const std::uint64_t bytes = std::uint64_t{reader.U32(wmf + 6)} * 2;
  if (bytes < kWmfHeaderSize) Invalid("metafile size");
  reader.Need(wmf, bytes, "metafile cut short");
  result.MetafileBytes = static_cast<std::size_t>(bytes);
  WalkWindowsMetafile(data.subspan(wmf, result.MetafileBytes));
  return result;
}

std::string PlaceableHeader(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                            std::uint16_t inch) {
  TByteWriter writer;
  writer.U32(kPlaceableKey);
  writer.U16(0);
  writer.I16(left);
  writer.I16(top);
  writer.I16(right);
  writer.I16(bottom);
  writer.U16(inch);
  writer.U32(0);
  writer.U16(PlaceableChecksum(writer.Data()));
  return std::string(writer.View());
}

TEnhancedMetafile ReadEnhancedMetafile(std::span<const std::uint8_t> data) {
  THeaderReader reader(data);
  reader.Need(0, kEmfMinHeaderSize, "metafile header cut short");
  if (reader.U32(0) != kEmfHeaderRecord || reader.U32(40) != kEmfSignature)
    Invalid("not an enhanced metafile");
  TEnhancedMetafile result;
  result.FrameLeft = reader.I32(24);
  result.FrameTop = reader.I32(28);
  result.FrameRight = reader.I32(32);
  result.FrameBottom = reader.I32(36);
  if (std::int64_t{result.FrameRight} < result.FrameLeft ||
      std::int64_t{result.FrameBottom} < result.FrameTop)
    Invalid("inverted metafile frame");
  const std::uint32_t bytes = reader.U32(48);
  reader.Need(0, bytes, "metafile cut short");
  // Records are at least eight bytes, whole 32-bit words, inside the metafile; the walk ends at
  // the end record, after bytes / 8 steps at most.
  std::uint64_t offset = 0;
  std::uint32_t lastType = 0;
  while (offset < bytes) {
    lastType = reader.U32(static_cast<std::size_t>(offset));
    const std::uint32_t size = reader.U32(static_cast<std::size_t>(offset) + 4);
    if (size < 8 || size % 4 != 0 || size > bytes - offset) Invalid("metafile record size");
    if (offset == 0 && size < kEmfMinHeaderSize) Invalid("metafile header record size");
    offset += size;
    if (lastType == kEmfEndRecord) break;
  }
  if (lastType != kEmfEndRecord || offset != bytes) Invalid("metafile without its end record");
  result.Bytes = bytes;
  return result;
}

#include "richtext/formats/wpo_picture.h"

#include <algorithm>
#include <array>
#include <climits>
#include <exception>
#include <limits>

#include "base/ansi_string.h"
#include "base/byte_span.h"
#include "base/byte_writer.h"
#include "base/picture_format.h"
#include "richtext/model/mul_div.h"

namespace {

constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint16_t kHundredthsMmPerInch = 2540;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kPngWidthOffset = 16;
constexpr std::size_t kPngHeaderBytes = 24;
constexpr std::array<std::uint8_t, 3> kJpegSignature = {0xFF, 0xD8, 0xFF};
constexpr int kGreyLevels = 256;

// The standard 16 colours of a 4-bit display, as a device-dependent bitmap's pixels mean them.
constexpr std::array<std::uint32_t, 16> kSixteenColors = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return (std::uint32_t{bytes[offset]} << 24) | (std::uint32_t{bytes[offset + 1]} << 16) |
         (std::uint32_t{bytes[offset + 2]} << 8) | bytes[offset + 3];
}

// A bitmap file of the packed bitmap's information and bits, without the gaps a file may hold.
TWPOPicture BitmapPicture(const TDibLayout& dib, std::span<const std::uint8_t> info,
                          std::span<const std::uint8_t> bits) {
  TWPOPicture picture;
  picture.Bytes = BitmapFileHeader(dib, dib.InfoBytes + dib.BitsBytes);
  picture.Bytes.append(reinterpret_cast<const char*>(info.data()), dib.InfoBytes);
  picture.Bytes.append(reinterpret_cast<const char*>(bits.data()), dib.BitsBytes);
  picture.Kind = TWPOPictureKind::Bitmap;
  picture.Width = dib.Width;
  picture.Height = dib.Height;
  return picture;
}

TWPOPicture BitmapFilePicture(std::span<const std::uint8_t> bytes) {
  const TBitmapFileLayout file = ReadBitmapFile(bytes);
  return BitmapPicture(file.Dib, bytes.subspan(file.InfoOffset), bytes.subspan(file.BitsOffset));
}

TWPOPicture PlaceablePicture(std::span<const std::uint8_t> bytes) {
  const TPlaceableMetafile metafile = ReadPlaceableMetafile(bytes);
  TWPOPicture picture;
  picture.Kind = TWPOPictureKind::Metafile;
  picture.Bytes.assign(reinterpret_cast<const char*>(bytes.data()),
                       metafile.MetafileOffset + metafile.MetafileBytes);
  picture.Width = metafile.Right - metafile.Left;
  picture.Height = metafile.Bottom - metafile.Top;
  picture.Inch = metafile.Inch;
  return picture;
}

TWPOPicture EnhancedPicture(std::span<const std::uint8_t> bytes) {
  const TEnhancedMetafile metafile = ReadEnhancedMetafile(bytes);
  TWPOPicture picture;
  picture.Kind = TWPOPictureKind::EnhancedMetafile;
  picture.Bytes.assign(reinterpret_cast<const char*>(bytes.data()), metafile.Bytes);
  picture.Width = metafile.FrameRight - metafile.FrameLeft;
  picture.Height = metafile.FrameBottom - metafile.FrameTop;
  return picture;
}

TWPOPicture PngPicture(std::span<const std::uint8_t> bytes) {
  const std::span<const std::uint8_t> signature = BytesOf(kPngSignature);
  if (bytes.size() < kPngHeaderBytes || !std::equal(signature.begin(), signature.end(), bytes.begin()))
    return {};
  const std::uint32_t width = BigEndian32(bytes, kPngWidthOffset);
  const std::uint32_t height = BigEndian32(bytes, kPngWidthOffset + 4);
  if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) return {};
  TWPOPicture picture;
  picture.Kind = TWPOPictureKind::Png;
  picture.Bytes.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  picture.Width = static_cast<std::int32_t>(width);
  picture.Height = static_cast<std::int32_t>(height);
  return picture;
}

TWPOPicture JpegPicture(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kJpegSignature.size() ||
      !std::equal(kJpegSignature.begin(), kJpegSignature.end(), bytes.begin()))
    return {};
  TWPOPicture picture;
  picture.Kind = TWPOPictureKind::Jpeg;
  picture.Bytes.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return picture;
}

// The colour table a device-dependent bitmap's pixels refer to: black and white, the sixteen
// standard colours, or (for 8 bits, whose palette the bitmap does not carry) a grey ramp.
std::vector<std::uint32_t> DeviceColors(std::int64_t bitsPerPixel) {
  if (bitsPerPixel == 1) return {0x000000, 0xFFFFFF};
  if (bitsPerPixel == 4) return {kSixteenColors.begin(), kSixteenColors.end()};
  if (bitsPerPixel != CHAR_BIT) return {};
  std::vector<std::uint32_t> grey(kGreyLevels);
  for (std::uint32_t i = 0; i < grey.size(); ++i) grey[i] = i * 0x010101;
  return grey;
}

}  // namespace

std::string PictureDataKind(TWPOPictureKind kind) {
  switch (kind) {
    case TWPOPictureKind::Bitmap:
      return "BMP";
    case TWPOPictureKind::Metafile:
      return "WMF";
    case TWPOPictureKind::EnhancedMetafile:
      return "EMF";
    case TWPOPictureKind::Png:
      return "PNG";
    case TWPOPictureKind::Jpeg:
      return "JPG";
    case TWPOPictureKind::None:
      break;
  }
  return {};
}

TWPOPictureKind PictureKindOfData(std::string_view dataKind) {
  for (const TWPOPictureKind kind :
       {TWPOPictureKind::Bitmap, TWPOPictureKind::Metafile, TWPOPictureKind::EnhancedMetafile,
        TWPOPictureKind::Png, TWPOPictureKind::Jpeg})
    if (SameText(PictureDataKind(kind), dataKind)) return kind;  // "pic.bmp" holds a bitmap too
  return TWPOPictureKind::None;
}

TWPOPicture PictureFromFile(TWPOPictureKind kind, std::span<const std::uint8_t> bytes) {
  try {
    switch (kind) {
      case TWPOPictureKind::Bitmap:
        return BitmapFilePicture(bytes);
      case TWPOPictureKind::Metafile:
        return PlaceablePicture(bytes);
      case TWPOPictureKind::EnhancedMetafile:
        return EnhancedPicture(bytes);
      case TWPOPictureKind::Png:
        return PngPicture(bytes);
      case TWPOPictureKind::Jpeg:
        return JpegPicture(bytes);
      case TWPOPictureKind::None:
        break;
    }
  } catch (const std::exception&) {
  }
  return {};
}

TWPOPicture PictureFromPackedDib(std::span<const std::uint8_t> bytes) {
  try {
    const TDibLayout dib = ReadPackedDib(bytes);
    return BitmapPicture(dib, bytes, bytes.subspan(dib.BitsOffset));
  } catch (const std::exception&) {
    return {};
  }
}

TWPOPicture PictureFromDeviceBitmap(std::int64_t width, std::int64_t height, std::int64_t planes,
                                    std::int64_t bitsPerPixel, std::int64_t widthBytes,
                                    std::span<const std::uint8_t> bits) {
  static constexpr std::array<std::int64_t, 6> kDepths = {1, 4, 8, 16, 24, 32};
  if (planes != 1 || std::find(kDepths.begin(), kDepths.end(), bitsPerPixel) == kDepths.end()) return {};
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return {};
  const std::int64_t rowBits = (width * bitsPerPixel + CHAR_BIT - 1) / CHAR_BIT;
  if (widthBytes <= 0) widthBytes = rowBits;
  if (widthBytes < rowBits || widthBytes > std::numeric_limits<std::int32_t>::max()) return {};
  // Every row must be there: height x bytes per row, counted in 64 bits.
  if (static_cast<std::uint64_t>(widthBytes) * static_cast<std::uint64_t>(height) > bits.size()) return {};
  const std::uint64_t dibRow = DibRowBytes(width, static_cast<std::uint32_t>(bitsPerPixel));
  if (dibRow * static_cast<std::uint64_t>(height) > kMaxPictureBytes) return {};
  const std::vector<std::uint32_t> colors = DeviceColors(bitsPerPixel);
  TByteWriter dib;
  dib.U32(kInfoHeaderSize);
  dib.I32(static_cast<std::int32_t>(width));
  dib.I32(static_cast<std::int32_t>(-height));  // the rows run from the top, as the device's do
  dib.U16(1);
  dib.U16(static_cast<std::uint16_t>(bitsPerPixel));
  dib.U32(DibCompression::Rgb);
  dib.U32(static_cast<std::uint32_t>(dibRow * static_cast<std::uint64_t>(height)));
  dib.Zeros(8);
  dib.U32(static_cast<std::uint32_t>(colors.size()));
  dib.U32(0);
  for (std::uint32_t color : colors) dib.U32(color);
  for (std::int64_t row = 0; row < height; ++row) {
    dib.Bytes(bits.subspan(static_cast<std::size_t>(row * widthBytes), static_cast<std::size_t>(rowBits)));
    dib.Zeros(static_cast<std::size_t>(dibRow - static_cast<std::uint64_t>(rowBits)));
  }
  return PictureFromPackedDib({dib.Data().data(), dib.Size()});
}

TWPOPicture PictureFromMetafileData(std::int64_t width, std::int64_t height,
                                    std::span<const std::uint8_t> bytes) {
  constexpr std::int64_t kMaxFrame = std::numeric_limits<std::int16_t>::max();
  if (bytes.size() < kPlaceableHeaderSize || width <= 0 || height <= 0 || width > kMaxFrame ||
      height > kMaxFrame)
    return {};
  std::string placeable = PlaceableHeader(0, 0, static_cast<std::int16_t>(width),
                                          static_cast<std::int16_t>(height), kHundredthsMmPerInch);
  placeable.append(reinterpret_cast<const char*>(bytes.data()) + kPlaceableHeaderSize,
                   bytes.size() - kPlaceableHeaderSize);
  return PictureFromFile(TWPOPictureKind::Metafile, BytesOf(placeable));
}

bool PicturePixelSize(const TWPOPicture& picture, int pixelsPerInch, int& width, int& height) {
  switch (picture.Kind) {
    case TWPOPictureKind::Metafile:
      width = WPMulDiv(picture.Width, pixelsPerInch, picture.Inch);
      height = WPMulDiv(picture.Height, pixelsPerInch, picture.Inch);
      break;
    case TWPOPictureKind::EnhancedMetafile:
      width = WPMulDiv(picture.Width, pixelsPerInch, kHundredthsMmPerInch);
      height = WPMulDiv(picture.Height, pixelsPerInch, kHundredthsMmPerInch);
      break;
    case TWPOPictureKind::None:
      return false;
    default:
      width = picture.Width;
      height = picture.Height;
      break;
  }
  return width > 0 && height > 0;
}

TWPOBitmapFacts BitmapFacts(const TWPOPicture& picture) {
  if (picture.Kind != TWPOPictureKind::Bitmap ||
      picture.Bytes.size() < kBitmapFileHeaderSize + kInfoHeaderSize)
    return {};
  const auto word = [&picture](std::size_t offset) {
    const std::size_t at = kBitmapFileHeaderSize + offset;
    return static_cast<std::uint8_t>(picture.Bytes[at]) |
           (static_cast<std::uint8_t>(picture.Bytes[at + 1]) << CHAR_BIT);
  };
  return {word(14), word(12)};
}

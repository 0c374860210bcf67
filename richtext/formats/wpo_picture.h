#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A picture an image object holds, kept as the bytes of its file format so that it is saved,
// copied and written to RTF exactly as it came; the platform decodes it only to paint it. Every
// constructor below checks the bytes against their headers (in 64 bits, through the portable
// picture checks) and gives an empty picture for bytes that do not form what they claim.
enum class TWPOPictureKind : std::uint8_t { None, Bitmap, Metafile, EnhancedMetafile, Png, Jpeg };

struct TWPOPicture {
  TWPOPictureKind Kind = TWPOPictureKind::None;
  // Bitmap: a bitmap file, file header, information header, colour table and bits without gaps.
  // Metafile: a placeable Windows metafile. Enhanced metafile, PNG and JPEG: their own files.
  std::string Bytes;
  // Bitmaps and PNG: pixels. Metafiles: the frame in metafile units, Inch units per inch.
  // Enhanced metafiles: hundredths of a millimetre. JPEG: the size the document gave.
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::uint16_t Inch = 0;

  bool Empty() const { return Kind == TWPOPictureKind::None; }
};

// The tag a picture's data carries in the object stream ("BMP", "WMF", "EMF", "PNG", "JPG"), and
// back; empty and None for anything else.
std::string PictureDataKind(TWPOPictureKind kind);
TWPOPictureKind PictureKindOfData(std::string_view dataKind);

// A picture from the bytes of its file, by kind.
TWPOPicture PictureFromFile(TWPOPictureKind kind, std::span<const std::uint8_t> bytes);
// A packed device-independent bitmap (information header, colour table or masks, bits).
TWPOPicture PictureFromPackedDib(std::span<const std::uint8_t> bytes);
// A device-dependent bitmap: rows of `widthBytes` bytes from the top, one plane.
TWPOPicture PictureFromDeviceBitmap(std::int64_t width, std::int64_t height, std::int64_t planes,
                                    std::int64_t bitsPerPixel, std::int64_t widthBytes,
                                    std::span<const std::uint8_t> bits);
// A Windows metafile whose first 22 bytes are room for the placeable header, which is filled in for
// a frame of `width` x `height` at 2540 units per inch (hundredths of a millimetre).
TWPOPicture PictureFromMetafileData(std::int64_t width, std::int64_t height,
                                    std::span<const std::uint8_t> bytes);

// The picture's size in pixels at `pixelsPerInch`; false for an empty picture or one without size.
bool PicturePixelSize(const TWPOPicture& picture, int pixelsPerInch, int& width, int& height);

// The information header of a bitmap picture: bits per pixel and planes.
struct TWPOBitmapFacts {
  int BitsPerPixel = 0;
  int Planes = 0;
};
TWPOBitmapFacts BitmapFacts(const TWPOPicture& picture);

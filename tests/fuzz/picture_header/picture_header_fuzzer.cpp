// Pictures come from files, documents and the clipboard: whatever the bytes, the readers either
// raise EInvalidGraphic or describe a layout that lies wholly inside the data.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "base/picture_format.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void Inside(std::span<const std::uint8_t> data, std::size_t offset, std::size_t count) {
  Require(offset <= data.size() && count <= data.size() - offset);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::span<const std::uint8_t> data(bytes, size);
  try {
    const TDibLayout dib = ReadPackedDib(data);
    Inside(data, dib.BitsOffset, dib.BitsBytes);
    Require(dib.InfoBytes <= dib.BitsOffset && dib.Width > 0 && dib.Height > 0);
  } catch (const EInvalidGraphic&) {
  }
  try {
    const TBitmapFileLayout file = ReadBitmapFile(data);
    Inside(data, file.InfoOffset, file.Dib.InfoBytes);
    Inside(data, file.BitsOffset, file.Dib.BitsBytes);
    Require(file.InfoOffset + file.Dib.InfoBytes <= file.BitsOffset);
  } catch (const EInvalidGraphic&) {
  }
  try {
    const TPlaceableMetafile wmf = ReadPlaceableMetafile(data);
    Inside(data, wmf.MetafileOffset, wmf.MetafileBytes);
    Require(wmf.Inch > 0 && wmf.Right > wmf.Left && wmf.Bottom > wmf.Top);
  } catch (const EInvalidGraphic&) {
  }
  try {
    Inside(data, 0, ReadEnhancedMetafile(data).Bytes);
  } catch (const EInvalidGraphic&) {
  }
  DetectPictureKind(data);
  return 0;
}

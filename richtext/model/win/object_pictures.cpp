#include "richtext/model/win/object_pictures.h"

#include "base/exception.h"
#include "base/file_name.h"
#include "base/file_system.h"
#include "richtext/model/object_bitmap_size.h"
#include "richtext/model/win/wp_picture.h"
#include "richtext/model/wp_object_image.h"
#include "win/bitmap_dc.h"

namespace {

constexpr const char* kTempPicturePrefix = "PIC";
// GetTempFileName uses the low 16 bits of its number; after these every number has been tried.
constexpr UINT kTempNumbers = 0xFFFF;

// A 24-bit bitmap of the size, white, with the metafile stretched over it.
TGdiBitmap MetafileBitmap(HENHMETAFILE metafile, TObjectBitmapSize size) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = size.Width;
  info.bmiHeader.biHeight = size.Height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  TGdiBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap) return bitmap;
  TBitmapDC dc(bitmap.Get());
  if (dc.Get() == nullptr) return TGdiBitmap();
  const RECT area = {0, 0, size.Width, size.Height};
  FillRect(dc.Get(), &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  PlayEnhMetaFile(dc.Get(), metafile, &area);
  return bitmap;
}

}  // namespace

TPicture* PictureOf(TWPObject& object) {
  auto* image = dynamic_cast<TWPOImageObject*>(&object);
  auto* holder = image != nullptr ? dynamic_cast<TWPPicture*>(image->GetPicture()) : nullptr;
  return holder != nullptr ? &holder->Picture : nullptr;
}

HBITMAP GetBitmapHandle(TWPObject& object, TGdiBitmap& toFree) {
  toFree.Reset();
  TPicture* picture = PictureOf(object);
  if (picture == nullptr) return nullptr;
  // Asking a picture for the kind it does not hold would replace it.
  if (picture->HasBitmap()) return picture->Bitmap().Handle();
  if (!picture->HasMetafile() || picture->Metafile().Empty()) return nullptr;
  toFree = MetafileBitmap(picture->Metafile().Handle(), ObjectBitmapSize(object.WidthTW, object.HeightTW));
  return toFree.Get();
}

std::string MakeTempPictureName(const std::string& directory, const std::string& extension) {
  char name[MAX_PATH + 1] = {};
  for (UINT number = 0; number <= kTempNumbers; ++number) {
    if (GetTempFileNameA(directory.c_str(), kTempPicturePrefix, number, name) == 0)
      throw Exception("No picture file name in " + directory);
    // Asked without a number, the system makes the (empty) file to reserve the name.
    if (number == 0) DeleteFileA(name);
    const std::string candidate = ChangeFileExt(name, extension);
    if (!FileExists(candidate)) return candidate;
  }
  throw Exception("No picture file name in " + directory);
}

void CreatePictureImageFile(TWPOImageObject& object, const std::string& directory) {
  if (!object.HTMLImageFile.empty()) return;
  TPicture* picture = PictureOf(object);
  if (picture == nullptr || picture->Graphic() == nullptr || picture->Graphic()->Empty()) return;
  const std::string fileName = MakeTempPictureName(directory, picture->HasBitmap() ? ".BMP" : ".WMF");
  picture->SaveToFile(fileName);
  object.HTMLImageFile = fileName;
}

#include "richtext/model/win/wp_picture.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/exception.h"
#include "base/memory_stream.h"

namespace {

constexpr WORD kBitmapFileMark = 0x4D42;  // "BM"
constexpr int kFileBitsPerPixel = 24;
constexpr int kHundredthsPerInch = 2540;  // a metafile frame is in 0.01 mm

// A screen device context for the scope.
class TScreenDC {
 public:
  TScreenDC() : DC_(GetDC(nullptr)) {}
  ~TScreenDC() {
    if (DC_ != nullptr) ReleaseDC(nullptr, DC_);
  }
  TScreenDC(const TScreenDC&) = delete;
  TScreenDC& operator=(const TScreenDC&) = delete;
  HDC Get() const { return DC_; }

 private:
  HDC DC_;
};

// The bytes of a 24-bit bitmap file of the bitmap.
std::vector<std::uint8_t> BitmapFileBytes(HBITMAP bitmap, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = kFileBitsPerPixel;
  info.bmiHeader.biCompression = BI_RGB;
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  const std::size_t bitsSize = stride * static_cast<std::size_t>(height);
  const std::size_t offset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  std::vector<std::uint8_t> bytes(offset + bitsSize);
  TScreenDC screen;
  if (GetDIBits(screen.Get(), bitmap, 0, static_cast<UINT>(height), bytes.data() + offset, &info,
                DIB_RGB_COLORS) == 0)
    throw Exception("Cannot read the bitmap's pixels");
  BITMAPFILEHEADER file{};
  file.bfType = kBitmapFileMark;
  file.bfSize = static_cast<DWORD>(bytes.size());
  file.bfOffBits = static_cast<DWORD>(offset);
  info.bmiHeader.biSizeImage = static_cast<DWORD>(bitsSize);
  std::memcpy(bytes.data(), &file, sizeof file);
  std::memcpy(bytes.data() + sizeof file, &info.bmiHeader, sizeof(BITMAPINFOHEADER));
  return bytes;
}

}  // namespace

TWPPicture::~TWPPicture() {
  Clear();
}

void TWPPicture::Clear() {
  Bitmap_.Reset();
  if (Metafile_ != nullptr) DeleteEnhMetaFile(Metafile_);
  Metafile_ = nullptr;
  Width_ = Height_ = 0;
}

void TWPPicture::AssignBitmap(HBITMAP source) {
  Clear();
  if (source == nullptr) return;
  auto* copy = static_cast<HBITMAP>(CopyImage(source, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (copy == nullptr) throw Exception("Cannot copy the bitmap");
  Bitmap_.Reset(copy);
  BITMAP info{};
  if (GetObjectA(copy, sizeof info, &info) != 0) {
    Width_ = info.bmWidth;
    Height_ = info.bmHeight;
  }
}

void TWPPicture::AssignMetafile(HENHMETAFILE source) {
  Clear();
  if (source == nullptr) return;
  Metafile_ = CopyEnhMetaFileA(source, nullptr);
  if (Metafile_ == nullptr) throw Exception("Cannot copy the metafile");
  ENHMETAHEADER header{};
  GetEnhMetaFileHeader(Metafile_, sizeof header, &header);
  TScreenDC screen;
  const int dpiX = GetDeviceCaps(screen.Get(), LOGPIXELSX);
  const int dpiY = GetDeviceCaps(screen.Get(), LOGPIXELSY);
  Width_ = MulDiv(header.rclFrame.right - header.rclFrame.left, dpiX, kHundredthsPerInch);
  Height_ = MulDiv(header.rclFrame.bottom - header.rclFrame.top, dpiY, kHundredthsPerInch);
}

std::string TWPPicture::FileExtension() const {
  if (Bitmap_) return ".BMP";
  if (Metafile_ != nullptr) return ".EMF";
  return {};
}

void TWPPicture::SaveToFile(const std::string& fileName) const {
  if (Bitmap_) {
    const std::vector<std::uint8_t> bytes = BitmapFileBytes(Bitmap_.Get(), Width_, Height_);
    TMemoryStream(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
        .SaveToFile(fileName);
  } else if (Metafile_ != nullptr) {
    HENHMETAFILE written = CopyEnhMetaFileA(Metafile_, fileName.c_str());
    if (written == nullptr) throw Exception("Cannot write " + fileName);
    DeleteEnhMetaFile(written);
  }
}

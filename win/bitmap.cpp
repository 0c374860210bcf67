#include "win/bitmap.h"

#include <cstring>
#include <vector>

#include "base/byte_span.h"
#include "win/global_memory.h"
#include "win/os_error.h"

namespace {

// The screen's context for the time of a conversion.
class TScreenDC {
 public:
  TScreenDC() : DC_(GetDC(nullptr)) {}
  ~TScreenDC() { ReleaseDC(nullptr, DC_); }
  TScreenDC(const TScreenDC&) = delete;
  TScreenDC& operator=(const TScreenDC&) = delete;
  HDC Get() const { return DC_; }

 private:
  HDC DC_;
};

constexpr WORD kStoredBitCount = 24;

BITMAPINFOHEADER StoredHeader(int width, int height) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(header);
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = kStoredBitCount;
  header.biCompression = BI_RGB;
  header.biSizeImage =
      static_cast<DWORD>(DibRowBytes(width, kStoredBitCount) * static_cast<std::uint64_t>(height));
  return header;
}

}  // namespace

TBitmap::~TBitmap() {
  Release();
}

void TBitmap::Release() {
  Canvas_.reset();
  if (DC_) {
    SelectObject(DC_, Original_);
    DeleteDC(DC_);
  }
  Bitmap_.Reset();
  DC_ = nullptr;
  Original_ = nullptr;
  Width_ = Height_ = 0;
}

void TBitmap::Attach(HBITMAP bitmap) {
  Release();
  if (bitmap) {
    BITMAP info{};
    GetObjectA(bitmap, sizeof(info), &info);
    Bitmap_.Reset(bitmap);
    Width_ = info.bmWidth;
    Height_ = info.bmHeight;
    DC_ = CreateCompatibleDC(nullptr);
    Original_ = SelectObject(DC_, Bitmap_.Get());
  }
  Changed();
}

void TBitmap::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Release();
    Changed();
    return;
  }
  TScreenDC screen;
  Attach(CreateCompatibleBitmap(screen.Get(), width, height));
}

void TBitmap::SetHandle(HBITMAP bitmap) {
  Attach(bitmap);
}

TCanvas& TBitmap::Canvas() {
  if (!Canvas_) Canvas_ = std::make_unique<TCanvas>(DC_);
  return *Canvas_;
}

bool TBitmap::LoadFromResourceName(HINSTANCE instance, const std::string& name) {
  auto bitmap =
      static_cast<HBITMAP>(LoadImageA(instance, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!bitmap) return false;
  Attach(bitmap);
  return true;
}

void TBitmap::Assign(const TBitmap& source) {
  if (&source == this) return;
  if (source.Empty()) {
    Release();
    Changed();
    return;
  }
  const std::string packed = source.PackedDib();
  LoadFromPackedDib(BytesOf(packed));
  SetTransparent(source.Transparent());
  TransparentColor_ = source.TransparentColor_;
}

// The bits go through the platform's own conversion, which also expands run-length data; the
// layout checked beforehand keeps it inside the given bytes.
void TBitmap::LoadDib(const TDibLayout& dib, const std::uint8_t* info, const std::uint8_t* bits) {
  TScreenDC screen;
  BITMAPINFOHEADER header = StoredHeader(dib.Width, dib.Height);
  void* pixels = nullptr;
  TGdiBitmap bitmap(CreateDIBSection(screen.Get(), reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS,
                                     &pixels, nullptr, 0));
  if (!bitmap) RaiseLastOSError("CreateDIBSection");
  if (SetDIBits(screen.Get(), bitmap.Get(), 0, static_cast<UINT>(dib.Height), bits,
                reinterpret_cast<const BITMAPINFO*>(info), DIB_RGB_COLORS) == 0)
    throw EInvalidGraphic("Invalid picture: the bits cannot be read");
  Attach(bitmap.Release());
}

void TBitmap::LoadFromPackedDib(std::span<const std::uint8_t> data) {
  const TDibLayout dib = ReadPackedDib(data);
  LoadDib(dib, data.data(), data.data() + dib.BitsOffset);
}

void TBitmap::LoadFromStream(TStream& stream) {
  const std::int64_t start = stream.Position();
  const std::string bytes = ReadPictureBytes(stream);
  const auto data = BytesOf(bytes);
  const TBitmapFileLayout file = ReadBitmapFile(data);
  LoadDib(file.Dib, data.data() + file.InfoOffset, data.data() + file.BitsOffset);
  stream.SetPosition(start + static_cast<std::int64_t>(file.BitsOffset + file.Dib.BitsBytes));
}

std::string TBitmap::PackedDib() const {
  if (Empty()) throw EInvalidGraphic("Invalid picture: the bitmap is empty");
  BITMAPINFOHEADER header = StoredHeader(Width_, Height_);
  std::string packed(sizeof(header) + header.biSizeImage, '\0');
  // The platform reads a bitmap's bits only while no context holds it.
  SelectObject(DC_, Original_);
  TScreenDC screen;
  const int rows =
      GetDIBits(screen.Get(), Bitmap_.Get(), 0, static_cast<UINT>(Height_), packed.data() + sizeof(header),
                reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
  SelectObject(DC_, Bitmap_.Get());
  if (rows != Height_) RaiseLastOSError("GetDIBits");
  header = StoredHeader(Width_, Height_);
  std::memcpy(packed.data(), &header, sizeof(header));
  return packed;
}

void TBitmap::SaveToStream(TStream& stream) const {
  const std::string packed = PackedDib();
  stream.WriteString(BitmapFileHeader(ReadPackedDib(BytesOf(packed)), packed.size()));
  stream.WriteString(packed);
}

void TBitmap::SaveToClipboardFormat(UINT& format, HANDLE& data) const {
  format = CF_DIB;
  data = GlobalFromBytes(PackedDib());
}

void TBitmap::LoadFromClipboardFormat(UINT format, HANDLE data) {
  if (format == CF_BITMAP) {
    auto copy = static_cast<HBITMAP>(CopyImage(data, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!copy) throw EInvalidGraphic("Invalid picture: the clipboard's bitmap cannot be copied");
    Attach(copy);
    return;
  }
  TGlobalLock lock(data);
  LoadFromPackedDib(lock.Bytes());
}

TColor TBitmap::TransparentColor() const {
  if (TransparentColor_ != clDefault || Empty()) return TransparentColor_;
  return static_cast<TColor>(GetPixel(DC_, 0, Height_ - 1) & 0xFFFFFF);
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) {
  if (Empty() || !canvas.Handle()) return;
  HDC target = canvas.Handle();
  if (Transparent()) {
    TransparentBlt(target, rect.Left, rect.Top, rect.Width(), rect.Height(), DC_, 0, 0, Width_, Height_,
                   ColorToRGB(TransparentColor()));
    return;
  }
  const int mode = SetStretchBltMode(target, HALFTONE);
  StretchBlt(target, rect.Left, rect.Top, rect.Width(), rect.Height(), DC_, 0, 0, Width_, Height_, SRCCOPY);
  SetStretchBltMode(target, mode);
}

void DrawBitmap(HDC dc, int x, int y, TBitmap& bitmap) {
  if (bitmap.Empty()) return;
  BitBlt(dc, x, y, bitmap.Width(), bitmap.Height(), bitmap.Canvas().Handle(), 0, 0, SRCCOPY);
}

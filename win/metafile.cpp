#include "win/metafile.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/byte_span.h"
#include "win/global_memory.h"
#include "win/os_error.h"

namespace {

constexpr int kHundredthsOfMillimetrePerInch = 2540;
constexpr int kMaxPlaceableSide = 0x7FFF;

int ScreenPixelsPerInch() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

HENHMETAFILE FromWindowsMetafile(std::span<const std::uint8_t> bits, int mmWidth, int mmHeight) {
  METAFILEPICT picture{MM_ANISOTROPIC, mmWidth, mmHeight, nullptr};
  HENHMETAFILE handle = SetWinMetaFileBits(static_cast<UINT>(bits.size()), bits.data(), nullptr, &picture);
  if (!handle) throw EInvalidGraphic("Invalid picture: the metafile cannot be read");
  return handle;
}

}  // namespace

TMetafile::~TMetafile() {
  if (Handle_) DeleteEnhMetaFile(Handle_);
}

void TMetafile::Replace(HENHMETAFILE handle, int width, int height, std::uint16_t inch) {
  if (Handle_ && Handle_ != handle) DeleteEnhMetaFile(Handle_);
  Handle_ = handle;
  Width_ = width;
  Height_ = height;
  Inch_ = inch;
  Changed();
}

void TMetafile::Clear() {
  Replace(nullptr, 0, 0, 0);
}

void TMetafile::SetHandle(HENHMETAFILE handle) {
  ENHMETAHEADER header{};
  if (!handle || !GetEnhMetaFileHeader(handle, sizeof(header), &header)) {
    Replace(handle, 0, 0, 0);
    return;
  }
  const int dpi = ScreenPixelsPerInch();
  Replace(handle, MulDiv(header.rclFrame.right - header.rclFrame.left, dpi, kHundredthsOfMillimetrePerInch),
          MulDiv(header.rclFrame.bottom - header.rclFrame.top, dpi, kHundredthsOfMillimetrePerInch), 0);
}

void TMetafile::Assign(const TMetafile& source) {
  if (&source == this) return;
  HENHMETAFILE copy = source.Handle_ ? CopyEnhMetaFileA(source.Handle_, nullptr) : nullptr;
  Enhanced_ = source.Enhanced_;
  Replace(copy, source.Width_, source.Height_, source.Inch_);
  SetTransparent(source.Transparent());
}

void TMetafile::SetWidth(int width) {
  Width_ = std::max(width, 0);
  Changed();
}

void TMetafile::SetHeight(int height) {
  Height_ = std::max(height, 0);
  Changed();
}

void TMetafile::SetInch(std::uint16_t inch) {
  Inch_ = inch;
  Changed();
}

int TMetafile::UnitsPerInch() const {
  return Inch_ != 0 ? Inch_ : ScreenPixelsPerInch();
}

int TMetafile::MMWidth() const {
  return MulDiv(Width_, kHundredthsOfMillimetrePerInch, UnitsPerInch());
}

int TMetafile::MMHeight() const {
  return MulDiv(Height_, kHundredthsOfMillimetrePerInch, UnitsPerInch());
}

void TMetafile::Draw(TCanvas& canvas, const TRect& rect) {
  if (Empty() || !canvas.Handle()) return;
  const RECT r = ToRECT(rect);
  PlayEnhMetaFile(canvas.Handle(), Handle_, &r);
}

void TMetafile::LoadFromStream(TStream& stream) {
  const std::int64_t start = stream.Position();
  const std::string bytes = ReadPictureBytes(stream);
  const auto data = BytesOf(bytes);
  switch (DetectPictureKind(data)) {
    case TPictureKind::EnhancedMetafile: {
      const TEnhancedMetafile emf = ReadEnhancedMetafile(data);
      HENHMETAFILE handle = SetEnhMetaFileBits(static_cast<UINT>(emf.Bytes), data.data());
      if (!handle) throw EInvalidGraphic("Invalid picture: the metafile cannot be read");
      Enhanced_ = true;
      SetHandle(handle);
      stream.SetPosition(start + static_cast<std::int64_t>(emf.Bytes));
      return;
    }
    case TPictureKind::PlaceableMetafile: {
      const TPlaceableMetafile wmf = ReadPlaceableMetafile(data);
      const int width = wmf.Right - wmf.Left;
      const int height = wmf.Bottom - wmf.Top;
      HENHMETAFILE handle = FromWindowsMetafile(data.subspan(wmf.MetafileOffset, wmf.MetafileBytes),
                                                MulDiv(width, kHundredthsOfMillimetrePerInch, wmf.Inch),
                                                MulDiv(height, kHundredthsOfMillimetrePerInch, wmf.Inch));
      Enhanced_ = false;
      Replace(handle, width, height, wmf.Inch);
      stream.SetPosition(start + static_cast<std::int64_t>(wmf.MetafileOffset + wmf.MetafileBytes));
      return;
    }
    default:
      throw EInvalidGraphic("Invalid picture: not a metafile");
  }
}

std::string TMetafile::WindowsMetafileBits() const {
  HDC screen = GetDC(nullptr);
  const UINT size = GetWinMetaFileBits(Handle_, 0, nullptr, MM_ANISOTROPIC, screen);
  std::string bits(size, '\0');
  const UINT written =
      size ? GetWinMetaFileBits(Handle_, size, reinterpret_cast<BYTE*>(bits.data()), MM_ANISOTROPIC, screen)
           : 0;
  ReleaseDC(nullptr, screen);
  if (written == 0) RaiseLastOSError("GetWinMetaFileBits");
  bits.resize(written);
  return bits;
}

void TMetafile::SaveToStream(TStream& stream) const {
  if (Empty()) throw EInvalidGraphic("Invalid picture: the metafile is empty");
  if (Enhanced_) {
    const UINT size = GetEnhMetaFileBits(Handle_, 0, nullptr);
    std::string bits(size, '\0');
    if (size == 0 || GetEnhMetaFileBits(Handle_, size, reinterpret_cast<BYTE*>(bits.data())) != size)
      RaiseLastOSError("GetEnhMetaFileBits");
    stream.WriteString(bits);
    return;
  }
  // The placeable frame holds 16-bit values: a larger picture is written in coarser units.
  int width = Width_;
  int height = Height_;
  int inch = UnitsPerInch();
  const int scale = (std::max({width, height, 1}) + kMaxPlaceableSide - 1) / kMaxPlaceableSide;
  width /= scale;
  height /= scale;
  inch = std::max(inch / scale, 1);
  stream.WriteString(PlaceableHeader(0, 0, static_cast<std::int16_t>(width),
                                     static_cast<std::int16_t>(height), static_cast<std::uint16_t>(inch)));
  stream.WriteString(WindowsMetafileBits());
}

void TMetafile::SaveToClipboardFormat(UINT& format, HANDLE& data) const {
  if (Empty()) throw EInvalidGraphic("Invalid picture: the metafile is empty");
  if (Enhanced_) {
    format = CF_ENHMETAFILE;
    data = Win32Check(CopyEnhMetaFileA(Handle_, nullptr), "CopyEnhMetaFile");
    return;
  }
  const std::string bits = WindowsMetafileBits();
  HMETAFILE windowsMetafile = Win32Check(
      SetMetaFileBitsEx(static_cast<UINT>(bits.size()), reinterpret_cast<const BYTE*>(bits.data())),
      "SetMetaFileBitsEx");
  const METAFILEPICT picture{MM_ANISOTROPIC, MMWidth(), MMHeight(), windowsMetafile};
  try {
    data = GlobalFromBytes({reinterpret_cast<const char*>(&picture), sizeof(picture)});
  } catch (...) {
    DeleteMetaFile(windowsMetafile);
    throw;
  }
  format = CF_METAFILEPICT;
}

void TMetafile::LoadFromClipboardFormat(UINT format, HANDLE data) {
  if (format == CF_ENHMETAFILE) {
    HENHMETAFILE copy = CopyEnhMetaFileA(static_cast<HENHMETAFILE>(data), nullptr);
    if (!copy) throw EInvalidGraphic("Invalid picture: the clipboard's metafile cannot be copied");
    Enhanced_ = true;
    SetHandle(copy);
    return;
  }
  METAFILEPICT picture{};
  {
    TGlobalLock lock(data);
    const auto block = lock.Bytes();
    if (block.size() < sizeof(picture)) throw EInvalidGraphic("Invalid picture: metafile block too small");
    std::memcpy(&picture, block.data(), sizeof(picture));
  }
  const UINT size = GetMetaFileBitsEx(picture.hMF, 0, nullptr);
  if (size == 0) throw EInvalidGraphic("Invalid picture: the clipboard's metafile cannot be read");
  std::vector<std::uint8_t> bits(size);
  GetMetaFileBitsEx(picture.hMF, size, bits.data());
  // Other programs give the size in hundredths of a millimetre only with these two mapping modes.
  const bool sized =
      (picture.mm == MM_ANISOTROPIC || picture.mm == MM_ISOTROPIC) && picture.xExt > 0 && picture.yExt > 0;
  const int dpi = ScreenPixelsPerInch();
  const int mmWidth = sized ? picture.xExt : 0;
  const int mmHeight = sized ? picture.yExt : 0;
  HENHMETAFILE handle = FromWindowsMetafile(bits, mmWidth, mmHeight);
  Enhanced_ = false;
  if (sized) {
    Replace(handle, MulDiv(mmWidth, dpi, kHundredthsOfMillimetrePerInch),
            MulDiv(mmHeight, dpi, kHundredthsOfMillimetrePerInch), 0);
  } else {
    SetHandle(handle);
  }
}

TMetafileCanvas::TMetafileCanvas(TMetafile& metafile, HDC referenceDevice) : Metafile_(metafile) {
  HDC screen = referenceDevice ? nullptr : GetDC(nullptr);
  const RECT frame{0, 0, metafile.MMWidth(), metafile.MMHeight()};
  const bool sized = metafile.Width() > 0 && metafile.Height() > 0;
  Recording_ = CreateEnhMetaFileA(referenceDevice ? referenceDevice : screen, nullptr,
                                  sized ? &frame : nullptr, nullptr);
  if (screen) ReleaseDC(nullptr, screen);
  if (!Recording_) RaiseLastOSError("CreateEnhMetaFile");
  SetHandle(Recording_);
}

TMetafileCanvas::~TMetafileCanvas() {
  SetHandle(nullptr);
  HENHMETAFILE recorded = CloseEnhMetaFile(Recording_);
  if (Metafile_.Width() > 0 && Metafile_.Height() > 0) {
    Metafile_.Replace(recorded, Metafile_.Width(), Metafile_.Height(), Metafile_.Inch());
  } else {
    Metafile_.SetHandle(recorded);
  }
}

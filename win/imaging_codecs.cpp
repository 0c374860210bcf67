#include "win/imaging_codecs.h"

#include "base/win/windows_api.h"
#include "win/canvas.h"
#include "win/com/com_apartment.h"

#include <wincodec.h>

namespace {

constexpr UINT kBytesPerPixel = 4;
constexpr unsigned kOpaque = 255;

// A COM interface released at the end of its scope.
template <class T>
class TReleased {
 public:
  TReleased() = default;
  ~TReleased() {
    if (Pointer_ != nullptr) Pointer_->Release();
  }
  TReleased(const TReleased&) = delete;
  TReleased& operator=(const TReleased&) = delete;
  T* operator->() const { return Pointer_; }
  T* Get() const { return Pointer_; }
  T** Out() { return &Pointer_; }

 private:
  T* Pointer_ = nullptr;
};

bool DecodeFrame(std::span<const std::uint8_t> bytes, UINT& width, UINT& height,
                 std::vector<std::uint8_t>& pixels) {
  TReleased<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                              reinterpret_cast<void**>(factory.Out()))))
    return false;
  TReleased<IWICStream> stream;
  // The codecs only read the memory they are given.
  if (FAILED(factory->CreateStream(stream.Out())) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()))))
    return false;
  TReleased<IWICBitmapDecoder> decoder;
  TReleased<IWICBitmapFrameDecode> frame;
  if (FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                              decoder.Out())) ||
      FAILED(decoder->GetFrame(0, frame.Out())) || FAILED(frame->GetSize(&width, &height)))
    return false;
  if (width == 0 || height == 0 || width > kMaxDecodedSide || height > kMaxDecodedSide ||
      std::uint64_t{width} * height > kMaxDecodedPixels)
    return false;
  TReleased<IWICFormatConverter> converter;
  if (FAILED(factory->CreateFormatConverter(converter.Out())) ||
      FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                   nullptr, 0.0, WICBitmapPaletteTypeCustom)))
    return false;
  const UINT stride = width * kBytesPerPixel;
  pixels.resize(std::size_t{stride} * height);
  return SUCCEEDED(converter->CopyPixels(nullptr, stride, static_cast<UINT>(pixels.size()), pixels.data()));
}

// Lays each pixel over white by its alpha, as a page shows a picture with transparent parts.
void OverWhite(std::vector<std::uint8_t>& pixels) {
  for (std::size_t i = 0; i + kBytesPerPixel <= pixels.size(); i += kBytesPerPixel) {
    const unsigned alpha = pixels[i + 3];
    for (std::size_t c = 0; c < 3; ++c)
      pixels[i + c] =
          static_cast<std::uint8_t>((pixels[i + c] * alpha + kOpaque * (kOpaque - alpha)) / kOpaque);
    pixels[i + 3] = 0;
  }
}

}  // namespace

bool DecodeWithImagingCodecs(std::span<const std::uint8_t> bytes, TDecodedPicture& picture) {
  picture = {};
  if (bytes.empty() || bytes.size() > MAXDWORD) return false;
  const TComApartment com;
  UINT width = 0;
  UINT height = 0;
  std::vector<std::uint8_t> pixels;
  if (!DecodeFrame(bytes, width, height, pixels)) return false;
  OverWhite(pixels);
  picture.Width = static_cast<int>(width);
  picture.Height = static_cast<int>(height);
  picture.Pixels = std::move(pixels);
  return true;
}

void TDecodedPicture::Draw(TCanvas& canvas, const TRect& rect) const {
  if (Width <= 0 || Height <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = Width;
  info.bmiHeader.biHeight = -Height;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  const int previousMode = SetStretchBltMode(canvas.Handle(), HALFTONE);
  StretchDIBits(canvas.Handle(), rect.Left, rect.Top, rect.Width(), rect.Height(), 0, 0, Width, Height,
                Pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
  SetStretchBltMode(canvas.Handle(), previousMode);
}

#include "tests/support/win/window_shot.h"

#include <fstream>

#include "base/memory_stream.h"
#include "tests/support/win/win_test_support.h"
#include "win/bitmap.h"

namespace {

// Where a picture named `name` goes. Appended piece by piece: GCC 12 reports a false bounds
// warning for a chain of string additions once the batch build inlines it.
std::string ShotPath(const std::string& name) {
  std::string path = KESTO_SCREENSHOT_DIR;
  path += '/';
  path += name;
  path += ".bmp";
  return path;
}

// Device contexts and bitmaps given back however the shot ends.
struct TWindowDC {
  HWND Window;
  HDC Handle;
  TWindowDC(HWND window, bool withFrame)
      : Window(window), Handle(withFrame ? GetWindowDC(window) : wintest::PixelDC(window)) {}
  ~TWindowDC() { ReleaseDC(Window, Handle); }
};
struct TMemoryDC {
  HDC Handle;
  explicit TMemoryDC(HDC like) : Handle(CreateCompatibleDC(like)) {}
  ~TMemoryDC() { DeleteDC(Handle); }
};
struct TDibSection {
  HBITMAP Handle;
  ~TDibSection() { DeleteObject(Handle); }
};

}  // namespace

std::string SaveWindowShot(HWND window, const std::string& name, bool withFrame) {
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | (withFrame ? RDW_FRAME : 0));
  wintest::Pump();
  RECT area;
  if (!(withFrame ? GetWindowRect(window, &area) : GetClientRect(window, &area))) return {};
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return {};

  BITMAPINFOHEADER header{};
  header.biSize = sizeof(header);
  header.biWidth = width;
  header.biHeight = height;  // bottom-up rows, as the file stores them
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  header.biSizeImage = static_cast<DWORD>(((width * 3 + 3) & ~3) * height);

  const TWindowDC source(window, withFrame);
  const TMemoryDC memory(source.Handle);
  void* bits = nullptr;
  const TDibSection bitmap{CreateDIBSection(memory.Handle, reinterpret_cast<BITMAPINFO*>(&header),
                                            DIB_RGB_COLORS, &bits, nullptr, 0)};
  if (bitmap.Handle == nullptr || bits == nullptr) return {};
  const HGDIOBJ old = SelectObject(memory.Handle, bitmap.Handle);
  const bool copied = BitBlt(memory.Handle, 0, 0, width, height, source.Handle, 0, 0, SRCCOPY);
  SelectObject(memory.Handle, old);
  if (!copied) return {};

  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof(file) + sizeof(header);
  file.bfSize = file.bfOffBits + header.biSizeImage;
  const std::string path = ShotPath(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(&file), sizeof(file));
  out.write(reinterpret_cast<const char*>(&header), sizeof(header));
  out.write(static_cast<const char*>(bits), header.biSizeImage);
  return out ? path : std::string();
}

std::string SaveBitmapShot(const TBitmap& bitmap, const std::string& name) {
  TMemoryStream data;
  bitmap.SaveToStream(data);
  const std::string path = ShotPath(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::span<const std::uint8_t> bytes = data.Bytes();
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return out ? path : std::string();
}

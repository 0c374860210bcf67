#include "richtext/formats/wpo_image.h"

#include <array>

#include "base/exception.h"
#include "base/file_name.h"
#include "base/file_system.h"
#include "base/picture_format.h"
#include "base/property_block.h"
#include "base/safe_save.h"
#include "base/stream.h"
#include "richtext/model/text_obj.h"
#include "richtext/model/wp_defs.h"

namespace {

constexpr int kGraphicFilesFilter = 56518;
constexpr int kTextInset = 1;
constexpr std::size_t kStreamChunk = 65536;
// Numbers tried for a picture file of the page before giving up.
constexpr int kMaxPictureFileNumber = 65535;

std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string PictureFileExtension(TWPOPictureKind kind) {
  return kind == TWPOPictureKind::Jpeg ? ".JPG" : "." + PictureDataKind(kind);
}

}  // namespace

TWPOPicturePainterSeam::TValue TWPOPicturePainterSeam::BuiltIn() {
  return [](const TWPOPicture&, TCustomCanvas&, const TRect&, bool) { return false; };
}

void TWPOImage::SetPictureData(TWPOPicture picture) {
  Picture_ = std::move(picture);
  PropertyChanged(0);
}

void TWPOImage::DefineProperties(TPropertyTable& table) {
  TWPOImageObject::DefineProperties(table);
  table.String(
      "FileName", [this] { return FileName; }, [this](std::string v) { FileName = std::move(v); });
  table.Boolean(
      "Transparent", [this] { return Transparent; }, [this](bool v) { Transparent = v; });
  table.Integer(
      "TransparentColor", [this] { return static_cast<std::int64_t>(TransparentColor); },
      [this](std::int64_t v) { TransparentColor = static_cast<TColor>(v); });
}

bool TWPOImage::GetPictureSize(int& width, int& height) const {
  return PicturePixelSize(Picture_, ScreenPixelsPerInch, width, height);
}

std::string TWPOImage::GetFileFilter() const {
  std::string filter;
  WPLoadStr(kGraphicFilesFilter, filter);
  return filter;
}

void TWPOImage::LoadFromStream(TStream& stream) {
  const TWPOPictureKind kind = PictureKindOfData(DataKind);
  if (kind == TWPOPictureKind::None) return;
  // The picture is the rest of the stream, up to the largest picture we decode.
  std::string bytes;
  std::array<char, kStreamChunk> chunk{};
  while (bytes.size() <= kMaxPictureBytes) {
    const std::size_t got = stream.Read(chunk.data(), chunk.size());
    bytes.append(chunk.data(), got);
    if (got < chunk.size()) break;
  }
  if (bytes.size() > kMaxPictureBytes) return;
  Picture_ = PictureFromFile(kind, BytesOf(bytes));
}

void TWPOImage::SaveToStream(TStream& stream) {
  stream.WriteBuffer(Picture_.Bytes.data(), Picture_.Bytes.size());
}

void TWPOImage::PaintOn(TCustomCanvas& canvas, const TRect& rect) {
  if (!Picture_.Empty() &&
      TPlatformSeam<TWPOPicturePainterSeam>::Current()(Picture_, canvas, rect, Transparent))
    return;
  std::string text = Record != nullptr ? Record->ExtraText : std::string();
  if (text.empty()) text = ObjName;
  if (text.empty()) text = "<Graphic>";
  canvas.Brush.Color = clWindow;
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(rect);
  canvas.ExtTextOut(rect.Left + kTextInset, rect.Top + kTextInset, TextOutOption::Clipped, &rect, text, {});
}

void TWPOImage::CreateHTMLImageFile(const std::string& directory) {
  if (Picture_.Empty()) return;
  const std::string extension = PictureFileExtension(Picture_.Kind);
  for (int number = 1; number <= kMaxPictureFileNumber; ++number) {
    const std::string name = CombinePath(directory, "PIC" + std::to_string(number) + extension);
    if (FileExists(name)) continue;
    SafeSaveFile(name, Picture_.Bytes);
    HTMLImageFile = name;
    return;
  }
  throw Exception("No free picture file name in " + directory);
}

void TWPOPaintBox::PaintOn(TCustomCanvas& canvas, const TRect& rect) {
  if (!OnPaint) {
    TWPOImage::PaintOn(canvas, rect);
    return;
  }
  const bool painting = PaintingNow;
  PaintingNow = true;
  OnPaint(*this, canvas, rect);
  PaintingNow = painting;
  Painted = true;
}

#include "richtext/formats/wpo_image.h"

#include <array>

#include "base/byte_span.h"
#include "base/exception.h"
#include "base/file_name.h"
#include "base/file_system.h"
#include "base/picture_format.h"
#include "base/property_block.h"
#include "base/safe_save.h"
#include "base/scoped_value.h"
#include "base/stream.h"
#include "richtext/model/text_obj.h"
#include "richtext/model/wp_defs.h"

namespace {

constexpr int kGraphicFilesFilter = 56518;
constexpr int kPlaceholderInset = 1;
constexpr std::size_t kPictureChunk = 65536;
// Numbers tried for a picture file of the page before giving up.
constexpr int kMaxPictureFileNumber = 65535;

std::string PictureFileExtension(TWPOPictureKind kind) {
  return kind == TWPOPictureKind::Jpeg ? ".JPG" : "." + PictureDataKind(kind);
}

}  // namespace

TWPOPicturePainterSeam::TValue TWPOPicturePainterSeam::BuiltIn() {
  return [](const TWPOPicture&, TCustomCanvas&, const TRect&, bool) { return TWPOPaintOutcome(); };
}

TWPOPlatformPictureSeam::TValue TWPOPlatformPictureSeam::BuiltIn() {
  return {
      [](const TWPOPicture&, const std::function<void(TWPOPicture)>&) { return std::unique_ptr<TObject>(); },
      [](const TPersistent&, TWPOPicture&) { return false; }};
}

TWPOBitmapCanvasSeam::TValue TWPOBitmapCanvasSeam::BuiltIn() {
  return
      [](const TWPOPicture&, int, int, const std::function<void(TCustomCanvas&)>&) { return TWPOPicture(); };
}

void TWPOImage::SetPictureData(TWPOPicture picture) {
  ReplacePicture(std::move(picture));
  PropertyChanged(0);
}

void TWPOImage::ReplacePicture(TWPOPicture picture) {
  PlatformPicture_.reset();
  Picture_ = std::move(picture);
  UndecodedWords_.clear();
  UndecodedData_.clear();
}

TObject* TWPOImage::GetPicture() {
  if (!PlatformPicture_)
    PlatformPicture_ =
        TPlatformSeam<TWPOPlatformPictureSeam>::Current().Make(Picture_, [this](TWPOPicture changed) {
          Picture_ = std::move(changed);
          PropertyChanged(0);
        });
  return PlatformPicture_.get();
}

void TWPOImage::Assign(const TPersistent& source) {
  if (const auto* image = dynamic_cast<const TWPOImage*>(&source)) {
    SetPictureData(image->Picture_);
    return;
  }
  TWPOPicture picture;
  if (TPlatformSeam<TWPOPlatformPictureSeam>::Current().PictureOf(source, picture)) {
    SetPictureData(std::move(picture));
    return;
  }
  TWPOImageObject::Assign(source);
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
  std::array<char, kPictureChunk> chunk{};
  while (bytes.size() <= kMaxPictureBytes) {
    const std::size_t got = stream.Read(chunk.data(), chunk.size());
    bytes.append(chunk.data(), got);
    if (got < chunk.size()) break;
  }
  if (bytes.size() > kMaxPictureBytes) return;
  ReplacePicture(PictureFromFile(kind, BytesOf(bytes)));
}

void TWPOImage::SaveToStream(TStream& stream) {
  stream.WriteBuffer(Picture_.Bytes.data(), Picture_.Bytes.size());
}

void TWPOImage::PaintOn(TCustomCanvas& canvas, const TRect& rect) {
  if (!Picture_.Empty()) {
    const TWPOPaintOutcome outcome =
        TPlatformSeam<TWPOPicturePainterSeam>::Current()(Picture_, canvas, rect, Transparent);
    if (outcome.TransparentColor) TransparentColor = *outcome.TransparentColor;
    if (outcome.Painted) return;
  }
  std::string text = Record != nullptr ? Record->ExtraText : std::string();
  if (text.empty()) text = ObjName;
  if (text.empty()) text = "<Graphic>";
  canvas.Brush.Color = clWindow;
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(rect);
  canvas.ExtTextOut(rect.Left + kPlaceholderInset, rect.Top + kPlaceholderInset, TextOutOption::Clipped,
                    &rect, text, {});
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
  // Without a bitmap of its drawing the box has the event draw at every paint.
  if (OnPaint && (!Painted || PictureData().Empty())) {
    const TWPOPicture& current = PictureData();
    const bool keepSize =
        Stretch && current.Kind == TWPOPictureKind::Bitmap && current.Width > 0 && current.Height > 0;
    const int width = keepSize ? current.Width : rect.Width();
    const int height = keepSize ? current.Height : rect.Height();
    const TScopedValue<bool> painting(PaintingNow, true);
    TWPOPicture drawn = TPlatformSeam<TWPOBitmapCanvasSeam>::Current()(
        current, width, height, [this, width, height](TCustomCanvas& bitmap) {
          OnPaint(*this, bitmap, {0, 0, width, height});
        });
    Painted = true;
    if (drawn.Empty()) {
      OnPaint(*this, canvas, rect);
      return;
    }
    ReplacePicture(std::move(drawn));
  }
  TWPOImage::PaintOn(canvas, rect);
}

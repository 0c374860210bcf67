#include "win/picture.h"

#include "base/ansi_string.h"
#include "base/file_name.h"
#include "base/memory_stream.h"
#include "win/global_memory.h"

namespace {

// A registered format of our own: the picture's stream, so a copy between our windows keeps the
// graphic exactly as it was.
constexpr char kPictureFormatName[] = "Picture Stream";

std::unique_ptr<TGraphic> NewGraphicFor(TPictureKind kind) {
  switch (kind) {
    case TPictureKind::Bitmap:
      return std::make_unique<TBitmap>();
    case TPictureKind::PlaceableMetafile:
    case TPictureKind::EnhancedMetafile:
      return std::make_unique<TMetafile>();
    case TPictureKind::Unknown:
      break;
  }
  throw EInvalidGraphic("Invalid picture: unknown picture format");
}

}  // namespace

void TPicture::Replace(std::unique_ptr<TGraphic> graphic) {
  Graphic_ = std::move(graphic);
  if (Graphic_)
    Graphic_->OnChange = [this] {
      if (OnChange) OnChange();
    };
  if (OnChange) OnChange();
}

void TPicture::SetGraphic(const TGraphic* graphic) {
  if (graphic == Graphic_.get()) return;
  if (const auto* bitmap = dynamic_cast<const TBitmap*>(graphic)) {
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(*bitmap);
    Replace(std::move(copy));
  } else if (const auto* metafile = dynamic_cast<const TMetafile*>(graphic)) {
    auto copy = std::make_unique<TMetafile>();
    copy->Assign(*metafile);
    Replace(std::move(copy));
  } else {
    Replace(nullptr);
  }
}

bool TPicture::HasBitmap() const {
  return dynamic_cast<const TBitmap*>(Graphic_.get()) != nullptr;
}

bool TPicture::HasMetafile() const {
  return dynamic_cast<const TMetafile*>(Graphic_.get()) != nullptr;
}

TBitmap& TPicture::Bitmap() {
  if (!HasBitmap()) Replace(std::make_unique<TBitmap>());
  return static_cast<TBitmap&>(*Graphic_);
}

TMetafile& TPicture::Metafile() {
  if (!HasMetafile()) Replace(std::make_unique<TMetafile>());
  return static_cast<TMetafile&>(*Graphic_);
}

void TPicture::LoadFromStream(TStream& stream) {
  const std::int64_t start = stream.Position();
  std::uint8_t head[64] = {};
  const std::size_t got = stream.Read(head, sizeof(head));
  stream.SetPosition(start);
  auto graphic = NewGraphicFor(DetectPictureKind({head, got}));
  graphic->LoadFromStream(stream);
  Replace(std::move(graphic));
}

void TPicture::SaveToStream(TStream& stream) const {
  if (!Graphic_) throw EInvalidGraphic("Invalid picture: the picture is empty");
  Graphic_->SaveToStream(stream);
}

void TPicture::LoadFromFile(const std::string& fileName) {
  const std::string extension = UpperCase(ExtractFileExt(fileName));
  std::unique_ptr<TGraphic> graphic;
  if (extension == ".BMP") graphic = std::make_unique<TBitmap>();
  if (extension == ".WMF" || extension == ".EMF") graphic = std::make_unique<TMetafile>();
  if (!graphic) {
    TMemoryStream stream;
    stream.LoadFromFile(fileName);
    LoadFromStream(stream);
    return;
  }
  graphic->LoadFromFile(fileName);
  Replace(std::move(graphic));
}

void TPicture::SaveToFile(const std::string& fileName) const {
  if (!Graphic_) throw EInvalidGraphic("Invalid picture: the picture is empty");
  Graphic_->SaveToFile(fileName);
}

UINT TPicture::PictureClipboardFormat() {
  static const UINT format = RegisterClipboardFormatA(kPictureFormatName);
  return format;
}

bool TPicture::SupportsClipboardFormat(UINT format) {
  return format == CF_BITMAP || format == CF_DIB || format == CF_ENHMETAFILE || format == CF_METAFILEPICT ||
         format == PictureClipboardFormat();
}

void TPicture::LoadFromClipboardFormat(UINT format, HANDLE data) {
  if (!data || !SupportsClipboardFormat(format)) throw EInvalidGraphic("Invalid picture: unsupported format");
  if (format == PictureClipboardFormat()) {
    TGlobalLock lock(data);
    const auto bytes = lock.Bytes();
    TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    LoadFromStream(stream);
    return;
  }
  std::unique_ptr<TGraphic> graphic;
  if (format == CF_BITMAP || format == CF_DIB) {
    graphic = std::make_unique<TBitmap>();
  } else {
    graphic = std::make_unique<TMetafile>();
  }
  graphic->LoadFromClipboardFormat(format, data);
  Replace(std::move(graphic));
}

void TPicture::SaveToClipboardFormat(UINT& format, HANDLE& data) const {
  if (!Graphic_) throw EInvalidGraphic("Invalid picture: the picture is empty");
  Graphic_->SaveToClipboardFormat(format, data);
}

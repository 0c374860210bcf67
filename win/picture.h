#pragma once

#include <functional>
#include <memory>
#include <string>

#include "win/bitmap.h"
#include "win/metafile.h"

// Holds one graphic, a bitmap or a metafile, and hands it out by kind: asking for the bitmap of a
// picture that holds a metafile replaces it with an empty bitmap. Loading chooses the kind from
// the data (or a file's extension), and a failed load leaves the picture as it was.
class TPicture {
 public:
  TPicture() = default;
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;

  // Null while the picture is empty.
  TGraphic* Graphic() const { return Graphic_.get(); }
  // Takes a copy of a bitmap or metafile; any other graphic (or null) empties the picture.
  void SetGraphic(const TGraphic* graphic);
  TBitmap& Bitmap();
  TMetafile& Metafile();
  bool HasBitmap() const;
  bool HasMetafile() const;
  int Width() const { return Graphic_ ? Graphic_->Width() : 0; }
  int Height() const { return Graphic_ ? Graphic_->Height() : 0; }
  void Assign(const TPicture& source) { SetGraphic(source.Graphic()); }
  void Clear() { Replace(nullptr); }

  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;
  // ".BMP", ".WMF" and ".EMF" files by their extension; others by their content.
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;

  // The clipboard formats a picture reads: bitmaps, both metafile kinds and the picture format,
  // which holds a graphic's stream.
  static bool SupportsClipboardFormat(UINT format);
  static UINT PictureClipboardFormat();
  void LoadFromClipboardFormat(UINT format, HANDLE data);
  void SaveToClipboardFormat(UINT& format, HANDLE& data) const;

  std::function<void()> OnChange;

 private:
  void Replace(std::unique_ptr<TGraphic> graphic);
  void LoadFromBytes(std::span<const std::uint8_t> data);

  std::unique_ptr<TGraphic> Graphic_;
};

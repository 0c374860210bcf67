#pragma once

#include <string>

#include "base/object.h"
#include "win/gdi_object.h"
#include "win/windows_api.h"

// The picture of a picture object: a bitmap or an enhanced metafile, owned, or nothing. Assigning
// copies the source, so the caller keeps its own handle.
class TWPPicture : public TObject {
 public:
  TWPPicture() = default;
  ~TWPPicture() override;
  TWPPicture(const TWPPicture&) = delete;
  TWPPicture& operator=(const TWPPicture&) = delete;

  void AssignBitmap(HBITMAP source);
  void AssignMetafile(HENHMETAFILE source);
  void Clear();

  bool Empty() const { return !Bitmap_ && Metafile_ == nullptr; }
  HBITMAP Bitmap() const { return Bitmap_.Get(); }
  HENHMETAFILE Metafile() const { return Metafile_; }
  // Pixels: the bitmap's size, or the metafile's frame at the screen's resolution.
  int Width() const { return Width_; }
  int Height() const { return Height_; }
  // The extension a file of this picture takes: ".BMP" or ".EMF"; empty without a picture.
  std::string FileExtension() const;
  // Writes a bitmap as a 24-bit bitmap file and a metafile as an enhanced metafile file; raises
  // Exception when the file cannot be written. Nothing without a picture.
  void SaveToFile(const std::string& fileName) const;

 private:
  TGdiBitmap Bitmap_;
  HENHMETAFILE Metafile_ = nullptr;
  int Width_ = 0;
  int Height_ = 0;
};

// The page's background: the body's colour and picture, kept by the document.
#include "base/file_stream.h"
#include "base/file_system.h"
#include "richtext/formats/html_image_loader.h"
#include "richtext/formats/html_reader.h"
#include "richtext/model/wprtf_text.h"

void TWPHTMLReader::BodyBackground() {
  // A page pasted into a document leaves the document's background as it was.
  if (InsertMode) return;
  TPageBackground& background = RtfText->PageBackground;
  if (const char* color = GetAttribute("BGCOLOR"))
    if (const std::optional<TColor> value = ColorValue(color)) background.Color = *value;
  const char* picture = GetAttribute("BACKGROUND");
  if (picture == nullptr || *picture == 0) return;
  // The name is kept whether the picture loads or not, so a page written from the document names
  // the same background.
  background.FileName = picture;
  if (LoadImage(background.FileName) != nullptr)
    background.TakeBitmap(BackgroundBitmapFile(background.FileName));
}

// The bytes of the bitmap file the page names; empty when there is no such file to read (a picture
// the request event made has none).
std::string TWPHTMLReader::BackgroundBitmapFile(const std::string& fileName) {
  const std::string path = LinkedFilePath(fileName);
  if (path.empty()) return {};
  const std::optional<std::int64_t> size = FileSizeOf(path);
  if (!size || *size <= 0 || *size > static_cast<std::int64_t>(TPageBackground::kMaxBitmapBytes)) return {};
  try {
    TFileStream file(path, TFileMode::fmOpenRead);
    return file.ReadToEnd();
  } catch (const std::exception&) {
    return {};
  }
}

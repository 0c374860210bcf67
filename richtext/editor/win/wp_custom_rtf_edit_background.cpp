// The editor control's background: a bitmap tiled behind the text, or, for a transparent control,
// what the parent shows under the window.
#include "base/exception.h"
#include "base/memory_stream.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"

namespace {

// A background must tile; a metafile has no pixels to tile.
constexpr const char* kOnlyBitmapsMessage = "Please use only bitmaps";

}  // namespace

void TWPCustomRtfEdit::SetBackgroundImage(const TPicture* value) {
  if (value == nullptr) {
    ClearBackgroundImage();
    return;
  }
  if (value->HasMetafile()) throw Exception(kOnlyBitmapsMessage);
  // The picture's change notification updates the document and repaints; by then the picture is
  // the program's.
  PageBackgroundShown_ = false;
  Background().Assign(*value);
}

void TWPCustomRtfEdit::ShowPageBackground() {
  const std::string& bitmap = Document().PageBackground.Bitmap;
  if (bitmap.empty()) {
    if (PageBackgroundShown_) {
      PageBackgroundShown_ = false;
      ClearBackgroundImage();
    }
    // A background the program set stays, and goes with the new document.
    KeepProgramBackground();
    return;
  }
  // A bitmap the system cannot decode shows nothing; the document still keeps it for its next save.
  TPicture picture;
  try {
    TMemoryStream stream{std::string_view(bitmap)};
    picture.LoadFromStream(stream);
  } catch (const std::exception&) {
    return;
  }
  if (!picture.HasBitmap()) return;
  PageBackgroundShown_ = true;
  Background().Assign(picture);
}

void TWPCustomRtfEdit::KeepProgramBackground() {
  TPageBackground& page = Document().PageBackground;
  // A bitmap the document brought is its own, and stays its background for saving.
  if (PageBackgroundShown_ || Transparent_ || (!page.Bitmap.empty() && !page.ProgramSet)) return;
  if (!Background().HasBitmap()) {
    page.Bitmap.clear();
    page.ProgramSet = false;
    return;
  }
  TMemoryStream stream;
  Background().Bitmap().SaveToStream(stream);
  page.ProgramSet = page.TakeBitmap(std::string(stream.View()));
}

bool TWPCustomRtfEdit::BackgroundSaveToFile() {
  return Document().BackgroundSaveToFile;
}

void TWPCustomRtfEdit::SetBackgroundSaveToFile(bool value) {
  Document().BackgroundSaveToFile = value;
}

void TWPCustomRtfEdit::BackgroundChanged() {
  UpdateBackground();
  Invalidate();
}

void TWPCustomRtfEdit::UpdateBackground() {
  TWPRTFTextInput& doc = Document();
  if (Transparent_) {
    // The window's own screen content, taken at every paint, is the background.
    doc.BackgroundImage = &BackgroundBitmap_;
    doc.BackgroundScrolling = false;
    return;
  }
  doc.BackgroundScrolling = BackgroundScrolling_;
  KeepProgramBackground();
  if (Background().HasBitmap()) {
    BackgroundBitmap_.Assign(Background().Bitmap());
    doc.BackgroundImage = &BackgroundBitmap_;
  } else {
    BackgroundBitmap_.SetSize(0, 0);
    doc.BackgroundImage = nullptr;
  }
}

void TWPCustomRtfEdit::ClearBackgroundImage() {
  if (Background().Graphic() == nullptr) return;
  Background().Clear();
}

void TWPCustomRtfEdit::SetBackgroundScrolling(bool value) {
  BackgroundScrolling_ = value;
  if (!Transparent_) Document().BackgroundScrolling = value;
  Invalidate();
}

void TWPCustomRtfEdit::SetTransparent(bool value) {
  if (value == Transparent_) return;
  Transparent_ = value;
  RecreateWnd();
  UpdateBackground();
  UpdateVertScrollBar();
  Invalidate();
}

void TWPCustomRtfEdit::TakeScreenBackground(const TRect& area) {
  if (!Transparent_ || area.Width() <= 0 || area.Height() <= 0) return;
  const TRect client = ClientRect();
  if (BackgroundBitmap_.Width() != client.Width() || BackgroundBitmap_.Height() != client.Height())
    BackgroundBitmap_.SetSize(client.Width(), client.Height());
  const bool caretShown = Caret_->GetShown();
  if (caretShown) Caret_->SetShown(false);
  BackgroundBitmap_.Canvas().CopyRect(area, Canvas_, area);
  if (caretShown) Caret_->SetShown(true);
}

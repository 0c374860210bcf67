// Loading and saving the editor's document as a file. A load must never cost the user the text he
// had unless the file's text can take its place, and a save never the file he had.
#include <exception>

#include "base/file_stream.h"
#include "base/memory_stream.h"

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/win/format_lock_scope.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/model/custom_text_reader.h"
#include "richtext/model/custom_text_writer.h"

namespace {

// A text read whole, or read in part and still worth showing.
bool Readable(std::uint8_t result) {
  return result == kReadDone || result == kReadPartly;
}

// Nothing is lost when a document without text, undo or name is replaced by a failed read.
bool HoldsNothingToKeep(const TWPRTFTextInput& doc) {
  return doc.IsEmpty() && doc.UndoHead() == nullptr && doc.RedoHead() == nullptr && doc.FileName.empty();
}

// The status a read of the file's bytes gives, read into a side document with the same reading
// options as `like`.
std::uint8_t TrialRead(TStream& content, const std::string& fileName, const TWPRTFTextIo& like) {
  TWPRTFTextIo trial;
  trial.TextLoadFormat = like.TextLoadFormat;
  trial.HTMLFilePath = like.HTMLFilePath;
  trial.LoadFileContent(content, fileName);
  return trial.LastIOResult;
}

}  // namespace

bool TWPCustomRtfEdit::LoadFromFile(const std::string& FileName) {
  TWPRTFTextInput& doc = Document();
  try {
    if (HoldsNothingToKeep(doc)) {
      TFileStream file(FileName, TFileMode::fmOpenRead);
      if (!ReplaceTextFrom(file, FileName)) return false;
    } else {
      // The file is read from disk once and its bytes tried aside first: the document takes those
      // same bytes only when the try could use them, so a file that changes or goes away meanwhile
      // cannot cost the text the document had.
      TMemoryStream content;
      content.LoadFromFile(FileName);
      const std::uint8_t result = TrialRead(content, FileName, doc);
      if (!Readable(result)) {
        doc.LastIOResult = result;
        return false;
      }
      content.SetPosition(0);
      if (!ReplaceTextFrom(content, FileName)) return false;
    }
  } catch (const std::exception&) {
    doc.LastIOResult = kReadFailed;
    return false;
  }
  // A text read in part has no file to be saved back to: its original would lose the rest.
  doc.FileName = doc.LastIOResult == kReadDone ? FileName : std::string();
  AnnounceLoad();
  return doc.LastIOResult == kReadDone;
}

bool TWPCustomRtfEdit::ReplaceTextFrom(TStream& Content, const std::string& FileName) {
  TWPRTFTextInput& doc = Document();
  TFormatLockScope lock(*this);
  ClearText();
  try {
    doc.LoadFileContent(Content, FileName);
  } catch (...) {
    doc.Clear();
    Text_->Positions().Forget();
    throw;
  }
  const std::uint8_t result = doc.LastIOResult;
  if (!Readable(result)) {
    doc.Clear();
    doc.LastIOResult = result;
  }
  Text_->Positions().Forget();
  doc.NotifyChange();
  ShowLoadedText();
  lock.Unlock();
  return Readable(result);
}

bool TWPCustomRtfEdit::SaveToFile(const std::string& FileName) {
  TWPRTFTextInput& doc = Document();
  try {
    doc.SaveToFile(FileName);
  } catch (const std::exception&) {
    doc.LastIOResult = kWriteFailed;
  }
  if (doc.LastIOResult != kWriteDone) return false;
  doc.FileName = FileName;
  return true;
}

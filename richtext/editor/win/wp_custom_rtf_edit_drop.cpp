// The editor control and files dropped from the shell.
#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

#include "base/ansi_string.h"
#include "base/file_name.h"
#include "base/file_system.h"
#include "base/scoped_value.h"
#include "richtext/editing/wp_object_env.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/paste_state.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/model/custom_text_reader.h"
#include "richtext/model/object_factory.h"
#include "richtext/model/wp_object.h"
#include "win/windows_shell_api.h"

namespace {

constexpr UINT kQueryFileCount = 0xFFFFFFFF;
// The longest path the system names; a longer name is no file that can be opened.
constexpr UINT kMaxDroppedName = 32767;
constexpr TWPUndoKind kDropUndoKind = 12;
// Files of these extensions are read into the text; any other becomes an object of the class its
// extension is registered for.
constexpr std::array<std::string_view, 4> kDocumentExtensions = {".RTF", ".HTM", ".HTML", ".TXT"};

bool IsDocumentFile(const std::string& fileName) {
  const std::string extension = UpperCase(ExtractFileExt(fileName));
  return std::find(kDocumentExtensions.begin(), kDocumentExtensions.end(), extension) !=
         kDocumentExtensions.end();
}

// The shell's drop data goes back to the shell however the drop ends.
class TDroppedFiles {
 public:
  explicit TDroppedFiles(HDROP drop) : Drop_(drop) {}
  ~TDroppedFiles() { DragFinish(Drop_); }
  TDroppedFiles(const TDroppedFiles&) = delete;
  TDroppedFiles& operator=(const TDroppedFiles&) = delete;

  // The first file's whole name, its length asked first; empty without one or for an impossible length.
  std::string FirstName() const {
    if (DragQueryFileA(Drop_, kQueryFileCount, nullptr, 0) == 0) return {};
    const UINT length = DragQueryFileA(Drop_, 0, nullptr, 0);
    if (length == 0 || length > kMaxDroppedName) return {};
    std::string name(length + 1, '\0');
    const UINT copied = DragQueryFileA(Drop_, 0, name.data(), length + 1);
    name.resize(std::min(copied, length));
    return name;
  }
  TPoint Point() const {
    POINT point{};
    DragQueryPoint(Drop_, &point);
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
  }

 private:
  HDROP Drop_;
};

// An object made from the file's data; null when no object class is registered for its extension,
// it names a network location, or its data cannot be read.
std::unique_ptr<TWPObject> ObjectFromFile(const std::string& fileName) {
  if (!FileExists(fileName)) return nullptr;
  try {
    std::unique_ptr<TWPObject> object = CreateObjectFromFile(fileName, false);
    if (object == nullptr) return nullptr;
    object->WriteRTFMode = wobBoth;
    object->Font.SetStyle({});
    object->SetParentColor(false);
    object->SetParentFont(false);
    return object;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

void TWPCustomRtfEdit::HandleDropFiles(WPARAM drop) {
  const TDroppedFiles files(reinterpret_cast<HDROP>(drop));
  const std::string fileName = files.FirstName();
  if (fileName.empty()) return;
  const TPoint point = files.Point();
  RunEdit([&] {
    TWPRTFTextInput& doc = Document();
    if (!doc.SetCursorToPoint(point.X, point.Y, false, false)) return false;
    bool proceed = true;
    if (OnDropFile) OnDropFile(this, fileName, proceed);
    if (!proceed) return false;
    const bool inserted = InsertDroppedFile(fileName);
    FinishTransfer();
    return inserted;
  });
}

bool TWPCustomRtfEdit::InsertDroppedFile(const std::string& fileName) {
  TWPRTFTextInput& doc = Document();
  if (!IsDocumentFile(fileName)) {
    std::unique_ptr<TWPObject> object = ObjectFromFile(fileName);
    return object != nullptr && ObjectEnv_->InsertObjectEx(std::move(object), {}, 0, {}) != 0;
  }
  TPasteState state(doc, OnBeforePasteEvent, ClipboardOptions & kPasteRules, kDropUndoKind);
  // The dropped file joins the text; the document's own folder stays the one its links go by.
  const TScopedValue<std::string> ownFolder(doc.LoadedFilePath, doc.LoadedFilePath);
  try {
    doc.LoadFromFile(fileName);
  } catch (const std::exception&) {
    // A file that cannot be opened or read inserts nothing.
    return false;
  }
  return state.Accepted() && (doc.LastIOResult == kReadDone || doc.LastIOResult == kReadPartly);
}

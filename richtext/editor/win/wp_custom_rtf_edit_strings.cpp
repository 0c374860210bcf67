// The editor's text as strings and streams: the status value, the string operations, stream loads
// and the edit-box chaining's hand-over of text.
#include <algorithm>
#include <string_view>

#include "base/ansi_string.h"
#include "base/file_name.h"
#include "base/memory_stream.h"
#include "base/scoped_value.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/win/format_lock_scope.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"

namespace {

constexpr const char* kLoadByContent = "AUTO";

// Our windows are Unicode ones: a text set on them arrives as UTF-16, and the document holds bytes
// of the system's code page, as typed characters reach it.
std::string SystemCodePageText(const wchar_t* text) {
  const int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 1) return {};
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, bytes.data(), length, nullptr, nullptr);
  bytes.pop_back();
  return bytes;
}

}  // namespace

std::uint8_t TWPCustomRtfEdit::GetLastIOResult() {
  return Document().LastIOResult;
}

void TWPCustomRtfEdit::SetLastIOResult(std::uint8_t value) {
  Document().LastIOResult = value;
}

std::string TWPCustomRtfEdit::GetAsString() {
  TWPRTFTextInput& doc = Document();
  if (doc.IsEmpty() || (SelectionMode_ && !doc.HasSelection())) return {};
  TMemoryStream stream;
  if (SelectionMode_) {
    doc.SaveSelectionToStream(stream);
  } else {
    SaveTextToStream(stream);
  }
  // A string ends at its first zero byte, as the text's callers read it.
  const std::string_view bytes = stream.View();
  return std::string(bytes.substr(0, bytes.find('\0')));
}

void TWPCustomRtfEdit::SetAsString(const std::string& S) {
  TFormatLockScope lock(*this);
  TWPRTFTextInput& doc = Document();
  if (SelectionMode_) {
    // The new text takes the selection's place: read beside a kept selection, both would stay.
    if (doc.HasSelection()) doc.DeleteSelection();
  } else {
    ClearText();
  }
  if (!S.empty()) {
    TMemoryStream stream(S);
    LoadFromStream(stream, {});
  }
  lock.Unlock();
}

std::string TWPCustomRtfEdit::GetSelectionAsString() {
  TScopedValue selectionOnly(SelectionMode_, true);
  return GetAsString();
}

void TWPCustomRtfEdit::SetSelectionAsString(const std::string& S) {
  TScopedValue selectionOnly(SelectionMode_, true);
  SetAsString(S);
}

void TWPCustomRtfEdit::LoadFromPChar(const char* S) {
  if (S == nullptr || *S == '\0') {
    ClearText();
    return;
  }
  TWPRTFTextInput& doc = Document();
  {
    TScopedValue<std::string> format(doc.TextLoadFormat, kLoadByContent);
    // A reader that raises still leaves the text it read shown and announced.
    struct TAnnounce {
      TWPCustomRtfEdit& Edit;
      ~TAnnounce() { Edit.AnnounceLoad(); }
    } announce{*this};
    TFormatLockScope lock(*this);
    ClearText();
    TMemoryStream stream{std::string_view(S)};
    doc.LoadFromStream(stream);
    Text_->Positions().Forget();
    ShowLoadedText();
    lock.Unlock();
  }
}

bool TWPCustomRtfEdit::LoadFromStream(TStream& Stream, const std::string& Name) {
  TWPRTFTextInput& doc = Document();
  bool done = false;
  {
    TScopedValue<std::string> extension(doc.FileExtension,
                                        Name.empty() ? doc.FileExtension : UpperCase(ExtractFileExt(Name)));
    done = doc.LoadFromStream(Stream);
  }
  Text_->Positions().Forget();
  doc.NotifyChange();
  ShowLoadedText();
  return done;
}

LRESULT TWPCustomRtfEdit::HandleSetText(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = TWPCustomRtfEditPrint::WndProc(message, wParam, lParam);
  const auto* text = reinterpret_cast<const wchar_t*>(lParam);
  LoadFromPChar(text != nullptr ? SystemCodePageText(text).c_str() : nullptr);
  return result;
}

void TWPCustomRtfEdit::ShowLoadedText() {
  ShowPageBackground();
  Document().RemeasurePending = true;
  Reformat();
}

void TWPCustomRtfEdit::AnnounceLoad() {
  ChangePending = true;
  if (OnChange) OnChange(this);
}

// ---- The edit-box chaining ----

void TWPCustomRtfEdit::EnterFromBox(bool AtEnd, int Position, char ch) {
  if (CanFocus()) SetFocus();
  TWPRTFTextInput& doc = Document();
  if (AtEnd) {
    doc.MoveCursor(TWPRTFTextInput::mcDocumentEnd, false);
  } else {
    doc.SetCursorTo(std::max(0, Position), -1, -1, -1);
  }
  doc.ScrollToCursor();
  UpdateVertScrollBar();
  if (ch == TWPRTFTextInput::kBackspace && doc.IsEmpty()) return;
  if (ch != 0) InsertText(std::string(1, ch));
}

void TWPCustomRtfEdit::FlowTextOut(bool Clear, TStream& Stream) {
  {
    TPaintSuspension suspended(Document().PaintLock);
    SaveTextToStream(Stream);
    if (Clear) ClearText();
  }
  if (Clear) Invalidate();
}

bool TWPCustomRtfEdit::SaveTextToStream(TStream& Stream) {
  return Document().SaveToStream(Stream);
}

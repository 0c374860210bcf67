// The rich-text component's file commands: the dialogs and questions run through TFileCommands, the
// component adds what the screen and the tools show afterwards.
#include "richtext/editor/win/wp_custom_tool_ctrl.h"
#include "richtext/editor/win/wp_file_dialogs.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/editor/win/wp_rich_text_file_target.h"

namespace {

// Every change bit: tool bar, rulers and the attribute state all refresh.
constexpr int kAllChanges = 255;

}  // namespace

void TWPCustomRichText::SetFileDialogs(std::unique_ptr<TFileDialogProvider> dialogs) {
  if (!dialogs) dialogs = std::make_unique<TWPFileDialogs>(*this);
  FileCommands_ = std::make_unique<TFileCommands>(*FileTarget_, *dialogs);
  FileDialogs_ = std::move(dialogs);
}

void TWPCustomRichText::Open() {
  if (!GetReadOnly()) SetWorkOnText(kBodyLayer);
  const std::uint8_t status = FileCommands_->Open();
  // The press that closed the dialog must not also place the caret.
  FlushPendingMessages();
  if (status == FileStatus::kDone || status == FileStatus::kReadPartly) {
    SetCaretPosition(0);
    ActivateIfFocused();
  }
  SetStatus(status);
}

void TWPCustomRichText::SaveAs(std::string& FileName) {
  SetWorkOnText(kBodyLayer);
  SetStatus(FileCommands_->SaveAs(FileName));
}

void TWPCustomRichText::Save() {
  SetWorkOnText(kBodyLayer);
  SetStatus(FileCommands_->Save());
}

bool TWPCustomRichText::QuerySaveChanges() {
  if (Modified) SetWorkOnText(kBodyLayer);
  const std::uint8_t status = FileCommands_->QuerySaveChanges();
  SetStatus(status);
  return status == FileStatus::kDone;
}

void TWPCustomRichText::NewText() {
  SetCaretPosition(0);
  ClearText();
  Document().CalcPageOffset();
  SetLastFilename({});
  ShowCursor();
  Document().PostChange(kAllChanges);
  ActivateIfFocused();
  Change();
}

bool TWPCustomRichText::LoadFromFile(const std::string& FileName) {
  const bool done = TWPCustomRtfEdit::LoadFromFile(FileName);
  // A text read in part is shown without a name; a failed read kept the text and its name.
  if (GetLastIOResult() == FileStatus::kDone || GetLastIOResult() == FileStatus::kReadPartly)
    SetLastFilename(Document().FileName);
  ShowCursor();
  ActivateIfFocused();
  return done;
}

bool TWPCustomRichText::LoadFromStream(TStream& Stream, const std::string& Name) {
  const bool done = TWPCustomRtfEdit::LoadFromStream(Stream, Name);
  ShowCursor();
  UpdateVertScrollBar();
  ActivateIfFocused();
  return done;
}

bool TWPCustomRichText::SaveToFile(const std::string& FileName) {
  const bool done = TWPCustomRtfEdit::SaveToFile(FileName);
  if (done) SetLastFilename(FileName);
  return done;
}

std::string TWPCustomRichText::GetLastFilename() {
  return Document().FileName;
}

void TWPCustomRichText::SetLastFilename(const std::string& Name) {
  Document().FileName = Name;
  if (OnChangeLastFilename) OnChangeLastFilename(this);
}

void TWPCustomRichText::SaveSelection(TStream& Stream) {
  if (Document().HasSelection()) Document().SaveSelectionToStream(Stream);
}

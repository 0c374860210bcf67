#include "richtext/editor/win/wp_file_dialogs.h"

#include "richtext/model/wp_defs.h"
#include "win/application.h"
#include "win/file_dialog.h"
#include "win/message_box.h"
#include "win/win_control.h"

namespace {

constexpr unsigned kQuestionBox = MB_ICONQUESTION | MB_TASKMODAL;

std::optional<TFileChoice> Ask(TOpenDialog& dialog, const TFileDialogRequest& request) {
  dialog.Filter = request.Filter;
  dialog.FilterIndex = request.FilterIndex;
  dialog.InitialDir = request.InitialDir;
  if (!dialog.Execute()) return std::nullopt;
  return TFileChoice{dialog.FileName, dialog.FilterIndex};
}

}  // namespace

std::optional<TFileChoice> TWPFileDialogs::AskOpenFile(const TFileDialogRequest& request) {
  TOpenDialog dialog(nullptr);
  dialog.Options = ofHideReadOnly | ofPathMustExist | ofFileMustExist | ofEnableSizing;
  return Ask(dialog, request);
}

std::optional<TFileChoice> TWPFileDialogs::AskSaveFile(const TFileDialogRequest& request) {
  // The file commands ask about an existing file themselves, once the name is complete.
  TSaveDialog dialog(nullptr);
  dialog.Options = ofHideReadOnly | ofPathMustExist | ofEnableSizing;
  return Ask(dialog, request);
}

TSaveChangesAnswer TWPFileDialogs::AskSaveChanges() {
  std::string text;
  WPLoadStr(kSaveChangedTextString, text);
  if (text.empty()) text = "Save changed text?";
  switch (ShowMessageBox(Editor_.Handle(), text, Application.Title, MB_YESNOCANCEL | kQuestionBox)) {
    case IDYES:
      return TSaveChangesAnswer::Yes;
    case IDNO:
      return TSaveChangesAnswer::No;
    default:
      return TSaveChangesAnswer::Cancel;
  }
}

bool TWPFileDialogs::ConfirmOverwrite(const std::string& fileName) {
  const std::string text = fileName + " already exists.\nDo you want to replace it?";
  return ShowMessageBox(Editor_.Handle(), text, Application.Title,
                        MB_YESNO | MB_ICONWARNING | MB_TASKMODAL) == IDYES;
}

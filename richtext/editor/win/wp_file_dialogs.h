#pragma once

#include "richtext/editor/file_commands.h"

class TWinControl;

// The file commands' questions as the user sees them: the system's open and save dialogs, and
// task-modal message boxes over the editor captioned with the application's title.
class TWPFileDialogs : public TFileDialogProvider {
 public:
  explicit TWPFileDialogs(TWinControl& editor) : Editor_(editor) {}

  std::optional<TFileChoice> AskOpenFile(const TFileDialogRequest& request) override;
  std::optional<TFileChoice> AskSaveFile(const TFileDialogRequest& request) override;
  TSaveChangesAnswer AskSaveChanges() override;
  bool ConfirmOverwrite(const std::string& fileName) override;

 private:
  TWinControl& Editor_;
};

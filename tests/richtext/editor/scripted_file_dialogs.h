#pragma once

#include <optional>
#include <string>
#include <vector>

#include "richtext/editor/file_commands.h"

// Answers the dialogs from a script and records what they were asked.
class TScriptedDialogs : public TFileDialogProvider {
 public:
  std::optional<TFileChoice> OpenAnswer;
  std::optional<TFileChoice> SaveAnswer;
  TSaveChangesAnswer ChangesAnswer = TSaveChangesAnswer::No;
  bool OverwriteAnswer = true;
  std::vector<std::string> Asked;
  TFileDialogRequest LastRequest;

  std::optional<TFileChoice> AskOpenFile(const TFileDialogRequest& request) override {
    Asked.push_back("open");
    LastRequest = request;
    return OpenAnswer;
  }
  std::optional<TFileChoice> AskSaveFile(const TFileDialogRequest& request) override {
    Asked.push_back("save as");
    LastRequest = request;
    return SaveAnswer;
  }
  TSaveChangesAnswer AskSaveChanges() override {
    Asked.push_back("save changes?");
    return ChangesAnswer;
  }
  bool ConfirmOverwrite(const std::string& fileName) override {
    Asked.push_back("overwrite " + fileName + "?");
    return OverwriteAnswer;
  }
};

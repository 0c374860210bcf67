#pragma once

#include <cstddef>
#include <string>

#include "base/help_file.h"
#include "base/win/windows_api.h"
#include "win/form.h"

class TListBox;
class TMemo;

// Texts of the help window's message boxes; a program's translation replaces them, so a help file
// that cannot be shown is named in the user's language.
struct THelpWindowTexts {
  std::string Missing = "The help file cannot be read:";
  std::string TooLarge = "The help file is too large to show:";
  std::string NoTopics = "The help file holds no help topics:";
};
THelpWindowTexts& HelpWindowTexts();

// The program's help viewer: a list of the help file's pages beside the chosen page's text. Each
// program has one, made on first use and reused; Escape closes it.
class THelpWindow : public TForm {
 public:
  static constexpr int DefaultWidth = 640;
  static constexpr int DefaultHeight = 460;
  static constexpr int ListWidth = 190;

  explicit THelpWindow(TComponent* owner);

  // Loads the file unless it is the one shown; false after telling the user why it cannot be shown.
  // The programs name their file with its folder (their help handlers put it beside the program).
  bool Open(const std::string& helpFile);
  // Shows the page of the context number, the contents page for a number without one.
  void ShowContext(int context);
  // Shows the contents page, with the focus in the list of pages or in the text.
  void ShowContents(bool focusList);

  const THelpFile& File() const { return File_; }
  std::size_t ShownTopic() const { return ShownTopic_; }

  TListBox* lstTopics;
  TMemo* memText;

 private:
  void ShowTopic(std::size_t index);
  void Present(TWinControl* focus);

  THelpFile File_;
  std::string FileName_;
  std::size_t ShownTopic_ = 0;
};

// The program's help window, made on first use.
THelpWindow& ProgramHelpWindow();
// Answers a help request (HELP_CONTEXT, HELP_FINDER, HELP_CONTENTS, HELP_PARTIALKEY, HELP_QUIT) with
// the program's help window; false when the file cannot be shown or the command is not one of them.
bool RunHelpCommand(const std::string& helpFile, unsigned command, ULONG_PTR data);

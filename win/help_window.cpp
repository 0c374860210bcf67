#include "win/help_window.h"

#include "win/application.h"
#include "win/interface_text.h"
#include "win/list_box.h"
#include "win/memo.h"

namespace {

THelpWindow* MadeHelpWindow = nullptr;

// The help files are UTF-8; windows take interface text.
std::string ShownText(const std::string& utf8) {
  return InterfaceTextFromWide(CodePageTextToWide(utf8, CP_UTF8));
}

const std::string& ReasonText(EHelpFileError::TReason reason) {
  const THelpWindowTexts& texts = HelpWindowTexts();
  switch (reason) {
    case EHelpFileError::TReason::TooLarge:
      return texts.TooLarge;
    case EHelpFileError::TReason::NoTopics:
      return texts.NoTopics;
    case EHelpFileError::TReason::Missing:
      break;
  }
  return texts.Missing;
}

}  // namespace

THelpWindowTexts& HelpWindowTexts() {
  static THelpWindowTexts texts;
  return texts;
}

THelpWindow::THelpWindow(TComponent* owner) : TForm(owner) {
  Position = poScreenCenter;
  KeyPreview = true;
  Constraints.MinWidth = ListWidth * 2;
  Constraints.MinHeight = DefaultHeight / 2;
  SetClientSize(DefaultWidth, DefaultHeight);

  lstTopics = new TListBox(this);
  lstTopics->SetParent(this);
  lstTopics->SetAlign(alLeft);
  lstTopics->SetWidth(ListWidth);
  lstTopics->OnClick = [this](TObject*) {
    if (const int index = lstTopics->ItemIndex(); index >= 0) ShowTopic(static_cast<std::size_t>(index));
  };

  memText = new TMemo(this);
  memText->SetParent(this);
  memText->SetAlign(alClient);
  memText->SetReadOnly(true);
  memText->SetWordWrap(true);
  memText->SetScrollBars(ssVertical);

  OnShortCut = [this](unsigned short key, TShiftState shift) {
    if (key != VK_ESCAPE || shift != 0) return false;
    Close();
    return true;
  };
}

bool THelpWindow::Open(const std::string& helpFile) {
  if (helpFile == FileName_ && !File_.Topics().empty()) return true;
  try {
    File_.LoadFromFile(helpFile);
  } catch (const EHelpFileError& error) {
    Application.MessageBox(ReasonText(error.Reason) + "\n" + helpFile, Application.Title,
                           MB_OK | MB_ICONERROR);
    return false;
  }
  FileName_ = helpFile;
  lstTopics->Clear();
  for (const THelpTopic& topic : File_.Topics()) lstTopics->Items().Add(ShownText(topic.Title));
  SetCaption(ShownText(File_.Topics()[File_.ContentsIndex()].Title));
  return true;
}

void THelpWindow::ShowContext(int context) {
  ShowTopic(File_.IndexOfContext(context));
  Present(memText);
}

void THelpWindow::ShowContents(bool focusList) {
  ShowTopic(File_.ContentsIndex());
  Present(focusList ? static_cast<TWinControl*>(lstTopics) : memText);
}

void THelpWindow::ShowTopic(std::size_t index) {
  if (index >= File_.Topics().size()) return;
  ShownTopic_ = index;
  const THelpTopic& topic = File_.Topics()[index];
  std::string text = topic.Title;
  for (const std::string& paragraph : topic.Paragraphs) text += "\r\n\r\n" + paragraph;
  memText->SetText(ShownText(text));
  lstTopics->SetItemIndex(static_cast<int>(index));
}

void THelpWindow::Present(TWinControl* focus) {
  Show();
  if (WindowState() == wsMinimized) SetWindowState(wsNormal);
  SetForegroundWindow(Handle());
  SetActiveControl(focus);
}

THelpWindow& ProgramHelpWindow() {
  // The application frees it with the program's other windows.
  if (MadeHelpWindow == nullptr) MadeHelpWindow = new THelpWindow(&Application);
  return *MadeHelpWindow;
}

bool RunHelpCommand(const std::string& helpFile, unsigned command, ULONG_PTR data) {
  if (command == HELP_QUIT) {
    // A program that never showed help does not make the window to close it.
    if (MadeHelpWindow != nullptr) MadeHelpWindow->Close();
    return true;
  }
  if (command != HELP_CONTEXT && command != HELP_FINDER && command != HELP_CONTENTS &&
      command != HELP_PARTIALKEY)
    return false;
  THelpWindow& window = ProgramHelpWindow();
  if (!window.Open(helpFile)) return false;
  if (command == HELP_CONTEXT)
    window.ShowContext(static_cast<int>(data));
  else
    window.ShowContents(command == HELP_PARTIALKEY);
  return true;
}

#pragma once

#include <memory>
#include <string>

#include "base/component.h"
#include "reference/win/wl_form.h"
#include "reference/wl_database.h"

// The definitions component: it owns the definitions database, shows the look-up window modally for
// a word and hands back the word the user picked.
class TCustomWordLens : public TComponent {
 public:
  static constexpr int DefaultWinPosition = 40;

  explicit TCustomWordLens(TComponent* owner = nullptr);
  ~TCustomWordLens() override;

  const std::string& DatabaseFile() const { return DatabaseFile_; }
  // Refused with EWLError "Cannot change open database file" while a look-up holds the file open.
  void SetDatabaseFile(const std::string& path);
  int WinLeft() const { return WinLeft_; }
  int WinTop() const { return WinTop_; }
  // Either one places the next new window there instead of at the screen centre.
  void SetWinLeft(int value);
  void SetWinTop(int value);

  // The word picked; it never ends in "*".
  virtual std::string GetResult() = 0;
  // Shows the window modally; true when it was closed with OK.
  virtual bool Execute() = 0;

  std::string Caption;
  std::string CopyButtonCaption;
  TCopyButtonPressAction CopyClickAction = cbpCloseAndReturn;
  bool FreeOnClose = true;
  TListDoubleClickAction ListDblClickAction = ldcLookupWord;
  std::string LookupWord;
  bool MatchPartOfSpeech = true;
  bool RememberPosition = true;
  bool ScreenCentered = true;
  bool TryDerivedForms = true;
  TNotifyEvent OnCopyClick;
  TNotifyEvent OnExecute;

  TWLForm* Form = nullptr;
  std::unique_ptr<TWLDatabase> Database;
  std::string ResultWord;
  // Set while a new window is set up and once the window was destroyed from outside.
  bool FormGone = false;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

  int WinLeft_ = DefaultWinPosition;
  int WinTop_ = DefaultWinPosition;

 private:
  std::string DatabaseFile_;
};

class TWordLens : public TCustomWordLens {
 public:
  static constexpr int DefaultWinWidth = 500;
  static constexpr int DefaultWinHeight = 340;

  explicit TWordLens(TComponent* owner = nullptr);

  std::string GetResult() override;
  bool Execute() override;

  int WinWidth = DefaultWinWidth;
  int WinHeight = DefaultWinHeight;
  // Font size of the definitions and the word list; 0 keeps the window's.
  int FontSize = 0;
  int DefinitionsHeightPercent = TWLForm::InitialDefinitionsPercent;

 private:
  bool PrepareForm();
  void PlaceForm(bool isNew);
};

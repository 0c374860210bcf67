#pragma once

#include "base/component.h"

class TFindDialog;
class TReplaceDialog;
class TWPCustomRichText;

// The program's one find dialog and one replace dialog, made on first use and owned by the
// application. They report to one component at a time, the one routed last; the dialogs' handlers
// look the component up here when the user presses a button, so a component that goes away only
// has to unroute itself and no handler is left pointing at it.
class TWPSharedFindDialogs : public TComponent {
 public:
  // The holder, made on first use; null when none was made (or the application freed it).
  static TWPSharedFindDialogs& Instance();
  static TWPSharedFindDialogs* Existing();

  explicit TWPSharedFindDialogs(TComponent* owner);
  ~TWPSharedFindDialogs() override;
  TWPSharedFindDialogs(const TWPSharedFindDialogs&) = delete;
  TWPSharedFindDialogs& operator=(const TWPSharedFindDialogs&) = delete;

  TFindDialog& FindDialog();
  TReplaceDialog& ReplaceDialog();
  // Null when not made yet.
  TFindDialog* FindDialogIfMade() const { return Find_; }
  TReplaceDialog* ReplaceDialogIfMade() const { return Replace_; }

  // The find dialog always opens searching down; a program whose search runs only down hides its Up
  // and Down buttons.
  bool HideDirection = false;

  // The component the dialogs report to (null: nobody).
  TWPCustomRichText* Target() const { return Target_; }
  void RouteTo(TWPCustomRichText* target) { Target_ = target; }
  // Stops reporting to `target` when the dialogs report to it.
  void Unroute(const TWPCustomRichText* target);

 private:
  void Found(TObject* sender);
  void Replaced(TObject* sender);
  void Closed();

  TFindDialog* Find_ = nullptr;
  TReplaceDialog* Replace_ = nullptr;
  TWPCustomRichText* Target_ = nullptr;
};

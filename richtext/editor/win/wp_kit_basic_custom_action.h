#pragma once

#include "win/custom_action.h"

class TWPCustomRichText;

// An action bound to one tool-bar button of the component it reports on: it shows the button
// enabled and down as the component's record of its buttons says. The component sets itself when
// it is activated; an action whose component goes away reports on none. It runs nothing itself.
class TWPKitBasicCustomAction : public TCustomAction {
 public:
  using TCustomAction::TCustomAction;
  ~TWPKitBasicCustomAction() override;
  TWPKitBasicCustomAction(const TWPKitBasicCustomAction&) = delete;
  TWPKitBasicCustomAction& operator=(const TWPKitBasicCustomAction&) = delete;

  TWPCustomRichText* RtfEdit() const { return RtfEdit_; }
  void SetRtfEdit(TWPCustomRichText* value);
  // The button: its group code (256 character ... 2304 outline) and its number from 1.
  int StyleGroup = 0;
  int StyleNumber = 0;

  // False (not handled) without a component, for a group code of 4096 or more or a number of 32 or
  // more; otherwise Enabled and Checked follow the button and the answer is true.
  bool Update() override;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TWPCustomRichText* RtfEdit_ = nullptr;
};

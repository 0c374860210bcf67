#pragma once

#include <functional>

#include "base/component.h"
#include "win/control.h"

class TCustomActionList;

// A command of the program whose state (enabled, checked) is kept up to date by asking for it:
// Update is called by whoever shows the state, and a descendant answers it from what it reports on.
class TCustomAction : public TComponent {
 public:
  explicit TCustomAction(TComponent* owner);
  ~TCustomAction() override;

  TCustomActionList* ActionList() const { return ActionList_; }
  // Moves the action into another list (null: into none); its place is the end of that list.
  void SetActionList(TCustomActionList* list);
  // Position in its list, or -1 outside a list.
  int Index() const;

  bool Enabled() const { return Enabled_; }
  void SetEnabled(bool value);
  bool Checked() const { return Checked_; }
  void SetChecked(bool value);

  // Asks for the action's state: the list's OnUpdate first, then the action's own. True when one
  // of them handled it; a descendant sets the state itself and answers whether it could.
  virtual bool Update();

  TNotifyEvent OnUpdate;
  // Enabled or Checked changed.
  TNotifyEvent OnChange;

 private:
  friend class TCustomActionList;

  void Changed();

  TCustomActionList* ActionList_ = nullptr;
  bool Enabled_ = true;
  bool Checked_ = false;
};

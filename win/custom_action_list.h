#pragma once

#include <functional>
#include <vector>

#include "base/component.h"

class TCustomAction;

// The actions of a form or data module in their order. The list does not own its actions (their
// owner does); an action that goes away leaves the list, and a list that goes away lets go of them.
class TCustomActionList : public TComponent {
 public:
  explicit TCustomActionList(TComponent* owner);
  ~TCustomActionList() override;

  int ActionCount() const { return static_cast<int>(Actions_.size()); }
  // Throws EListError outside 0..ActionCount-1.
  TCustomAction* Actions(int index) const;
  int IndexOf(const TCustomAction* action) const;

  // Asks every action for its state, in list order.
  void UpdateActions();

  // Asked before an action's own update; a handler that sets `handled` answers for the action.
  std::function<void(TCustomAction* action, bool& handled)> OnUpdate;

 private:
  friend class TCustomAction;

  void AddAction(TCustomAction* action);
  void RemoveAction(TCustomAction* action);

  std::vector<TCustomAction*> Actions_;
};

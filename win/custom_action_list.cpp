#include "win/custom_action_list.h"

#include <algorithm>

#include "base/list_index_error.h"
#include "win/custom_action.h"

TCustomActionList::TCustomActionList(TComponent* owner) : TComponent(owner) {}

TCustomActionList::~TCustomActionList() {
  for (TCustomAction* action : Actions_) action->ActionList_ = nullptr;
}

TCustomAction* TCustomActionList::Actions(int index) const {
  if (index < 0 || index >= ActionCount()) RaiseListIndexError(index);
  return Actions_[static_cast<std::size_t>(index)];
}

int TCustomActionList::IndexOf(const TCustomAction* action) const {
  const auto it = std::find(Actions_.begin(), Actions_.end(), action);
  return it == Actions_.end() ? -1 : static_cast<int>(it - Actions_.begin());
}

void TCustomActionList::UpdateActions() {
  // A handler may add or remove actions: walk a copy, skipping any that left meanwhile.
  const std::vector<TCustomAction*> actions = Actions_;
  for (TCustomAction* action : actions)
    if (IndexOf(action) >= 0) action->Update();
}

void TCustomActionList::AddAction(TCustomAction* action) {
  Actions_.push_back(action);
  action->ActionList_ = this;
}

void TCustomActionList::RemoveAction(TCustomAction* action) {
  std::erase(Actions_, action);
  action->ActionList_ = nullptr;
}

#include "base/component.h"

#include <algorithm>

#include "base/ansi_string.h"

TComponent::TComponent(TComponent* owner) {
  if (owner != nullptr) owner->Insert(this);
}

TComponent::~TComponent() {
  ComponentState |= csDestroying;
  // Tell everyone holding a reference before anything is torn down. A notified component may remove
  // itself from the list, so work on a copy.
  std::vector<TComponent*> notifies;
  notifies.swap(FreeNotifies_);
  for (TComponent* other : notifies) {
    other->RemoveFreeNotification(this);
    other->Notification(this, TOperation::opRemove);
  }
  DestroyComponents();
  if (Owner_ != nullptr) {
    TComponent* owner = Owner_;
    // Whoever deletes us is freeing this memory already; the owner only forgets it.
    static_cast<void>(owner->Detach(this).release());
    if (!(owner->ComponentState & csDestroying)) owner->Notification(this, TOperation::opRemove);
  }
}

void TComponent::SetName(std::string name) {
  if (!name.empty() && Owner_ != nullptr) {
    TComponent* existing = Owner_->FindComponent(name);
    if (existing != nullptr && existing != this)
      throw EComponentError("A component named " + name + " already exists");
  }
  Name_ = std::move(name);
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw EListError("List index out of bounds (" + IntToStr(index) + ")");
  return Components_[static_cast<std::size_t>(index)].get();
}

int TComponent::ComponentIndex() const {
  if (Owner_ == nullptr) return -1;
  const auto& list = Owner_->Components_;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (const auto& c : Components_)
    if (AnsiSameText(c->Name_, name)) return c.get();
  return nullptr;
}

void TComponent::Insert(TComponent* component) {
  if (!component->Name_.empty() && FindComponent(component->Name_) != nullptr)
    throw EComponentError("A component named " + component->Name_ + " already exists");
  Components_.emplace_back(component);
  component->Owner_ = this;
  Notification(component, TOperation::opInsert);
}

void TComponent::InsertComponent(std::unique_ptr<TComponent> component) {
  if (component == nullptr) return;
  if (component->Owner_ != nullptr) throw EComponentError("Component already has an owner");
  Insert(component.get());
  static_cast<void>(component.release());  // the owner's list holds it now
}

std::unique_ptr<TComponent> TComponent::Detach(TComponent* component) {
  auto it = std::find_if(Components_.begin(), Components_.end(),
                         [component](const auto& c) { return c.get() == component; });
  if (it == Components_.end()) return nullptr;
  std::unique_ptr<TComponent> owned = std::move(*it);
  Components_.erase(it);
  owned->Owner_ = nullptr;
  return owned;
}

std::unique_ptr<TComponent> TComponent::RemoveComponent(TComponent* component) {
  std::unique_ptr<TComponent> owned = Detach(component);
  if (owned != nullptr) Notification(owned.get(), TOperation::opRemove);
  return owned;
}

void TComponent::DestroyComponents() {
  // Last created, first freed, as the owned components may refer to earlier ones.
  while (!Components_.empty()) {
    std::unique_ptr<TComponent> last = std::move(Components_.back());
    Components_.pop_back();
    last->Owner_ = nullptr;
    Notification(last.get(), TOperation::opRemove);
    last.reset();
  }
}

void TComponent::FreeNotification(TComponent* other) {
  if (other == nullptr || other == this) return;
  if (std::find(FreeNotifies_.begin(), FreeNotifies_.end(), other) == FreeNotifies_.end()) {
    FreeNotifies_.push_back(other);
    other->FreeNotification(this);  // both sides must know, so whichever goes first tells the other
  }
}

void TComponent::RemoveFreeNotification(TComponent* other) {
  auto it = std::find(FreeNotifies_.begin(), FreeNotifies_.end(), other);
  if (it == FreeNotifies_.end()) return;
  FreeNotifies_.erase(it);
  other->RemoveFreeNotification(this);
}

void TComponent::Loaded() {
  ComponentState &= ~static_cast<unsigned>(csLoading);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  if (operation != TOperation::opRemove || (ComponentState & csDestroying)) return;
  for (const auto& c : Components_)
    if (c.get() != component) c->Notification(component, operation);
}

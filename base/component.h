#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/exception.h"
#include "base/persistent.h"

class EComponentError : public Exception {
 public:
  using Exception::Exception;
};

enum class TOperation { opInsert, opRemove };

// Bits of TComponent::ComponentState.
enum TComponentStateBits : unsigned {
  csLoading = 1,  // being read from its form resource; Loaded() clears it
  csReading = 2,
  csWriting = 4,
  csDestroying = 8,  // its destructor has begun
  csDesigning = 16,  // never set by the programs; kept so code can test it as documented
};

// A component belongs to its owner, which frees it: `new TFoo(owner)` hands the new component to
// `owner`. A component without an owner belongs to whoever made it. Deleting an owned component
// directly is allowed; it leaves its owner's list first. Components that hold references to others
// ask to be told when those go away (FreeNotification) and clear them in Notification.
class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* owner = nullptr);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return Owner_; }
  const std::string& Name() const { return Name_; }
  // Raises EComponentError when another component of the same owner has this name (names compare
  // without regard to case); an empty name is always allowed.
  void SetName(std::string name);

  int ComponentCount() const { return static_cast<int>(Components_.size()); }
  TComponent* Components(int index) const;  // throws EListError outside 0..Count-1
  // Index in the owner's list, or -1 without an owner.
  int ComponentIndex() const;
  TComponent* FindComponent(std::string_view name) const;

  // Takes ownership of a component that has no owner.
  void InsertComponent(std::unique_ptr<TComponent> component);
  // Gives up ownership of one of this component's components.
  std::unique_ptr<TComponent> RemoveComponent(TComponent* component);
  void DestroyComponents();

  // `other` is told through Notification when this component is destroyed.
  void FreeNotification(TComponent* other);
  void RemoveFreeNotification(TComponent* other);

  unsigned ComponentState = 0;
  std::intptr_t Tag = 0;

  // Called when the component has been read from its form resource.
  virtual void Loaded();

 protected:
  // `component` was inserted into, or is leaving, this component's world. The default passes a
  // removal on to every owned component, so references anywhere below the owner are cleared.
  virtual void Notification(TComponent* component, TOperation operation);

 private:
  void Insert(TComponent* component);
  std::unique_ptr<TComponent> Detach(TComponent* component);

  TComponent* Owner_ = nullptr;
  std::string Name_;
  std::vector<std::unique_ptr<TComponent>> Components_;
  std::vector<TComponent*> FreeNotifies_;
};

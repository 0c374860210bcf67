#pragma once

#include "base/win/windows_api.h"

// The one reference that keeps a ZephSpell object, and with it the library, alive after its client
// has let go (StayResident). There is one for the module: it knows which object it holds, so a
// second object's StayResident moves it instead of releasing an object it never took, and it is let
// go when the data module's StayResidentTimer fires or the data module goes.
class TResidentReference {
 public:
  TResidentReference() = default;
  TResidentReference(const TResidentReference&) = delete;
  TResidentReference& operator=(const TResidentReference&) = delete;

  // Takes a reference on `object` (its IUnknown identity), letting go of one on another object.
  void Hold(IUnknown* object);
  // Lets the held object go; nothing when none is held.
  void Release();
  bool Holds(const IUnknown* object) const { return object != nullptr && Object_ == object; }
  bool Empty() const { return Object_ == nullptr; }

 private:
  IUnknown* Object_ = nullptr;
};

TResidentReference& ResidentReference();

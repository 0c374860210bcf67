#include "apps/spelllib/com_resident_reference.h"

#include "apps/spelllib/data_spell.h"

void TResidentReference::Hold(IUnknown* object) {
  if (Holds(object)) return;
  object->AddRef();
  Release();
  Object_ = object;
  SetDataSpellHeldResident(true);
}

void TResidentReference::Release() {
  // The object may go now, and whatever its going sets off must find nothing held any more.
  IUnknown* held = Object_;
  Object_ = nullptr;
  SetDataSpellHeldResident(false);
  if (held != nullptr) held->Release();
}

TResidentReference& ResidentReference() {
  static TResidentReference reference;
  return reference;
}

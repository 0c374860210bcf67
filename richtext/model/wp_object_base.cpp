#include "richtext/model/wp_object_base.h"

#include "base/scoped_value.h"
#include "richtext/model/wprtf_text.h"

TWPObjectBase::TWPObjectBase(TComponent* owner) : TComponent(owner) {}

TWPObjectBase::~TWPObjectBase() {
  if (Document != nullptr) Document->ObjectDestroyed(this);
}

void TWPObjectBase::Changed() {
  if (InChanged_ || Document == nullptr) return;
  TScopedValue running(InChanged_, true);
  Document->UpdateObjects(this);
}

void TWPObjectBase::Select(bool selected) {
  if (Document != nullptr) Document->SelectObject(selected ? Record : nullptr);
}

bool TWPObjectBase::UpdateScreenRect() {
  return Document != nullptr && Document->GetObjectScreenRect(this);
}

bool TWPObjectBase::PaintInPlace() {
  return Document != nullptr && Document->PaintObject(this);
}

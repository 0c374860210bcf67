#include "base/object.h"

#include "base/class_registry.h"

std::string TObject::ClassName() const {
  const TClassInfo* info = TClassRegistry::Global().FindByType(typeid(*this));
  return info != nullptr ? info->Name : "TObject";
}

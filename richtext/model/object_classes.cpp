#include "base/class_registry.h"
#include "richtext/model/text_fields.h"
#include "richtext/model/wp_object.h"

void RegisterObjectClasses() {
  TClassRegistry& registry = TClassRegistry::Global();
  registry.RegisterOnce<TWPObject>("TWPObject");
  registry.RegisterOnce<TWPObjectField>("TWPObjectField");
  registry.RegisterOnce<TWPTagField>("TWPTagField");
}

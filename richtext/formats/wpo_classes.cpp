#include "base/class_registry.h"
#include "richtext/formats/wpo_form_fields.h"
#include "richtext/formats/wpo_image.h"
#include "richtext/formats/wpo_shape.h"
#include "richtext/model/object_factory.h"

void RegisterEmbeddedObjectClasses() {
  TClassRegistry& registry = TClassRegistry::Global();
  registry.RegisterOnce<TWPOShape>("TWPOShape");
  registry.RegisterOnce<TWPOEdit>("TWPOEdit");
  registry.RegisterOnce<TWPOComboBox>("TWPOComboBox");
  registry.RegisterOnce<TWPOCheckBox>("TWPOCheckBox");
  registry.RegisterOnce<TWPOMemo>("TWPOMemo");
  registry.RegisterOnce<TWPOImage>("TWPOImage");
  registry.RegisterOnce<TWPOPaintBox>("TWPOPaintBox");
  for (const char* extension : {".BMP", ".WMF", ".EMF"}) RegisterObjectExtension("TWPOImage", extension);
  RegisterObjectExtension("TWPOMemo", ".TXT");
  SetCheckBoxTruthWord("JA");
}

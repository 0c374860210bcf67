#include "richtext/formats/format_classes.h"

#include "base/class_registry.h"
#include "richtext/formats/html_reader.h"
#include "richtext/formats/html_writer.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/formats/rtf_writer.h"
#include "richtext/formats/text_reader.h"
#include "richtext/formats/text_writer.h"
#include "richtext/formats/wpo_image.h"
#include "richtext/model/wp_object.h"

void RegisterFormatClasses() {
  TClassRegistry& registry = TClassRegistry::Global();
  registry.RegisterOnce<TWPTextReader>("TWPTextReader");
  registry.RegisterOnce<TWPTextWriter>("TWPTextWriter");
  registry.RegisterOnce<TWPRtfReader>("TWPRTFReader");
  registry.RegisterOnce<TWPRTFWriter>("TWPRTFWriter");
  registry.RegisterOnce<TWPHTMLReader>("TWPHTMLReader");
  registry.RegisterOnce<TWPHTMLWriter>("TWPHTMLWriter");
  // Documents name the object classes they hold: a load without them would fail, and with it every
  // undo snapshot, which is written and read back the same way.
  RegisterObjectClasses();
  RegisterEmbeddedObjectClasses();
}

#include "richtext/formats/format_classes.h"

#include "base/class_registry.h"
#include "richtext/formats/html_reader.h"
#include "richtext/formats/html_writer.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/formats/rtf_writer.h"
#include "richtext/formats/text_reader.h"
#include "richtext/formats/text_writer.h"

void RegisterFormatClasses() {
  TClassRegistry& registry = TClassRegistry::Global();
  registry.RegisterOnce<TWPTextReader>("TWPTextReader");
  registry.RegisterOnce<TWPTextWriter>("TWPTextWriter");
  registry.RegisterOnce<TWPRtfReader>("TWPRTFReader");
  registry.RegisterOnce<TWPRTFWriter>("TWPRTFWriter");
  registry.RegisterOnce<TWPHTMLReader>("TWPHTMLReader");
  registry.RegisterOnce<TWPHTMLWriter>("TWPHTMLWriter");
}

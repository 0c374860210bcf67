#include "richtext/editor/component_text.h"

#include "richtext/model/wp_defs.h"

std::string ComponentText(int id, std::string_view english) {
  std::string loaded;
  WPLoadStr(id, loaded);
  return loaded.empty() ? std::string(english) : loaded;
}

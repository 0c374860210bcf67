#include "richtext/editor/win/wp_res_label.h"

#include <string>

#include "richtext/model/wp_defs.h"

void TWPResLabel::Loaded() {
  TLabel::Loaded();
  if (ResourceBase <= 0) return;
  std::string text;
  WPLoadStr(kCaptionBase + ResourceBase + ResourceIndex, text);
  if (!text.empty()) SetCaption(text);
}

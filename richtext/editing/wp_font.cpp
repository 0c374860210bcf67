#include "richtext/editing/wp_font.h"

void TWPFont::SetDefaults() {
  Name_ = kDefaultName;
  Size_ = kDefaultSize;
  Color_ = clNone;
  BKColor_ = clNone;
  Style_ = 0;
}

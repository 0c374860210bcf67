#include "richtext/formats/win/wpo_embedded_combo_box.h"

void TWPEmbeddedComboBox::SetBounds(int left, int top, int width, int height) {
  const int own = Height();
  if (own > 0 && own < height) {
    top += height - own;
    height = own;
  }
  TComboBox::SetBounds(left, top, width, height);
}

#pragma once

#include "richtext/editor/win/wp_custom_ruler.h"

// The vertical ruler beside an editor: the scale over the page's text range, numbered upward from
// the range's top as well as downward, the numbers running up the ruler.
class TWPVertRuler : public TWPCustomRuler {
 public:
  explicit TWPVertRuler(TComponent* owner);

 protected:
  void Paint(TCustomCanvas& canvas) override;
  void Resized() override;

 private:
  void PaintNumbers(TCustomCanvas& canvas, int unit);
};

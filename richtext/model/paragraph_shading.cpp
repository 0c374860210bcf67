#include "richtext/model/paragraph_shading.h"

#include <algorithm>

#include "richtext/model/paragraph.h"
#include "richtext/model/text_header.h"

int ShadingBackground(const TParagraph& par, bool extendedColors) {
  return extendedColors ? par.ShadingColor : par.ShadingColor >> 4;
}

TColor ShadingFill(int index, const TColorEntry& color, int percent) {
  if (index == 0 || percent <= 0) return clNone;
  const int shown = std::min(percent, kShadingFull);
  auto mix = [shown](int c) { return 255 - (255 - c) * shown / kShadingFull; };
  return RGBColor(mix(color.Red), mix(color.Green), mix(color.Blue));
}

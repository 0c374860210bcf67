#include "richtext/editor/page_margin_check.h"

#include <algorithm>
#include <utility>

#include "richtext/model/wp_defs.h"

namespace {

int Fitted(int margin, int minimum, int extent, int opposite) {
  margin = std::max(margin, minimum);
  margin = std::min(margin, extent - opposite - kMinTextExtent);
  return std::max(margin, 0);
}

}  // namespace

int PaperIndexOf(int width, int height) {
  int index = 0;
  PageSizeLookup(width, height, index);
  return index;
}

TPageMargins CheckMargins(const TPageMargins& margins, const TPageMargins& minimum, int width, int height,
                          bool landscape) {
  if (landscape) std::swap(width, height);
  TPageMargins fitted = margins;
  fitted.Left = Fitted(fitted.Left, minimum.Left, width, fitted.Right);
  fitted.Top = Fitted(fitted.Top, minimum.Top, height, fitted.Bottom);
  fitted.Right = Fitted(fitted.Right, minimum.Right, width, fitted.Left);
  fitted.Bottom = Fitted(fitted.Bottom, minimum.Bottom, height, fitted.Top);
  return fitted;
}

#pragma once

#include "richtext/model/attr.h"

// A paragraph's characters Start to End (exclusive) and the attribute the text put in their place
// is written in.
struct TTextReplacement {
  int Start = 0;
  int End = 0;
  TAttr Attr;
};

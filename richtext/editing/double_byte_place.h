#pragma once

#include "richtext/model/paragraph.h"
#include "richtext/model/text_position.h"

// Whether `p` stands between the two bytes of a double-byte character, on its second byte as the
// layout marks it: no text may go in there, and no edge of a moved piece of text.
inline bool SecondByteAt(const TTextPosition& p) {
  return p.Line != nullptr && p.Line->Attrs && p.Pos < p.Line->Length &&
         (p.Line->Attrs[p.Pos].Style & afsDBCSTwo);
}

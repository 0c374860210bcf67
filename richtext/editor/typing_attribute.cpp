#include "richtext/editor/typing_attribute.h"

#include <algorithm>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/layout/paint_mode.h"
#include "richtext/model/word_delimiters.h"

namespace {

// Marks of special characters (footnote, insert point, automatic text, object placeholder).
constexpr WrtStyle kSpecialMarks = afsIsFootnote | afsIsInsertpoint | afsAutomatic | afsIsObject;
// The checker's marks never travel to new text.
constexpr WrtStyle kCheckerMarks = afsMisSpelled | afsHyphen | afsWasChecked;

// The attribute the text offers at the cursor, or null when there is none to follow.
const TAttr* SourceAttr(const TWPRTFTextInput& doc, bool preferPrevious) {
  const TTextPosition& c = doc.Cursor;
  const TLine* line = c.Line;
  int pos = std::clamp(c.Pos, 0, static_cast<int>(line->Length));
  // An empty line follows the end of the nearest earlier line of its paragraph that has text.
  while (line->Length == 0 && line->Prev != nullptr) {
    line = line->Prev;
    pos = line->Length;
  }
  // An empty paragraph keeps what its end carries.
  if (line->Length == 0) return &c.Par->EndAttr;
  if (!line->Attrs) return nullptr;
  const int before = std::max(0, pos - 1);
  if (!preferPrevious && pos < line->Length && pos > 0 && IsSpaceOrTab(line->Text[before]))
    return &line->Attrs[pos];
  return &line->Attrs[before];
}

// Whether the character at the cursor continues a hyperlink (typing inside one keeps it).
bool InsideHyperlink(const TWPRTFTextInput& doc) {
  const TTextPosition& c = doc.Cursor;
  return c.Line->Attrs && c.Pos >= 0 && c.Pos < c.Line->Length && (c.Line->Attrs[c.Pos].Style & afsHyperLink);
}

}  // namespace

void FollowTextAttr(TWPRTFTextInput& doc, const TTypingAttrRules& rules) {
  TTextPosition& c = doc.Cursor;
  if (c.Par == nullptr || c.Line == nullptr) return;
  const bool rich = doc.MemoryFormat() == fmRichText;
  TAttr& attr = doc.CurrentAttr;
  if (rich) {
    c.Pos = std::min(c.Pos, static_cast<int>(c.Line->Length));
    if (const TAttr* source = SourceAttr(doc, rules.PreferPrevious)) {
      attr = *source;
      doc.PostChange(ChangeBit::CharAttributes);
    }
  }
  if (rich && !rules.KeepStyles) {
    if (attr.Style & (afsIsObject | afsIsFootnote | afsIsInsertpoint)) attr.Tag = 0;
    attr.Style &= ~kSpecialMarks;
    if (!InsideHyperlink(doc)) attr.Style &= ~afsHyperLink;
    if (doc.HiddenTextAttr.Hidden() == tsTRUE) attr.Style &= ~afsHidden;
    if (doc.ProtectedProp & ppProtected) attr.Style &= ~afsProtected;
    if (c.Line->Next == nullptr && c.Pos >= c.Line->Length) attr.Style &= ~afsBookmark;
  }
  attr.Style &= ~kCheckerMarks;
}

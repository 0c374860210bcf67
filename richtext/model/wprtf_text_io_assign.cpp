#include "base/scoped_value.h"
#include "richtext/model/special_text_property.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

// A header or footer text locked for the scope: the document's first paragraph and cursor point
// into it, and back to the body when the scope ends, also on failure.
class TLockedText {
 public:
  explicit TLockedText(TWPSpecialTextProperty& text) : Text_(text) { Text_.SetLocked(true); }
  ~TLockedText() { Text_.SetLocked(false); }
  TLockedText(const TLockedText&) = delete;
  TLockedText& operator=(const TLockedText&) = delete;

 private:
  TWPSpecialTextProperty& Text_;
};

// A whole copy into `target` from `source`: the target maps fonts, colours, tabs, objects and names
// through the source, takes hidden characters along and reports no progress meanwhile.
class TCopyScope {
 public:
  TCopyScope(TWPRTFTextIo& target, TWPRTFTextIo* source)
      : Source_(target.CopySource, source), Copying_(target.Copying, true), Gauges_(target.GaugesOff, true) {}

 private:
  TScopedValue<TWPRTFTextIo*> Source_;
  TScopedValue<bool> Copying_;
  TScopedValue<bool> Gauges_;
};

}  // namespace

void TWPRTFTextIo::CopyHeaderFooterTo(std::uint8_t range, std::uint8_t kind, TWPRTFTextIo& target) {
  target.Clear();
  target.Header.Assign(Header);
  TWPSpecialTextProperty* text = FindSpecialText(range, kind);
  if (text != nullptr && !text->IsEmpty()) {
    TCopyScope copy(target, this);
    TLockedText lock(*text);
    target.AppendParagraphs(FirstPar, nullptr);
    target.Cursor = {target.FirstPar, target.FirstPar->FirstLine, 0};
  }
  target.Reformat(1);
}

void TWPRTFTextIo::ReplaceHeaderFooter(std::uint8_t range, std::uint8_t kind, TWPRTFTextIo* source) {
  TScopedValue gauges(GaugesOff, true);
  TWPSpecialTextProperty* text = GetSpecialText(range, kind);
  // A text being edited hands the document back before its chain goes.
  text->FreeParagraphs();
  if (source != nullptr) {
    TCopyScope copy(*this, source);
    TLockedText lock(*text);
    AppendParagraphs(source->FirstPar, nullptr);
  } else {
    delete text;
  }
  Reformat(1);
}

void TWPRTFTextIo::SaveHeaderFooterToStream(std::uint8_t range, std::uint8_t kind, TStream& stream) {
  TWPRTFTextIo copy;
  copy.TextSaveFormat = TextSaveFormat;
  CopyHeaderFooterTo(range, kind, copy);
  copy.SaveToStream(stream);
  LastIOResult = copy.LastIOResult;
}

void TWPRTFTextIo::LoadHeaderFooterFromStream(std::uint8_t range, std::uint8_t kind, TStream& stream) {
  TWPRTFTextIo loaded;
  loaded.TextLoadFormat = TextLoadFormat;
  // The text the document has stays until its replacement is read whole.
  if (loaded.LoadFromStream(stream)) ReplaceHeaderFooter(range, kind, &loaded);
  LastIOResult = loaded.LastIOResult;
}

void TWPRTFTextIo::Assign(const TPersistent& source) {
  const auto* from = dynamic_cast<const TWPRTFTextIo*>(&source);
  if (from == nullptr) {
    TWPRTFText::Assign(source);
    return;
  }
  if (from == this) return;
  Clear();
  {
    // The copy only reads the source; the maps keep it as the document they map from.
    TCopyScope copy(*this, const_cast<TWPRTFTextIo*>(from));
    // The document's own options decide, not the ones the source's header brings along.
    const auto options = Header.LoadOptions;
    if ((options & loIgnorePageSize) == 0) Header.Assign(from->Header);
    TagNames.Assign(from->TagNames);
    // The numbering styles come whole and under their own keys, the ones no paragraph uses too: undo
    // steps and a text brought back later name them by key.
    NumberStyles.Assign(from->NumberStyles);
    Header.SortTabs();
    AppendParagraphs(from->FirstPar, nullptr);
    if ((options & loIgnoreHeaderFooter) == 0) CopySpecialTexts(*from);
    TParagraph* last = FirstPar;
    while (last->Next != nullptr) last = last->Next;
    TLine* line = LastLine(last);
    Cursor = {last, line, line->Length};
    FirstPar->EndAttr = from->FirstPar->EndAttr;
    CalcPageOffset();
    Reformat(1);
  }
  // The copy is shown from its start.
  XOffset = 0;
}

void TWPRTFTextIo::CopySpecialTexts(const TWPRTFTextIo& from) {
  ClearSpecialTexts();
  for (int i = 0; i < from.SpecialTextCount(); ++i) {
    const TWPSpecialTextProperty* text = from.GetSpecialTextByIndex(i);
    if (text->IsEmpty()) continue;
    TWPSpecialTextProperty* copy = NewSpecialText();
    copy->Kind = text->Kind;
    copy->Range = text->Range;
    TLockedText lock(*copy);
    AppendParagraphs(text->First, nullptr);
  }
}

// Protection rules of the document's edits and the tab pool's collection of unused entries.
#include <algorithm>
#include <string>

#include "richtext/model/wprtf_text.h"

namespace {

// Style bits that do not split a protected run: they only change how the run looks.
constexpr WrtStyle kLookBits =
    afsBold | afsItalic | afsHyperLink | afsSuper | afsSub | afsUnderline | afsStrikeOut;
constexpr int kMaxProtectedRunText = 254;

}  // namespace

bool TWPRTFText::ProtectedChar(const TAttr& attr) const {
  const WrtStyle style = attr.Style;
  return ((ProtectedProp & ppProtected) && (style & afsProtected)) ||
         (!InsertMode && (ProtectedProp & ppIsInsertpoint) && (style & afsIsInsertpoint)) ||
         ((ProtectedProp & ppAutomatic) && (style & afsAutomatic)) ||
         ((ProtectedProp & ppHidden) && (style & afsHidden)) ||
         ((ProtectedProp & ppIsInvisible) && attr.Width == 0) ||
         ((style & afsIsObject) && (EditOptions & wpObjectDeletion) == 0);
}

bool TWPRTFText::IsProtectedAt(TParagraph* par, TLine* line, int position) {
  if (ProtectionHook) return ProtectionHook(par, line, position);
  const bool noEditAfter = (ProtectedProp & ppNoEditAfterProtection) != 0;
  // Protected text at the end of a line decides by what follows; empty lines are passed over the
  // same way, one at a time.
  for (;;) {
    if (par == nullptr || line == nullptr || ProtectionOverride) return false;
    const int length = line->Length;
    int i = std::clamp(position, 0, length);
    const bool lastLine = line->Next == nullptr;
    if (lastLine && par->Next == nullptr && i >= length && !noEditAfter) return false;
    if ((ProtectedProp & ppInsertBetweenProtectedPar) && lastLine && i == length) return false;
    if (((par->Flags & parProtected) && (ProtectedProp & ppParProtected) && !ProtectionSuspended) ||
        ((par->Flags & parHidden) && !AllowHiddenParagraphs)) {
      if (!ProtectedChangeSuspended) DoProtectedChange(par, line, true, i);
      return true;
    }
    if (!line->Attrs || ProtectionSuspended) return false;
    const int slot = i < length ? i : (noEditAfter && length > 0 ? length - 1 : length);
    if (!ProtectedChar(line->Attrs[slot])) return false;
    if (!ProtectedChangeSuspended) DoProtectedChange(par, line, false, i);
    if (i < length || noEditAfter) return true;
    if (line->Next != nullptr) {
      line = line->Next;
    } else {
      par = par->Next;
      line = par != nullptr ? par->FirstLine : nullptr;
    }
    position = 0;
  }
}

void TWPRTFText::DoProtectedChange(TParagraph* par, TLine* line, bool wholeParagraph, int& position) {
  if (!OnProtectedChange || par == nullptr || line == nullptr) return;
  if (wholeParagraph) {
    const TLine* first = par->FirstLine;
    OnProtectedChange(this, first != nullptr ? std::string(first->Text.get(), first->Length) : std::string(),
                      0);
    return;
  }
  const int length = line->Length;
  if (!line->Attrs || length == 0) {
    OnProtectedChange(this, std::string(), 0);
    return;
  }
  const TAttr* attrs = line->Attrs.get();
  auto bits = [&](int k) { return attrs[k].Style & ~kLookBits; };
  const int i = std::clamp(position, 0, length - 1);
  const WrtStyle runBits = bits(i);
  int start = i;
  while (start > 0 && bits(start - 1) == runBits) --start;
  int end = i;
  while (end < length && bits(end) == runBits) ++end;
  // Automatic text belongs to the insert point in front of it: report them as one run.
  if ((attrs[start].Style & afsAutomatic) && start > 0 && (attrs[start - 1].Style & afsIsInsertpoint)) {
    const WrtStyle pointBits = bits(start - 1);
    --start;
    while (start > 0 && bits(start - 1) == pointBits) --start;
  }
  const int taken = std::min(end - start, kMaxProtectedRunText);
  const WrtStyle first = attrs[start].Style;
  const std::uint16_t tag = (first & (afsIsInsertpoint | afsAutomatic)) ? attrs[start].Tag : 0;
  OnProtectedChange(this, std::string(line->Text.get() + start, static_cast<std::size_t>(taken)), tag);
  position = end;
}

bool TWPRTFText::HasSingleDecimalTab(const TParagraph* par, const TLine* line) const {
  if (par == nullptr || line != par->FirstLine) return false;
  int decimals = 0;
  for (int i = 0; i < kTabPoolSize; ++i) {
    const TTabEntry& tab = Header.Tab(i);
    if ((par->Tabs >> i & 1u) && tab.DevPosition != 0 && tab.Kind == kTabDecimal) ++decimals;
  }
  return decimals == 1;
}

void TWPRTFText::CollectUnusedTabs() {
  TTabSet defined = 0;
  for (int i = 0; i < kTabPoolSize; ++i)
    if (Header.Tab(i).Position != 0) defined |= TTabSet{1} << i;
  TTabSet used = SparedTabs;
  bool allUsed = (used & defined) == defined;
  ForEachChain([&](TParagraph* first) {
    for (const TParagraph* par = first; par != nullptr && !allUsed; par = par->Next) {
      used |= par->Tabs;
      allUsed = (used & defined) == defined;
    }
  });
  // Undo steps and named formats bring their tabs back later: their entries stay.
  for (const auto& step : UndoSteps_) used |= step->Props.Tabs;
  for (const auto& style : ParStyles_)
    if (style->Props.Mask & ppTabSet) used |= style->Props.Tabs;
  const TTabSet unused = defined & ~used;
  if (allUsed || unused == 0) {
    if (OnNotice) OnNotice(kNoticeNoFreeTab);
    return;
  }
  for (int i = 0; i < kTabPoolSize; ++i)
    if (unused >> i & 1u) Header.Tab(i) = TTabEntry{};
  Header.SortTabs();
}

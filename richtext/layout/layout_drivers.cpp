#include <algorithm>
#include <vector>

#include "base/scoped_value.h"
#include "richtext/layout/wprtf_text_paint.h"

namespace {

// Ends a progress gauge however the wrap ends.
class TGaugeGuard {
 public:
  TGaugeGuard(TWPRTFText& doc, int count) : Doc_(count > TWPRTFTextPaint::kGaugeThreshold ? &doc : nullptr) {
    if (Doc_ != nullptr) Doc_->BeginGauge(count);
  }
  ~TGaugeGuard() {
    if (Doc_ != nullptr) Doc_->EndGauge();
  }
  TGaugeGuard(const TGaugeGuard&) = delete;
  TGaugeGuard& operator=(const TGaugeGuard&) = delete;
  void Step(int k) {
    if (Doc_ != nullptr) Doc_->StepGauge(k);
  }

 private:
  TWPRTFText* Doc_;
};

}  // namespace

TWPRTFTextPaint::TWrapPass TWPRTFTextPaint::WrapPass(bool remeasure, bool floating, int count) {
  TWrapPass pass;
  TScopedValue<bool> suppress(LayoutSuppressed, true);
  TScopedValue<bool> wrapping(Wrapping_, true);
  TGaugeGuard gauge(*this, count);
  for (bool restarted = false;;) {
    bool restart = false;
    int y = 0;
    int k = 0;
    for (TParagraph* par = FirstPar; par != nullptr; par = par->Next) {
      gauge.Step(++k);
      // Lines meet the objects beside them where the running height puts them.
      if (floating && par->FirstLine != nullptr) par->FirstLine->Y = y;
      if ((par->Flags & parNeedsReformat) || pass.Everything) {
        if (remeasure || pass.Everything) MeasureParagraph(par);
        BreakParagraph(par, false);
        par->Flags &= ~parNeedsReformat;
        if (pass.FirstBroken == nullptr) pass.FirstBroken = par;
        pass.LastBroken = par;
      }
      // The running height tells the scroll bar whether it is needed; the layout at the end
      // places the lines.
      if ((WordWrap || floating) && !(par->Flags & parHidden))
        for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
          if (floating) line->Y = y;
          y += line->Height;
        }
      // The first time the text grows past the window the scroll bar appears and narrows it:
      // everything is wrapped once more.
      if (!restarted && WordWrap && VertRangeHook) {
        TextHeight = y;
        TextHeightScreen_ = LayoutToScreen(y);
        const int width = TextWidth();
        if (VertRangeHook() || TextWidth() != width) {
          restart = true;
          break;
        }
      }
    }
    if (!restart) break;
    restarted = true;
    pass.Everything = true;
  }
  return pass;
}

void TWPRTFTextPaint::SetWrapSpan(int left, int right) {
  if (left == WrapLeft_ && right == WrapRight_) return;
  const int width = TextWidth();
  const int shift = PageShiftX();
  WrapLeft_ = left;
  WrapRight_ = right;
  if (Wrapping_) return;
  if (TextWidth() == width) {
    // The same lines stand elsewhere.
    if (PageShiftX() != shift) Invalidate();
    return;
  }
  for (TParagraph* par = FirstPar; par != nullptr; par = par->Next) par->Flags |= parNeedsReformat;
  if (NoCanvas() || Loading) return;
  // Every line is broken before the layout tells the scroll bar the text's whole height: a bar that
  // comes or goes then changes the width once more, and the text only grows taller as the window
  // narrows, so the bar settles. (A wrap pass reports the height as it grows and would hide the bar
  // again at its first paragraph.)
  for (TParagraph* par = FirstPar; par != nullptr; par = par->Next) {
    BreakParagraph(par, false);
    par->Flags &= ~parNeedsReformat;
  }
  LayoutText(nullptr);
  if (PlaceCaretHook) PlaceCaretHook();
  PostChange(ChangeBit::CharAttributes | ChangeBit::Paragraph);
  Invalidate();
}

void TWPRTFTextPaint::WordWrapAll(bool remeasure) {
  if (Wrapping_ || NoCanvas() || Loading) return;
  UpdateHiddenMask();
  int count = 0;
  for (const TParagraph* par = FirstPar; par != nullptr; par = par->Next) ++count;
  const bool floating = HasFlowingObjects();
  const bool wasLocked = LayoutLock;
  TWrapPass pass;
  {
    TScopedValue<bool> lock(LayoutLock, true);
    pass = WrapPass(remeasure, floating, count);
    if (remeasure && floating) {
      // The first pass met objects anchored further down where the last layout had left them: with
      // the text laid out, every paragraph wraps once more around the objects where they stand now.
      LayoutText(nullptr);
      for (TParagraph* par = FirstPar; par != nullptr; par = par->Next) par->Flags |= parNeedsReformat;
      WrapPass(false, floating, count);
    }
  }
  // Only the pages from the first re-broken paragraph on can change, unless the pass moved the lines
  // beside floating objects.
  if (floating || pass.Everything || pass.FirstBroken == nullptr)
    LayoutText(nullptr);
  else
    LayoutChanged(pass.FirstBroken, pass.LastBroken);
  if (!wasLocked) {
    // The cursor's line may have moved out of the window with the new breaks.
    ScrollToCursor();
    if (PlaceCaretHook) PlaceCaretHook();
    PostChange(ChangeBit::CharAttributes | ChangeBit::Paragraph);
    if (!WrapPaintDeferred_) Invalidate();
  }
  CheckEditBoxAfterLayout();
}

void TWPRTFTextPaint::CheckEditBoxAfterLayout() {
  if (!EditBoxActive_) return;
  EditBoxCheckPending_ = true;
  RelayoutAll();
  CheckEditBox();
}

void TWPRTFTextPaint::RelayoutAll() {
  UpdateResolution();
  Header.RecalcDeviceValues();
  TScopedValue<bool> allowed(LayoutSuppressed, false);
  ForEachSpecialText([this](TParagraph* first) { LayoutPageTextChain(first); });
  LayoutText(nullptr);
}

void TWPRTFTextPaint::Reformat(int flag) {
  if (Loading || Canvas_ == nullptr) return;
  if (!NoCanvas()) SelectFont(CurrentAttr);
  if (Cursor.Par == nullptr && FirstPar != nullptr) Cursor = {FirstPar, FirstPar->FirstLine, 0};
  if (!Formatting_ && !NoCanvas()) {
    TScopedValue<bool> formatting(Formatting_, true);
    if (WordWrap && !(PaintMode & PaintModeBit::KeepHorzOffset)) XOffset = 0;
    Header.RecalcDeviceValues();
    LayoutSpecialTexts();
    // The paint below shows the wrapped text; the wrap's own would show the same.
    TScopedValue<bool> deferred(WrapPaintDeferred_, true);
    WordWrapAll(flag != 0);
  }
  CheckEditBoxAfterLayout();
  if (VertRangeHook) VertRangeHook();
  Invalidate();
}

void TWPRTFTextPaint::Remeasure() {
  if (Loading) return;
  if (DeferUpdates) {
    RemeasurePending = true;
    return;
  }
  UpdateHiddenMask();
  RemeasurePending = false;
  ResetObjectMarks();
  LayoutSpecialTexts();
  if (NoCanvas() || LayoutSuppressed || Formatting_) return;
  TScopedValue<bool> formatting(Formatting_, true);
  SelectFont(CurrentAttr);
  Header.RecalcDeviceValues();
  for (TParagraph* par = FirstPar; par != nullptr; par = par->Next) {
    MeasureParagraph(par);
    BreakParagraph(par, false);
  }
  LayoutText(nullptr);
  DropUnusedObjects();
  if (PlaceCaretHook) PlaceCaretHook();
  PostChange(ChangeBit::CharAttributes);
}

void TWPRTFTextPaint::DropUnusedObjects() {
  // Measuring skips hidden text and hidden paragraphs: their placeholders still stand in the text.
  MarkPlaceholdersInText();
  const std::vector<TTextObj*> unused = UnusedObjects();
  const bool selectionGoes = std::ranges::any_of(unused, [this](const TTextObj* record) {
    return record->Selected || record == SelectedObjectRecord ||
           (record->Object != nullptr && record->Object == SelectedObjectComponent);
  });
  // The selection, the object frame and the selected component would otherwise name freed records.
  if (selectionGoes) SelectObject(nullptr);
  CollectUnusedObjects();
}

void TWPRTFTextPaint::Invalidate() {
  if (PaintLock) return;
  PaintWindow();
}

int TWPRTFTextPaint::ReplaceLineText(TParagraph* par, TLine* line, std::string_view text, int oldCount,
                                     int index) {
  if (Formatting_) return 0;
  // Found before the text below moves: an edit that pushes it down takes paragraphs away from
  // objects beside them.
  TParagraph* beside = HasFlowingObjects() ? LastParagraphBesideObjects(par) : nullptr;
  const int result = TWPRTFText::ReplaceLineText(par, line, text, oldCount, index);
  // Measuring may take in the empty paragraph after this one; both are laid out again.
  const bool following = MeasureParagraph(par) == kMeasuredFollowing;
  if (!LayoutSuppressed) {
    BreakParagraph(par, true);
    if (following) BreakParagraph(par->Next, true);
    LayoutChanged(par, following ? par->Next : par);
    if (beside != nullptr) ReflowAroundObjects(par, beside);
  }
  return result;
}

void TWPRTFTextPaint::InvalidateVisible() {
  const int top = YOffset;
  const int bottom = YOffset + WindowHeight();
  for (TParagraph* par = FirstPar; par != nullptr; par = par->Next) {
    const TLine* first = par->FirstLine;
    const TLine* last = LastLine(par);
    if (first == nullptr) continue;
    const int parTop = first->Y - first->SpaceAbove;
    const int parBottom = last->Y + last->Height + last->SpaceBelow;
    if (parTop < bottom && parBottom >= top) par->Flags |= parNeedsReformat;
  }
  Reformat(1);
}

// The control's word iteration: a word-by-word checker walks the text through the control's finder,
// selects the words it stops at and replaces them.
#include "base/scoped_value.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/text_finder.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"

namespace {

// The search text of word mode: the wildcard alone.
constexpr char kWordWildcard = '*';
constexpr std::string_view kAnyWord{"*"};

}  // namespace

TWPTextFinder& TWPCustomRtfEdit::GetFinder() {
  Finder_->Bind(&Document());
  Finder_->Restart();
  WordsFromCaret_ = false;
  return *Finder_;
}

void TWPCustomRtfEdit::RestartWordIteration() {
  WordsFromCaret_ = true;
}

std::string TWPCustomRtfEdit::GetNextWord() {
  TWPTextFinder& finder = *Finder_;
  finder.Bind(&Document());
  if (finder.SearchText.empty()) finder.Restart();
  finder.Wildcard = kWordWildcard;
  finder.EndChar = ' ';
  finder.EndAtWord = true;
  finder.IgnoreHidden = true;
  if (WordsFromCaret_) finder.SetStartPosition(GetCaretPosition());
  WordsFromCaret_ = false;
  // Word mode never hands out an empty word: one search finds the next word or ends the walk.
  return finder.FindNext(kAnyWord) ? finder.FoundText() : std::string();
}

void TWPCustomRtfEdit::SelectFoundWord() {
  const TWPTextFinder& finder = *Finder_;
  if (finder.FoundLength() <= 0) return;
  SetSelection(finder.FoundPosition(), finder.FoundLength());
  TWPRTFTextInput& doc = Document();
  if (doc.HasSelection()) {
    // The start in view first, then the end, so a word that fits the window shows whole.
    const TTextPosition end = doc.SelEnd;
    doc.Cursor = doc.SelAnchor;
    doc.ScrollToCursor();
    doc.Cursor = end;
    doc.CursorX = doc.GetCharX(end.Par, end.Line, end.Pos);
    doc.ScrollToCursor();
  }
  WordsFromCaret_ = true;
}

void TWPCustomRtfEdit::SelectFoundWordAt(int& X, int& Y) {
  TWPRTFTextInput& doc = Document();
  const TPoint client = HandleAllocated() ? ScreenToClient({X, Y}) : TPoint{X, Y};
  X = doc.ScreenToLayout(client.X);
  Y = doc.ScreenToLayout(client.Y);
  SelectFoundWord();
  if (doc.Cursor.Line != nullptr) Y = LineBottomOnScreen(*doc.Cursor.Line);
}

int TWPCustomRtfEdit::GetSelectionScreenBottom() {
  TWPRTFTextInput& doc = Document();
  if (doc.HasSelection() && doc.SelEnd.Line != nullptr) return LineBottomOnScreen(*doc.SelEnd.Line);
  return HandleAllocated() ? ClientToScreen({0, 0}).Y : 0;
}

int TWPCustomRtfEdit::LineBottomOnScreen(const TLine& line) {
  TWPRTFTextInput& doc = Document();
  const int y = doc.LayoutToScreen(doc.PrintOffsetY + line.Y + line.Height - doc.YOffset);
  return HandleAllocated() ? ClientToScreen({0, y}).Y : y;
}

void TWPCustomRtfEdit::ReplaceFoundWord(const std::string& S) {
  TWPTextFinder& finder = *Finder_;
  finder.Bind(&Document());
  RunEdit([&] {
    if (finder.FoundLength() <= 0 || finder.FoundText() == S) return false;
    TWPRTFTextInput& doc = Document();
    const TScopedValue programmatic(doc.ProgrammaticInsertion, true);
    // A selected word is replaced, not kept selected around what replaced it.
    if (doc.HasSelection()) doc.SetSelectionPoint();
    doc.NewUndoGroup();
    if (!finder.ReplaceFound(S)) return false;
    // The walk goes on after the replacement, not from the caret a selected word left.
    WordsFromCaret_ = false;
    Reformat();
    return true;
  });
}

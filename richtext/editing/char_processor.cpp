#include <algorithm>
#include <utility>

#include "base/scoped_value.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/layout/paint_mode.h"
#include "richtext/model/word_delimiters.h"

namespace {
// Keys that edit otherwise than by inserting themselves; they wrap what they change on their own,
// not what typing before them left unwrapped.
bool IsEditingKey(char ch) {
  return ch == TWPRTFTextInput::kBackspace || ch == TWPRTFTextInput::kDelete ||
         ch == TWPRTFTextInput::kFormFeed || ch == TWPRTFTextInput::kEnter;
}
}  // namespace

void TWPRTFTextInput::FireSaveForUndo(bool always) {
  if (!SaveForUNDO) return;
  if (always || HasSelection() || Cursor.Par != LastUndoEventPar_) {
    SaveForUNDO(EditorControl);
    LastUndoEventPar_ = Cursor.Par;
  }
}

void TWPRTFTextInput::ForgetChecksAroundCursor() {
  TLine* line = Cursor.Line;
  if (line == nullptr || !line->Attrs) return;
  const int first = std::max(0, Cursor.Pos - 1);
  for (int i = first; i < std::min<int>(first + 2, line->Length); ++i) line->Attrs[i].Style &= ~afsWasChecked;
}

// A cursor past its line's end that has a next line stands at that line's start.
void TWPRTFTextInput::NormalizeCursor() {
  TTextPosition& c = Cursor;
  if (c.Line == nullptr) return;
  while (c.Pos > c.Line->Length && c.Line->Next != nullptr) {
    c.Pos -= c.Line->Length;
    c.Line = c.Line->Next;
  }
  c.Pos = std::clamp(c.Pos, 0, static_cast<int>(c.Line->Length));
  if (c.Pos == c.Line->Length && c.Line->Next != nullptr && c.Pos > 0) c = {c.Par, c.Line->Next, 0};
}

void TWPRTFTextInput::Rewrap(TParagraph* par) {
  MeasureParagraph(par);
  BreakParagraph(par, true);
  NormalizeCursor();
}

TWPRTFTextInput::TRepaintScope TWPRTFTextInput::ProcessChars(std::string_view text) {
  TScopedValue input(Input_, true);
  Run_ = {};
  if (text.empty() || text.front() != kObjectChar) ShowObjectFrame(nullptr);
  if (!ObjectInsertion) CurrentAttr.Style &= ~(afsIsInsertpoint | afsIsObject);
  ForgetChecksAroundCursor();
  if (Cursor.Par != nullptr && Cursor.Line != nullptr) {
    bool pageStart = false;
    if (PageLayoutBits != 0)
      for (const TLine* line = Cursor.Par->FirstLine; line != nullptr; line = line->Next)
        pageStart = pageStart || (line->Flags & lfPageStart);
    try {
      ProcessEach(text);
      if (FullRepaint) UpdateNumbering();
      if (Run_.FormFeed) {
        LayoutText(nullptr);
        ScrollToCursor();
        if (VertRangeHook) VertRangeHook();
        Run_.Scope = rsWindow;
      } else if (pageStart) {
        LayoutText(Cursor.Par);
        Run_.Scope = std::max(Run_.Scope, rsChangedLines);
      }
    } catch (...) {
      // The edit stops where it stood: the cursor is brought back inside its line, the window shows
      // what was done, and the caller hears of the failure.
      NormalizeCursor();
      Invalidate();
      throw;
    }
  }
  if (Cursor.Line != nullptr) Cursor.Line->Flags |= lfChanged;
  JustTyped = true;
  return Run_.Scope;
}

void TWPRTFTextInput::ProcessEach(std::string_view text) {
  for (std::size_t i = 0; i < text.size() && text[i] != 0 && !Run_.Stop; ++i) {
    const char ch = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : 0;
    if (!CanTypeChar(ch)) continue;
    if (IsEditingKey(ch)) WrapTyped();
    switch (ch) {
      case kBackspace:
        Backspace();
        break;
      case kDelete:
        DeleteKey();
        break;
      case kFormFeed:
        FormFeed();
        break;
      case kEnter:
        Enter(false);
        break;
      default:
        // A run of typed characters is wrapped once, after its last one.
        TypeChar(ch, next != 0 && !IsEditingKey(next));
        break;
    }
  }
  // The run's last character may have been refused, after others that were typed.
  WrapTyped();
}

void TWPRTFTextInput::TypeChar(char ch, bool more) {
  FireSaveForUndo(false);
  // Typing replaces the selection only with a character that will be inserted: a hidden typing
  // attribute keeps both.
  const bool willInsert = ProgrammaticInsertion || ObjectInsertion || !(CurrentAttr.Style & afsHidden);
  if (!willInsert) return;
  if (DeleteSelection()) Run_.Changed = true;
  TParagraph* par = Cursor.Par;
  SaveUndo(par, kUndoText, kReportTyping);
  Cursor.Pos = std::clamp(Cursor.Pos, 0, static_cast<int>(Cursor.Line->Length));
  const int height = ParagraphHeight(*par);
  FullRepaint = Cursor.Pos == 0 && Cursor.Line->Length == 0 && IsNumbered(*par);
  par->Flags |= parNeedsReformat;
  // A refused character (protected text, a full table cell) leaves the cursor where it was.
  if (!InsertChar(par, Cursor.Line, ch, Cursor.Pos)) return;
  ++Cursor.Pos;
  // A letter continues the word being typed, which the word check leaves alone until it ends; a
  // delimiter ends it.
  WordInProgress = !WordDelimiters[static_cast<unsigned char>(ch)];
  NormalizeCursor();
  if (Run_.Unwrapped == nullptr) {
    Run_.Unwrapped = par;
    Run_.HeightBefore = height;
  }
  Run_.LineBreakTyped = Run_.LineBreakTyped || ch == kLineBreak;
  if (!more) WrapTyped();
}

void TWPRTFTextInput::WrapTyped() {
  TParagraph* par = std::exchange(Run_.Unwrapped, nullptr);
  if (par == nullptr) return;
  const bool lineBreak = std::exchange(Run_.LineBreakTyped, false);
  const int xOffset = XOffset;
  Rewrap(par);
  CalcLineHeight(Cursor.Par, Cursor.Line);
  if (ParagraphHeight(*par) != Run_.HeightBefore || lineBreak) {
    LayoutText(par);
    Run_.Changed = true;
  }
  if (Run_.Changed) Run_.Scope = rsWindow;
  Cursor.Line->Flags |= lfChanged;
  if (Run_.Scope == rsNothing) Run_.Scope = rsChangedLines;
  if (XOffset != xOffset) Run_.Scope = rsWindow;
}

#include "bench/richtext_editing/editing_scenarios.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/support/bench_document.h"
#include "bench/support/bench_timing.h"
#include "richtext/editing/wprtf_text_input.h"

namespace {

constexpr int kWarmUp = 5;
constexpr int kLongParagraphs = 100;  // the long paragraph holds the text of this many ordinary ones
constexpr int kTypedOffset = 5;       // where characters are typed, from the paragraph's start
constexpr int kMaxWrapSearch = 200;   // characters typed at most to find where a line wraps
constexpr const char* kUndoGroup = "undoable";
constexpr int kPagesBeforeEnd = 5;  // where Page Down is pressed
constexpr int kDragPage = 400;
constexpr int kEarlyDragPage = 2;
// The mouse moves between these window rows, clear of the lower part where the view would scroll.
constexpr int kDragTop = 40;
constexpr int kDragBottom = 420;
constexpr int kDragStep = 7;  // pixels between two mouse reports
constexpr int kDragLeft = 60;
constexpr int kDragWidth = 500;
// A move at page 400 that walks from the document's start costs far more than one at page 2.
constexpr double kDragRatioLimit = 2.0;

const std::string_view kChar = "x";
const std::string_view kBackspaceKey{&TWPRTFTextInput::kBackspace, 1};
const std::string_view kEnterKey{&TWPRTFTextInput::kEnter, 1};

TAttr BoldAttr() {
  TAttr attr;
  attr.Style = afsBold;
  return attr;
}

// The text position `offset` characters into the paragraph.
TTextPosition InParagraph(TParagraph* par, int offset) {
  TLine* line = par->FirstLine;
  while (line->Next != nullptr && offset >= line->Length) {
    offset -= line->Length;
    line = line->Next;
  }
  return {par, line, std::min(offset, static_cast<int>(line->Length))};
}

TLine* LastLineOf(TParagraph* par) {
  TLine* line = par->FirstLine;
  while (line->Next != nullptr) line = line->Next;
  return line;
}

int LineCount(const TParagraph* par) {
  int lines = 0;
  for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) ++lines;
  return lines;
}

// One row of the table: the times of one operation and its target, when it has one.
struct TRow {
  std::string Operation;
  std::string Where;
  std::vector<double> Times;
  std::string Target;  // empty: the row is a figure only
  bool Met = true;
};

}  // namespace

struct TEditingScenarios::TImpl {
  TBenchWindow Window;
  TWPRTFTextInput Doc;
  int ShortIndex = 0;  // paragraph numbers: edits replace paragraph records, numbers stay
  int LongIndex = 0;
  std::function<void()> Settle;
  std::function<void()> Forget;
  std::vector<TRow> Rows;

  TParagraph* Short() { return Doc.ParagraphByIndex(ShortIndex); }
  TParagraph* Long() { return Doc.ParagraphByIndex(LongIndex); }

  // Times `step` `samples` times after kWarmUp untimed runs; `prepare` runs untimed before each.
  std::vector<double> Time(int samples, const std::function<void()>& prepare,
                           const std::function<void()>& step) {
    std::vector<double> times;
    for (int n = 0; n < kWarmUp + samples; ++n) {
      prepare();
      const auto start = std::chrono::steady_clock::now();
      step();
      Settle();
      const auto end = std::chrono::steady_clock::now();
      Forget();
      if (n >= kWarmUp) times.push_back(Milliseconds(end - start));
    }
    return times;
  }

  // The cursor at `p`, no selection, the view left where it is.
  void PlaceCursor(const TTextPosition& p) {
    if (Doc.HasSelection() || Doc.SelAnchor.Par != nullptr)
      Doc.SetSelectionPoint(nullptr, nullptr, false, false, 0);
    Doc.Cursor = p;
    Doc.CursorX = Doc.GetCharX(p.Par, p.Line, p.Pos);
  }
  // The cursor at `p` with its line a third down the window, painted (untimed).
  void ShowCursorAt(const TTextPosition& p) {
    PlaceCursor(p);
    Doc.YOffset = std::max(0, p.Line->Y - Doc.HeightTW() / 3);
    Doc.PaintWindow();
    Settle();
    Forget();
  }

  void AddFigure(std::string operation, std::string where, std::vector<double> times) {
    Rows.push_back({std::move(operation), std::move(where), std::move(times), "", true});
  }

  // The frame is the target of keys in the ordinary paragraph; in the long one the keys show how
  // their cost grows with the paragraph, which no fixed time bounds.
  void AddKeyRow(const std::string& operation, const std::string& where, std::vector<double> times) {
    if (!KeysHaveTarget) {
      AddFigure(operation, where, std::move(times));
      return;
    }
    TRow row{operation, where, std::move(times), "p99 < 16 ms", true};
    row.Met = BenchPercentile(row.Times, 99) < kFrameMilliseconds;
    Rows.push_back(std::move(row));
  }
  bool KeysHaveTarget = true;

  void TimeKeys(int samples, bool longParagraph) {
    const int index = longParagraph ? LongIndex : ShortIndex;
    KeysHaveTarget = !longParagraph;
    const std::string where = longParagraph ? "long" : "short";
    ShowCursorAt(InParagraph(Doc.ParagraphByIndex(index), kTypedOffset));
    // A character, taken out again untimed.
    AddKeyRow("character", where,
              Time(
                  samples, [&] { PlaceCursor(InParagraph(Doc.ParagraphByIndex(index), kTypedOffset)); },
                  [&] { Doc.InputText(kChar); }));
    Doc.InputText(kBackspaceKey);
    TimeWrappingCharacter(samples, index, where);
    TimeEnterAndJoin(samples, index, where);
  }

  // Finds the place in the paragraph's first line where one more character moves the line's last
  // word down, then times that character (taken out again untimed).
  void TimeWrappingCharacter(int samples, int index, const std::string& where) {
    TParagraph* par = Doc.ParagraphByIndex(index);
    const int firstLength = par->FirstLine->Length;
    int offset = std::max(0, firstLength - 2);
    PlaceCursor(InParagraph(par, offset));
    for (int n = 0; n < kMaxWrapSearch; ++n) {
      const int before = Doc.ParagraphByIndex(index)->FirstLine->Length;
      Doc.InputText(kChar);
      Forget();
      if (Doc.ParagraphByIndex(index)->FirstLine->Length != before + 1) break;
      ++offset;
    }
    // The last character made the line wrap: without it the line is full.
    Doc.InputText(kBackspaceKey);
    Forget();
    const int fullLength = Doc.ParagraphByIndex(index)->FirstLine->Length;
    std::vector<double> times = Time(
        samples,
        [&] {
          if (Doc.ParagraphByIndex(index)->FirstLine->Length != fullLength) {
            Doc.InputText(kBackspaceKey);
            Forget();
          }
          PlaceCursor(InParagraph(Doc.ParagraphByIndex(index), offset));
        },
        [&] { Doc.InputText(kChar); });
    const bool wraps = Doc.ParagraphByIndex(index)->FirstLine->Length != fullLength + 1;
    Doc.InputText(kBackspaceKey);
    Forget();
    AddKeyRow(wraps ? "wrapping character" : "wrapping character (did not wrap!)", where, std::move(times));
  }

  // Enter in the middle of the paragraph, then the Backspace that joins the two halves again.
  void TimeEnterAndJoin(int samples, int index, const std::string& where) {
    std::vector<double> enter;
    std::vector<double> join;
    bool joined = true;
    for (int n = 0; n < kWarmUp + samples; ++n) {
      TParagraph* par = Doc.ParagraphByIndex(index);
      PlaceCursor(InParagraph(par, ParagraphLength(par) / 2));
      const auto start = std::chrono::steady_clock::now();
      Doc.InputText(kEnterKey);
      Settle();
      const auto entered = std::chrono::steady_clock::now();
      Forget();
      joined = joined && Doc.Cursor.Pos == 0 && Doc.Cursor.Line == Doc.Cursor.Par->FirstLine;
      const auto joinStart = std::chrono::steady_clock::now();
      Doc.InputText(kBackspaceKey);
      Settle();
      const auto joinEnd = std::chrono::steady_clock::now();
      Forget();
      if (n >= kWarmUp) {
        enter.push_back(Milliseconds(entered - start));
        join.push_back(Milliseconds(joinEnd - joinStart));
      }
    }
    AddKeyRow("Enter", where, std::move(enter));
    AddKeyRow(joined ? "joining Backspace" : "joining Backspace (did not join!)", where, std::move(join));
  }

  // Undo of a word typed as one group.
  void TimeUndo(int samples, bool longParagraph) {
    const int index = longParagraph ? LongIndex : ShortIndex;
    ShowCursorAt(InParagraph(Doc.ParagraphByIndex(index), kTypedOffset));
    AddFigure("Undo of a typed word", longParagraph ? "long" : "short",
              Time(
                  samples,
                  [&] {
                    PlaceCursor(InParagraph(Doc.ParagraphByIndex(index), kTypedOffset));
                    Doc.NewUndoGroup();
                    for (const char c : std::string_view(kUndoGroup)) Doc.InputText(std::string_view(&c, 1));
                    Forget();
                  },
                  [&] { Doc.Undo(); }));
  }

  // The first line of the first paragraph on `page`.
  TTextPosition StartOfPage(int page) {
    for (TParagraph* par = Doc.FirstPar; par != nullptr; par = par->Next)
      if (par->FirstLine->PageNumber >= page) return {par, par->FirstLine, 0};
    return {Doc.FirstPar, Doc.FirstPar->FirstLine, 0};
  }

  // Page Down near the end; it moves the cursor with the view, or only the view.
  void TimePageDown(int samples, bool movesCursor) {
    const TTextPosition from = StartOfPage(Doc.PageCount - kPagesBeforeEnd);
    if (movesCursor)
      Doc.EditOptions |= wpMoveCPOnPageUpDown;
    else
      Doc.EditOptions &= ~static_cast<TWPEditOptions>(wpMoveCPOnPageUpDown);
    const int top = from.Line->Y;
    AddFigure(movesCursor ? "Page Down, the cursor moves" : "Page Down, the view moves",
              "page " + std::to_string(from.Line->PageNumber),
              Time(
                  samples,
                  [&] {
                    PlaceCursor(from);
                    Doc.YOffset = top;
                  },
                  [&] { Doc.MoveCursor(TWPRTFTextInput::mcPageDown, false); }));
  }

  // The mouse pressed at the top of a page and dragged down and up the window, selecting.
  std::vector<double> TimeDrag(int samples, int page) {
    const TTextPosition start = StartOfPage(page);
    ShowCursorAt(start);
    Doc.YOffset = start.Line->Y;
    Doc.PaintWindow();
    Forget();
    Doc.SetCursorToPoint(kDragLeft, kDragTop, false, false);
    int y = kDragTop;
    int dy = kDragStep;
    int move = 0;
    std::vector<double> times = Time(
        samples,
        [&] {
          if (y + dy > kDragBottom || y + dy < kDragTop) dy = -dy;
          y += dy;
          ++move;
        },
        [&] { Doc.SetCursorToPoint(kDragLeft + (move * 37) % kDragWidth, y, true, true); });
    PlaceCursor(start);
    return times;
  }

  void TimeDrags(int samples) {
    std::vector<double> early = TimeDrag(samples, kEarlyDragPage);
    std::vector<double> late = TimeDrag(samples, kDragPage);
    const double limit = kDragRatioLimit * BenchPercentile(early, 50);
    TRow row{"mouse move selecting", "page " + std::to_string(kDragPage), std::move(late),
             "p50 < 2x page 2's", true};
    row.Met = BenchPercentile(row.Times, 50) < limit;
    AddFigure("mouse move selecting", "page " + std::to_string(kEarlyDragPage), std::move(early));
    Rows.push_back(std::move(row));
  }

  // Bold set and taken away in turns, for the typing attribute alone or for a selection of the
  // ordinary paragraph and the two after it.
  void TimeBold(int samples, bool selection) {
    TParagraph* first = Short();
    ShowCursorAt(InParagraph(first, kTypedOffset));
    if (selection) {
      TParagraph* last = first->Next->Next;
      TLine* lastLine = LastLineOf(last);
      Doc.SetSelectionPoint(first, first->FirstLine, false, false, 0);
      Doc.SetSelectionPoint(last, lastLine, false, true, lastLine->Length);
      Doc.Cursor = Doc.SelEnd;
    }
    bool on = false;
    const TAttr bold = BoldAttr();
    AddFigure("Bold", selection ? "3 paragraphs selected" : "no selection",
              Time(
                  samples, [&] { on = !on; },
                  [&] {
                    Doc.SetCurrentAttr(bold,
                                       on ? TWPRTFTextInput::acAddStyles : TWPRTFTextInput::acRemoveStyles);
                  }));
    PlaceCursor(InParagraph(first, kTypedOffset));
  }

  bool Print(int samples) {
    std::printf("%d samples each (after %d untimed)\n", samples, kWarmUp);
    std::printf("%-36s %-22s %9s %9s %9s  %-18s %s\n", "operation", "where", "p50 ms", "p99 ms", "max ms",
                "target", "result");
    bool allMet = true;
    for (TRow& row : Rows) {
      const double p50 = BenchPercentile(row.Times, 50);
      const double p99 = BenchPercentile(row.Times, 99);
      std::printf("%-36s %-22s %9.3f %9.3f %9.3f  %-18s %s\n", row.Operation.c_str(), row.Where.c_str(), p50,
                  p99, row.Times.empty() ? 0.0 : row.Times.back(),
                  row.Target.empty() ? "-" : row.Target.c_str(),
                  row.Target.empty() ? "" : (row.Met ? "PASS" : "FAIL"));
      allMet = allMet && row.Met;
    }
    return allMet;
  }
};

TEditingScenarios::TEditingScenarios(TCustomCanvas& canvas, const std::string& prose,
                                     const std::function<std::string(int)>& fontName,
                                     std::function<void()> settle, std::function<void()> forget)
    : Impl_(std::make_unique<TImpl>()) {
  TImpl& d = *Impl_;
  d.Settle = std::move(settle);
  d.Forget = std::move(forget);
  TWPRTFTextInput& doc = d.Doc;
  doc.Host = &d.Window;
  doc.SetCanvas(&canvas);
  doc.SetWidth(TBenchDocument::kWindowWidth);
  doc.SetHeight(TBenchDocument::kWindowHeight);
  doc.EditOptions |= wpActivateUndo;
  TParagraph* ordinary = BuildBenchDocument(doc, prose, fontName);
  d.ShortIndex = TBenchDocument::kParagraphs / 2 + 1;
  d.LongIndex = d.ShortIndex + 2;
  // The long paragraph: the text of kLongParagraphs ordinary paragraphs in one.
  TParagraph* longPar = ordinary->Next->Next;
  const std::string text = prose.substr(0, std::min(prose.size(), std::size_t{100} * kLongParagraphs));
  const TAttr look = longPar->FirstLine->Attrs[0];
  doc.InsertTextInParagraph(longPar, ParagraphLength(longPar), &look, text);
  doc.FormatAll();
  d.Forget();
}

TEditingScenarios::~TEditingScenarios() = default;

bool TEditingScenarios::Run(int samples) {
  TImpl& d = *Impl_;
  d.Rows.clear();
  std::printf("the document: %d pages, %d paragraphs; keys go into one of %d lines and one of %d\n",
              d.Doc.PageCount, TBenchDocument::kParagraphs, LineCount(d.Short()), LineCount(d.Long()));
  d.TimeKeys(samples, false);
  d.TimeKeys(samples, true);
  d.TimeUndo(samples, false);
  d.TimeUndo(samples, true);
  d.TimePageDown(samples, false);
  d.TimePageDown(samples, true);
  d.TimeDrags(samples);
  d.TimeBold(samples, false);
  d.TimeBold(samples, true);
  return d.Print(samples);
}

// The editor window control on the 500-page document (bench/support/bench_document.h) saved as RTF,
// under Wine on real fonts: every figure is the time until the control's own WM_PAINT has ended.
//   - open: a fresh control on a shown form reads the file and shows page 1;
//   - keystrokes in the middle of the text: a character, Enter and Backspace, each a real key-down
//     and key-up posted to the focused window and run through the message loop;
//   - from page 400: Page Down, and the thumb dragged a page at a time through the system's own
//     tracking of the bar (the button pressed on the thumb, then mouse moves), timed from each move;
//   - checking while typing with the shipped American.adm: the whole text marked once when live
//     spelling starts, and the keystrokes again with live spelling on;
//   - the dialog check of the whole text (CheckEditor) with every doubtful word answered Ignore,
//     against the engine's own check loop over the same text as a string.
// Prints each figure beside its target, and for the keys and scroll steps the calls to the window
// system they made (scroll bars set, invalidations, contents scrolled) per step. Not a test: run by
// hand.
//
//   editor_timing [samples] [corpus file]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/win/windows_api.h"
#include "bench/support/bench_document.h"
#include "bench/support/bench_timing.h"
#include "bench/support/win/bench_rtf_file.h"
#include "bench/support/win/wine_timing.h"
#include "common/win/app_dir.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/engine_bridge/win/wp_kit_verba_spell.h"
#include "richtext/formats/format_classes.h"
#include "tests/support/win/system_call_counter.h"
#include "win/application.h"
#include "win/canvas.h"
#include "win/form.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr int kDefaultSamples = 200;
constexpr int kWarmUp = 5;
constexpr int kOpenSamples = 3;
constexpr double kOpenTargetMilliseconds = 1500;
constexpr int kStartPage = 400;
// The dialog check through the editor may take this many times the engine's own loop over a string.
constexpr double kCheckEditorRatio = 2.0;
// More rounds than any keystroke needs: a step that never paints still ends.
constexpr int kMaxPumpRounds = 50;

// A move the bar answers without a step (the thumb stayed in place) would leave the tracking loop
// waiting for input: this timer moves on then.
constexpr UINT_PTR kStallTimer = 0x5CB1;
constexpr UINT kStallMilliseconds = 500;

struct TThumbDriver;

// The control, noting when each of its WM_PAINT messages has been handled and telling a thumb
// drag's driver when each step has been shown.
class TTimedEdit : public TWPCustomRtfEdit {
 public:
  using TWPCustomRtfEdit::TWPCustomRtfEdit;
  int Paints = 0;
  TClock::time_point LastPaintEnd;
  int ThumbTracks = 0;
  TThumbDriver* Driver = nullptr;

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  int MovesAtLastTick_ = -1;
  bool StepPending_ = false;
};

// A shown form filled by one control of the benchmark window's size, as a program places it.
struct TEditorWindow {
  TEditorWindow() : Edit(new TTimedEdit(&Form)) {
    Form.SetBounds(0, 0, TBenchDocument::kWindowWidth + 16, TBenchDocument::kWindowHeight + 40);
    Edit->SetParent(&Form);
    Edit->SetBorderStyle(bsNoBorder);
    Edit->SetScrollBars(ssVertical);
    Edit->SetBounds(0, 0, TBenchDocument::kWindowWidth, TBenchDocument::kWindowHeight);
    Form.Show();
    Application.ProcessMessages();
  }
  TForm Form{nullptr};
  TTimedEdit* Edit;
};

// Handles messages until none waits: the posted keys, what they post in turn and the paint they
// cause (Windows sends WM_PAINT once the queue is otherwise empty). Answers the time from `start`
// to the end of the last paint, or to the end of the messages when nothing painted.
double UntilPainted(TTimedEdit& edit, TClock::time_point start) {
  const int paintsBefore = edit.Paints;
  MSG message;
  for (int round = 0; round < kMaxPumpRounds; ++round) {
    Application.ProcessMessages();
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) break;
  }
  const TClock::time_point end = edit.Paints > paintsBefore ? edit.LastPaintEnd : TClock::now();
  return Milliseconds(end - start);
}

double PressKey(TTimedEdit& edit, WORD key) {
  const UINT scan = MapVirtualKeyA(key, 0);
  const LPARAM flags = 1 | (static_cast<LPARAM>(scan) << 16);
  const TClock::time_point start = TClock::now();
  PostMessageA(edit.Handle(), WM_KEYDOWN, key, flags);
  PostMessageA(edit.Handle(), WM_KEYUP, key, flags | (1U << 30) | (1U << 31));
  return UntilPainted(edit, start);
}

// A fresh control on a shown form reads the file and paints page 1, a few times over.
bool TimeOpening(const std::string& path) {
  std::vector<double> times;
  int pages = 0;
  for (int n = 0; n < kOpenSamples; ++n) {
    TEditorWindow window;
    TTimedEdit& edit = *window.Edit;
    const TClock::time_point start = TClock::now();
    edit.LoadFromFile(path);
    times.push_back(UntilPainted(edit, start));
    pages = edit.GetPageCount();
  }
  std::printf("  the document: %d pages\n", pages);
  PrintBenchFigure("open the RTF file and paint page 1", times, kOpenTargetMilliseconds, "");
  return BenchPercentile(times, 99) < kOpenTargetMilliseconds;
}

// Keystrokes in the middle paragraph; the text is left as it was found.
bool TimeKeystrokes(TTimedEdit& edit, int samples, TSystemCallCounter& calls) {
  TWPRTFTextInput& doc = edit.Document();
  TParagraph* middle = doc.ParagraphByIndex(TBenchDocument::kParagraphs / 2 + 1);
  // Placed as a click places it: the typing attribute becomes the paragraph's own, whatever the
  // caret's place before (another size of the text would make each key change the line's height).
  edit.TextAccess().PlaceCursor({middle, middle->FirstLine, middle->FirstLine->Length / 2});
  edit.ShowCursor();
  UntilPainted(edit, TClock::now());
  const int paintsBefore = edit.Paints;
  std::vector<double> character;
  std::vector<double> backspace;
  std::vector<double> enter;
  for (int n = 0; n < kWarmUp + samples; ++n) {
    if (n == kWarmUp) calls.Reset();
    const double typed = PressKey(edit, 'X');
    const double erased = PressKey(edit, VK_BACK);
    const double opened = PressKey(edit, VK_RETURN);
    PressKey(edit, VK_BACK);  // joins the paragraphs again
    if (n < kWarmUp) continue;
    character.push_back(typed);
    backspace.push_back(erased);
    enter.push_back(opened);
  }
  std::printf("  %d keystrokes typed, %d WM_PAINT messages (keys paint as they are handled)\n",
              4 * (kWarmUp + samples), edit.Paints - paintsBefore);
  PrintBenchFigure("a character typed mid-document", character, kFrameMilliseconds, "");
  PrintBenchFigure("Enter mid-document (every later page moves)", enter, kFrameMilliseconds, "");
  PrintBenchFigure("Backspace mid-document", backspace, kFrameMilliseconds, "");
  calls.Print(4 * samples, "a key");
  return BenchPercentile(character, 99) < kFrameMilliseconds &&
         BenchPercentile(enter, 99) < kFrameMilliseconds &&
         BenchPercentile(backspace, 99) < kFrameMilliseconds;
}

// Page Down from page 400, one press a sample; starts again at page 400 once the text ends.
bool TimePageDown(TTimedEdit& edit, int samples, TSystemCallCounter& calls) {
  std::vector<double> times;
  TSystemCallCounter::TCounts counted{};
  for (int n = 0; n < kWarmUp + samples; ++n) {
    if (n % 50 == 0) {
      edit.GoToPage(kStartPage - 1);
      UntilPainted(edit, TClock::now());
    }
    calls.Reset();
    const double time = PressKey(edit, VK_NEXT);
    if (n < kWarmUp) continue;
    times.push_back(time);
    calls.AddTo(counted);
  }
  PrintBenchFigure("Page Down from page 400", times, kFrameMilliseconds, " a page");
  TSystemCallCounter::Print(counted, samples, "a page");
  return BenchPercentile(times, 99) < kFrameMilliseconds;
}

// The two parts of a step that shows a new part of the text: the whole window painted again, and
// the system drawing the vertical scroll bar with its thumb moved.
void TimeScrollingParts(TTimedEdit& edit, int samples) {
  std::vector<double> paints;
  std::vector<double> bars;
  HWND handle = edit.Handle();
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_POS;
  GetScrollInfo(handle, SB_VERT, &info);
  const int position = info.nPos;
  for (int n = 0; n < kWarmUp + samples; ++n) {
    TClock::time_point start = TClock::now();
    InvalidateRect(handle, nullptr, FALSE);
    const double paint = UntilPainted(edit, start);
    start = TClock::now();
    info.nPos = position + 1 - n % 2;
    SetScrollInfo(handle, SB_VERT, &info, TRUE);
    GdiFlush();
    const double bar = Milliseconds(TClock::now() - start);
    if (n < kWarmUp) continue;
    paints.push_back(paint);
    bars.push_back(bar);
  }
  std::printf("  their parts:\n");
  PrintBenchFigure("  the whole window painted again", paints, kFrameMilliseconds, "");
  PrintBenchFigure("  the scroll bar drawn with its thumb moved (by the system)", bars, kFrameMilliseconds,
                   "");
}

// Drives a real thumb drag through the system's own tracking loop, which runs inside the control's
// handling of the button press and takes posted mouse moves: each move is posted once the step
// before it has been shown, and timed from its post until then.
struct TThumbDriver {
  HWND Window = nullptr;
  POINT Grip{};  // the thumb's middle, in the control's client coordinates
  int Moves = 0;
  int Total = 0;
  int Stalls = 0;
  bool Done = false;
  TClock::time_point Posted;
  std::vector<double> Times;

  // Down a pixel (about a page of the text) a move, back up after 50.
  LPARAM Point() const {
    const int cycle = Moves % 100;
    return MAKELPARAM(Grip.x, Grip.y + (cycle < 50 ? cycle : 100 - cycle));
  }
  void StepShown(bool shown) {
    if (Done) return;
    if (shown && Moves > kWarmUp) Times.push_back(Milliseconds(TClock::now() - Posted));
    if (!shown) ++Stalls;
    if (Moves == Total) {
      Done = true;
      PostMessageA(Window, WM_LBUTTONUP, 0, Point());
      return;
    }
    ++Moves;
    Posted = TClock::now();
    PostMessageA(Window, WM_MOUSEMOVE, MK_LBUTTON, Point());
  }
};

LRESULT TTimedEdit::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kStallTimer) {
    if (Driver != nullptr && Driver->Moves == MovesAtLastTick_) Driver->StepShown(false);
    if (Driver != nullptr) MovesAtLastTick_ = Driver->Moves;
    return 0;
  }
  const LRESULT result = TWPCustomRtfEdit::WndProc(message, wParam, lParam);
  if (message == WM_PAINT) {
    GdiFlush();
    ++Paints;
    LastPaintEnd = TClock::now();
    if (std::exchange(StepPending_, false) && Driver != nullptr) Driver->StepShown(true);
  } else if (message == WM_VSCROLL && LOWORD(wParam) == SB_THUMBTRACK) {
    ++ThumbTracks;
    // A step that left part of the window to paint is shown once that paint has ended.
    if (Driver != nullptr && GetUpdateRect(Handle(), nullptr, FALSE) == FALSE) {
      GdiFlush();
      Driver->StepShown(true);
    } else {
      StepPending_ = Driver != nullptr;
    }
  }
  return result;
}

// The thumb dragged from page 400 a pixel, about a page of the text, at a time.
bool TimeThumbDrag(TTimedEdit& edit, int samples, TSystemCallCounter& calls) {
  edit.GoToPage(kStartPage - 1);
  UntilPainted(edit, TClock::now());
  HWND handle = edit.Handle();
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof(bar);
  GetScrollBarInfo(handle, OBJID_VSCROLL, &bar);
  const POINT grip{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2,
                   bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2};
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(handle, SB_VERT, &info);
  const int units = info.nMax - info.nMin;
  TThumbDriver driver;
  driver.Window = handle;
  driver.Grip = grip;
  ScreenToClient(handle, &driver.Grip);
  driver.Total = kWarmUp + samples;
  const int tracksBefore = edit.ThumbTracks;
  edit.Driver = &driver;
  calls.Reset();
  SetTimer(handle, kStallTimer, kStallMilliseconds, nullptr);
  PostMessageA(handle, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(grip.x, grip.y));
  driver.StepShown(false);
  driver.Stalls = 0;
  UntilPainted(edit, TClock::now());
  KillTimer(handle, kStallTimer);
  edit.Driver = nullptr;
  std::printf("  thumb: %d moves, %d steps, %d moves without one; the bar has %d units, a page %d\n",
              driver.Moves, edit.ThumbTracks - tracksBefore, driver.Stalls, units,
              units / std::max(1, edit.GetPageCount()));
  if (driver.Times.empty()) {
    std::printf("  thumb dragged from page 400: no step was timed (MISSED)\n");
    return false;
  }
  PrintBenchFigure("thumb dragged a pixel (about a page) from page 400", driver.Times, kFrameMilliseconds,
                   " a page");
  calls.Print(driver.Moves, "a move");
  return BenchPercentile(driver.Times, 99) < kFrameMilliseconds;
}

// The spelling component of the programs with the shipped dictionary beside the program, keeping
// nothing on disk and answering every doubtful word with Ignore, without a dialog.
class TBenchSpeller : public TWPKitVerbaSpell {
 public:
  TBenchSpeller() {
    SetConfigStorage(TConfigStorage::csNone);
    TStringList folders;
    folders.Add(AppDir());
    SetConfigDictionaryDir(folders);
    TStringList main;
    main.Add("American.adm");
    SetConfigDefaultMain(main);
    UIType = TSpellUI::suiSilent;
    EndMessage = TSpellEndMessage::emNever;
    OnPromptWord = [this](TObject*, const std::string&, bool) {
      ++Stops;
      Ignore();
    };
  }
  std::int64_t Stops = 0;
};

std::int64_t MisspelledChars(TWPRTFTextInput& doc) {
  std::int64_t count = 0;
  for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; line->Attrs && i < line->Length; ++i)
        count += (line->Attrs[i].Style & afsMisSpelled) ? 1 : 0;
  return count;
}

// Live spelling started on the loaded text marks all of it once; then the keystrokes again.
bool TimeLiveSpelling(TTimedEdit& edit, TBenchSpeller& speller, int samples, TSystemCallCounter& calls) {
  speller.ConfigData().EnsureLoaded();
  const TClock::time_point start = TClock::now();
  speller.SetLiveControl(&edit);
  const double marking = UntilPainted(edit, start);
  std::printf("  live spelling on: the whole text marked once in %.0f ms (%lld characters misspelled)\n",
              marking, static_cast<long long>(MisspelledChars(edit.Document())));
  return TimeKeystrokes(edit, samples, calls);
}

// The dialog check of the whole editor against the engine's loop over the same text as a string.
bool TimeCheckEditor(TTimedEdit& edit, TBenchSpeller& speller) {
  edit.Document().TextSaveFormat = "ANSI";
  std::string text = edit.GetAsString();
  const std::int64_t stopsBefore = speller.Stops;
  TClock::time_point start = TClock::now();
  speller.CheckString(text);
  const double loop = Milliseconds(TClock::now() - start);
  const std::int64_t stringStops = speller.Stops - stopsBefore;
  start = TClock::now();
  speller.CheckEditor(&edit, TVerbaSpell3Base::cmWholeText);
  const double editor = Milliseconds(TClock::now() - start);
  const std::int64_t editorStops = speller.Stops - stopsBefore - stringStops;
  const double ratio = editor / std::max(loop, 1.0);
  std::printf(
      "  CheckEditor, every doubtful word ignored: %.0f ms for %lld stops; the engine's loop over the "
      "text as a string: %.0f ms for %lld stops; %.2fx (target within %.0fx: %s)\n",
      editor, static_cast<long long>(editorStops), loop, static_cast<long long>(stringStops), ratio,
      kCheckEditorRatio, ratio <= kCheckEditorRatio ? "met" : "MISSED");
  return ratio <= kCheckEditorRatio;
}

}  // namespace

int main(int argc, char** argv) {
  const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultSamples;
  const std::string corpus = argc > 2 ? argv[2] : TimingCorpusPath();
  RegisterFormatClasses();
  const std::string path = WriteBenchRtf(ReadBenchProse(corpus), "kesto_editor_timing.rtf");
  std::printf("editor control under Wine, GDI metrics, %dx%d window, %d samples\n",
              TBenchDocument::kWindowWidth, TBenchDocument::kWindowHeight, samples);
  bool met = TimeOpening(path);
  TEditorWindow window;
  TTimedEdit& edit = *window.Edit;
  edit.LoadFromFile(path);
  edit.SetFocus();
  UntilPainted(edit, TClock::now());
  TSystemCallCounter calls;
  met = TimeKeystrokes(edit, samples, calls) && met;
  met = TimePageDown(edit, samples, calls) && met;
  met = TimeThumbDrag(edit, samples, calls) && met;
  TimeScrollingParts(edit, samples);
  TBenchSpeller speller;
  met = TimeLiveSpelling(edit, speller, samples, calls) && met;
  met = TimeCheckEditor(edit, speller) && met;
  DeleteFileA(path.c_str());
  return met ? 0 : 1;
}

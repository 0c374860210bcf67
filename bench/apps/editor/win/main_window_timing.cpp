// The editor program's main window with the 500-page benchmark document (bench/support/
// bench_document.h) open in a page, under Wine on real fonts. Each keystroke in the middle of the
// text (a character, Enter, Backspace: a real key-down and key-up posted to the page's editor) is
// timed twice: until the messages it caused, its paint included, are handled, and until the idle
// pass the program runs once the queue is empty has ended as well, which is when the window's
// commands and bars show the caret's state. Then Page Down from the document's start, timed the
// same way. Prints each figure beside a frame, and the calls to the window system the keys made
// (scroll bars, invalidations, status texts, window properties read, menus) per key, for the typing
// keys and for Page Down apart. Not a test: run by hand.
//
//   main_window_timing [samples] [corpus file]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/editor/editor_class.h"
#include "apps/editor/frm_kesto_editor.h"
#include "base/win/windows_api.h"
#include "bench/support/bench_document.h"
#include "bench/support/bench_timing.h"
#include "bench/support/win/bench_rtf_file.h"
#include "bench/support/win/wine_timing.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/text_access.h"
#include "richtext/formats/format_classes.h"
#include "tests/support/win/system_call_counter.h"
#include "win/application.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr int kDefaultSamples = 200;
constexpr int kWarmUp = 5;
// More rounds than any keystroke needs: a step that keeps posting still ends.
constexpr int kMaxPumpRounds = 50;

struct TKeyTimes {
  double Handled = 0;
  double Idle = 0;
};

// Handles messages until none waits: the posted keys, what they post in turn and the paint they
// cause; then the idle pass.
TKeyTimes PressKey(TfrmKestoEditor& form, HWND editor, WORD key) {
  const UINT scan = MapVirtualKeyA(key, 0);
  const LPARAM flags = 1 | (static_cast<LPARAM>(scan) << 16);
  const TClock::time_point start = TClock::now();
  PostMessageA(editor, WM_KEYDOWN, key, flags);
  PostMessageA(editor, WM_KEYUP, key, flags | (1U << 30) | (1U << 31));
  MSG message;
  for (int round = 0; round < kMaxPumpRounds; ++round) {
    Application.ProcessMessages();
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) break;
  }
  TKeyTimes times;
  times.Handled = Milliseconds(TClock::now() - start);
  form.ApplicationIdle();
  times.Idle = Milliseconds(TClock::now() - start);
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultSamples;
  const std::string corpus = argc > 2 ? argv[2] : TimingCorpusPath();
  RegisterFormatClasses();
  const std::string path = WriteBenchRtf(ReadBenchProse(corpus), "kesto_main_window_timing.rtf");
  auto* form = new TfrmKestoEditor(nullptr);
  form->SetBounds(0, 0, TBenchDocument::kWindowWidth + 16, TBenchDocument::kWindowHeight + 200);
  form->Show();
  form->OpenFile(path);
  Application.ProcessMessages();
  form->ApplicationIdle();
  TEditorClass& editor = *form->ActiveEditor();
  TWPRTFTextInput& doc = editor.Document();
  TParagraph* middle = doc.ParagraphByIndex(TBenchDocument::kParagraphs / 2 + 1);
  editor.TextAccess().PlaceCursor({middle, middle->FirstLine, middle->FirstLine->Length / 2});
  editor.ShowCursor();
  editor.SetFocus();
  Application.ProcessMessages();
  std::printf("editor main window under Wine, %d pages, %d samples\n", editor.GetPageCount(), samples);
  std::vector<double> character;
  std::vector<double> enter;
  std::vector<double> backspace;
  std::vector<double> idle;
  TSystemCallCounter calls;
  for (int n = 0; n < kWarmUp + samples; ++n) {
    if (n == kWarmUp) calls.Reset();
    const TKeyTimes typed = PressKey(*form, editor.Handle(), 'X');
    const TKeyTimes erased = PressKey(*form, editor.Handle(), VK_BACK);
    const TKeyTimes opened = PressKey(*form, editor.Handle(), VK_RETURN);
    const TKeyTimes joined = PressKey(*form, editor.Handle(), VK_BACK);
    if (n < kWarmUp) continue;
    character.push_back(typed.Handled);
    backspace.push_back(erased.Handled);
    enter.push_back(opened.Handled);
    for (const TKeyTimes& times : {typed, erased, opened, joined}) idle.push_back(times.Idle);
  }
  bool met = PrintBenchFigure("a character typed mid-document, painted", character, kFrameMilliseconds, "");
  met = PrintBenchFigure("Enter mid-document, painted", enter, kFrameMilliseconds, "") && met;
  met = PrintBenchFigure("Backspace mid-document, painted", backspace, kFrameMilliseconds, "") && met;
  met = PrintBenchFigure("any of these keys, with the idle pass", idle, kFrameMilliseconds, "") && met;
  std::printf("  calls to the window system, %d keys:\n", 4 * samples);
  calls.Print(4 * samples, "a key");
  TParagraph* first = doc.ParagraphByIndex(0);
  editor.TextAccess().PlaceCursor({first, first->FirstLine, 0});
  Application.ProcessMessages();
  form->ApplicationIdle();
  std::vector<double> pageDown;
  std::vector<double> pageDownIdle;
  for (int n = 0; n < kWarmUp + samples; ++n) {
    if (n == kWarmUp) calls.Reset();
    const TKeyTimes paged = PressKey(*form, editor.Handle(), VK_NEXT);
    if (n < kWarmUp) continue;
    pageDown.push_back(paged.Handled);
    pageDownIdle.push_back(paged.Idle);
  }
  met = PrintBenchFigure("Page Down, painted", pageDown, kFrameMilliseconds, "") && met;
  met = PrintBenchFigure("Page Down, with the idle pass", pageDownIdle, kFrameMilliseconds, "") && met;
  std::printf("  calls to the window system, %d Page Down:\n", samples);
  calls.Print(samples, "a Page Down");
  editor.Modified = false;
  delete form;
  DeleteFileA(path.c_str());
  return met ? 0 : 1;
}

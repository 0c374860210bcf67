// The rich-text component under Wine on real fonts, as the editor program shows it:
//   - Replace All of the 20,000 matches in the 1 MB document of bench/support/replace_document.h
//     (from the caret on: the 19,995 after the first paragraph), run through the component's replace-dialog
//     handler as the dialog's Replace All button runs it, until the window has painted the result (target: 3
//     s);
//   - a document of one table row of 2,000, 8,000 and 20,000 cells laid out and shown (target: 5 s).
// Prints each figure beside its target. Not a test: run by hand.
//
//   find_and_row_timing
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "base/win/windows_api.h"
#include "bench/support/bench_document.h"
#include "bench/support/bench_timing.h"
#include "bench/support/replace_document.h"
#include "bench/support/wide_row_document.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "win/application.h"
#include "win/find_dialog.h"
#include "win/form.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr double kReplaceTargetMilliseconds = 3000;
constexpr double kWideRowTargetMilliseconds = 5000;

// A shown form filled by the component at the benchmark window's size.
struct TComponentWindow {
  TComponentWindow() : Edit(new TWPRichText(&Form)) {
    Form.SetBounds(0, 0, TBenchDocument::kWindowWidth + 16, TBenchDocument::kWindowHeight + 40);
    Edit->SetParent(&Form);
    Edit->SetBounds(0, 0, TBenchDocument::kWindowWidth, TBenchDocument::kWindowHeight);
    Form.Show();
    Application.ProcessMessages();
  }
  TForm Form{nullptr};
  TWPRichText* Edit;
};

// Handles messages, the paints they cause included, until none waits.
void HandleMessages() {
  MSG message;
  do {
    Application.ProcessMessages();
  } while (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
}

bool TimeReplaceAll() {
  TComponentWindow window;
  TWPRichText& edit = *window.Edit;
  BuildReplaceDocument(edit.Document());
  edit.Reformat();
  edit.SetFocus();
  HandleMessages();
  TReplaceDialog dialog;
  dialog.FindText = kReplaceFound;
  dialog.ReplaceText = kReplaceWith;
  dialog.Options = frDown | frReplaceAll;
  const TClock::time_point start = TClock::now();
  edit.ReplaceDialogReplace(&dialog);
  HandleMessages();
  std::vector<double> times{Milliseconds(TClock::now() - start)};
  // From the caret on, at the first paragraph's end.
  std::printf("  the second paragraph after it: %.60s\n",
              edit.Document().FirstPar->Next->FirstLine->Text.get());
  return PrintBenchFigure("Replace All of 20,000 matches in 1 MB, until painted", times,
                          kReplaceTargetMilliseconds);
}

bool TimeWideRow(int cells) {
  TComponentWindow window;
  TWPRichText& edit = *window.Edit;
  const TClock::time_point start = TClock::now();
  BuildWideRowDocument(edit.Document(), cells);
  edit.Reformat();
  HandleMessages();
  std::vector<double> times{Milliseconds(TClock::now() - start)};
  const std::string what = "a row of " + std::to_string(cells) + " cells laid out and shown";
  return PrintBenchFigure(what.c_str(), times, kWideRowTargetMilliseconds);
}

}  // namespace

int main() {
  std::printf("rich-text component under Wine, GDI metrics, %dx%d window\n", TBenchDocument::kWindowWidth,
              TBenchDocument::kWindowHeight);
  bool met = TimeReplaceAll();
  for (int cells : {2000, 8000, 20000}) met = TimeWideRow(cells) && met;
  return met ? 0 : 1;
}

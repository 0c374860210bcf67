// The page preview on the 500-page document (bench/support/bench_document.h) saved as RTF, under
// Wine on real fonts: every figure is the time until the preview's own WM_PAINT has ended.
//   - open: an editor laid out at 1440 dots per inch, as the preview shows a document, reads the
//     file, and a fresh preview on a shown form, fitted to the page, paints page 1;
//   - the preview window opened on an editor laid out for the screen, which previews a copy of its
//     document, until the window's first paints have been handled (the first idle moment);
//   - a page step: the tool bar's next-page command, from page 1 on.
// Prints each figure beside its target. Not a test: run by hand.
//
//   preview_timing [samples] [corpus file]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/win/windows_api.h"
#include "bench/support/bench_document.h"
#include "bench/support/bench_timing.h"
#include "bench/support/win/bench_rtf_file.h"
#include "bench/support/win/wine_timing.h"
#include "richtext/editor/preview_commands.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/editor/win/wp_preview.h"
#include "richtext/editor/win/wp_preview_dlg.h"
#include "richtext/editor/win/wp_preview_form.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/formats/format_classes.h"
#include "win/application.h"
#include "win/form.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr int kDefaultSamples = 100;
constexpr int kWarmUp = 3;
constexpr int kOpenSamples = 3;
constexpr double kOpenTargetMilliseconds = 1000;
constexpr double kStepTargetMilliseconds = 100;
constexpr int kMaxPumpRounds = 50;

// The preview, noting when each of its WM_PAINT messages has been handled.
class TTimedPreview : public TWPPreview {
 public:
  using TWPPreview::TWPPreview;
  int Paints = 0;
  TClock::time_point LastPaintEnd;

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    const LRESULT result = TWPPreview::WndProc(message, wParam, lParam);
    if (message == WM_PAINT) {
      GdiFlush();
      ++Paints;
      LastPaintEnd = TClock::now();
    }
    return result;
  }
};

// Handles messages until none waits; answers the time from `start` to the end of the last paint.
double UntilPainted(TTimedPreview& preview, TClock::time_point start) {
  const int paintsBefore = preview.Paints;
  MSG message;
  for (int round = 0; round < kMaxPumpRounds; ++round) {
    Application.ProcessMessages();
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) break;
  }
  const TClock::time_point end = preview.Paints > paintsBefore ? preview.LastPaintEnd : TClock::now();
  return Milliseconds(end - start);
}

// A shown form with the editor out of sight and the preview filling the benchmark window's size.
struct TPreviewWindow {
  TPreviewWindow() : Edit(new TWPCustomRtfEdit(&Form)) {
    Form.SetBounds(0, 0, TBenchDocument::kWindowWidth + 16, TBenchDocument::kWindowHeight + 40);
    Edit->SetParent(&Form);
    Edit->SetBounds(-5, -5, 4, 4);
    Edit->SetScreenResMode(rm1440);
    Edit->SetWordWrap(false);
    Form.Show();
    Application.ProcessMessages();
  }

  TTimedPreview& Open() {
    Preview = new TTimedPreview(&Form);
    Preview->SetParent(&Form);
    Preview->SetBounds(0, 0, TBenchDocument::kWindowWidth, TBenchDocument::kWindowHeight);
    Preview->SetDrawGrid(false);
    Preview->SetWPRichText(Edit);
    Preview->SetPageNumber(0);
    return *Preview;
  }

  TForm Form{nullptr};
  TWPCustomRtfEdit* Edit;
  TTimedPreview* Preview = nullptr;
};

bool TimeOpening(const std::string& path) {
  std::vector<double> times;
  int pages = 0;
  for (int n = 0; n < kOpenSamples; ++n) {
    TPreviewWindow window;
    const TClock::time_point start = TClock::now();
    window.Edit->LoadFromFile(path);
    TTimedPreview& preview = window.Open();
    times.push_back(UntilPainted(preview, start));
    pages = window.Edit->GetPageCount();
  }
  std::printf("  the document: %d pages at 1440 dots per inch\n", pages);
  return PrintBenchFigure("read the file and paint the preview's page 1", times, kOpenTargetMilliseconds);
}

bool TimeWindowOpening(const std::string& path) {
  TForm form{nullptr};
  auto* edit = new TWPRichText(&form);
  edit->SetParent(&form);
  edit->SetBounds(0, 0, TBenchDocument::kWindowWidth, TBenchDocument::kWindowHeight);
  form.SetBounds(0, 0, TBenchDocument::kWindowWidth + 16, TBenchDocument::kWindowHeight + 40);
  form.Show();
  edit->LoadFromFile(path);
  Application.ProcessMessages();
  TWPPreviewDlg dialog(nullptr);
  dialog.SetEditBox(edit);
  std::vector<double> times;
  TClock::time_point start;
  Application.OnIdle = [&](TObject*, bool& done) {
    TWPPreviewForm* open = dialog.Form();
    if (open == nullptr || !open->Showing()) return;
    times.push_back(Milliseconds(TClock::now() - start));
    open->SetModalResult(mrCancel);
    done = true;
  };
  for (int n = 0; n < kOpenSamples; ++n) {
    start = TClock::now();
    dialog.Execute();
  }
  Application.OnIdle = nullptr;
  return PrintBenchFigure("open the preview window on a copy and paint page 1", times,
                          kOpenTargetMilliseconds);
}

bool TimePageStep(const std::string& path, int samples) {
  TPreviewWindow window;
  window.Edit->LoadFromFile(path);
  TTimedPreview& preview = window.Open();
  UntilPainted(preview, TClock::now());
  std::vector<double> times;
  for (int n = 0; n < kWarmUp + samples; ++n) {
    if (preview.PageNumber() >= preview.LastPage()) preview.SetPageNumber(0);
    TWpSelNr typ = ToolSelection::ButtonDown;
    const TClock::time_point start = TClock::now();
    preview.ToolbarCommand(nullptr, typ, "", ToolGroup::ViewPrint, PreviewButton::NextPage, 0);
    const double time = UntilPainted(preview, start);
    if (n >= kWarmUp) times.push_back(time);
  }
  return PrintBenchFigure("next page", times, kStepTargetMilliseconds);
}

}  // namespace

int main(int argc, char** argv) {
  const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultSamples;
  const std::string corpus = argc > 2 ? argv[2] : TimingCorpusPath();
  RegisterFormatClasses();
  const std::string path = WriteBenchRtf(ReadBenchProse(corpus), "kesto_preview_timing.rtf");
  std::printf("page preview under Wine, GDI metrics, %dx%d window, %d samples\n",
              TBenchDocument::kWindowWidth, TBenchDocument::kWindowHeight, samples);
  bool met = TimeOpening(path);
  met = TimeWindowOpening(path) && met;
  met = TimePageStep(path, samples) && met;
  DeleteFileA(path.c_str());
  return met ? 0 : 1;
}

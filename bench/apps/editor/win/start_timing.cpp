// How soon a program started with the benchmark document (bench/support/bench_document.h, saved as
// RTF) shows its main window, its document area painted and then the document's text, read back from
// the screen, and how soon it pages through that text: the editor program and Wine's WordPad,
// started in turn from this process, a few rounds each. Each start is timed from just before the
// process is made. Once the text shows and the screen is still, the paging is timed on the X display
// itself by a reader of the host (bench/display_paging, see screen_paging.h): 100 Page Down keys
// typed at once, timed to the document area's first and last change, and then single Page Down keys,
// each timed to the first change of the area and to the moment the whole area shows the page the key
// ends on; then the program is ended. Both windows come up at the same place and size: each program
// restores the window it saved last, so both saved places are set before every start (and stay so
// afterwards). Prints the medians and ranges of both, their ratios and the machine's load. Not a test:
// run by hand under Wine, next to the editor program, with the reader's command (pin it to a processor
// of its own, e.g. "taskset -c 7 build/bench/bin/display_paging") and, to set each key beside another
// timer, a file of the host that gets one line per key: program, round, when it was typed (ms of the
// host's monotonic clock), shown, first change; and one per burst: program, round, "burst", when it
// was typed, first change, last change.
//
//   start_timing [rounds] [editor program] [corpus file] [reader command] [key log]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "apps/editor/editor_settings.h"
#include "base/win/windows_api.h"
#include "bench/apps/editor/win/screen_paging.h"
#include "bench/support/bench_document.h"
#include "bench/support/bench_timing.h"
#include "bench/support/win/bench_rtf_file.h"
#include "bench/support/win/screen_reader.h"
#include "bench/support/win/wine_timing.h"
#include "common/window_placement.h"
#include "richtext/formats/format_classes.h"
#include "win/reg_ini_file.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr int kDefaultRounds = 5;
// Wine's WordPad lives beside the other accessories, outside the search path.
constexpr char kWordPad[] = "C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe";
// Where WordPad keeps the frame it restores: the window's rectangle as a RECT, and whether it was
// maximised.
constexpr char kWordPadOptionsKey[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\Wordpad\\Options";
constexpr double kGiveUpMilliseconds = 60000;
// The screen is read this often: a read costs a few milliseconds, which the programs timed share
// the processors with. The window's middle is a small read, made often; the text's a larger one.
constexpr DWORD kWindowPollMilliseconds = 2;
constexpr DWORD kTextPollMilliseconds = 10;
// A window shows once this share of a square in its middle is light (a painted page or client
// area on the dark screen); its text shows once this many dark pixels, and no more than this share
// of it, stand in the middle of its lower half, below every bar and beside every ruler.
constexpr int kProbeSize = 64;
constexpr DWORD kWindowWidth = 1000;
constexpr DWORD kWindowHeight = 800;
constexpr double kShownShare = 0.5;
constexpr int kTextPixels = 300;
constexpr double kTextShare = 0.25;
constexpr int kDarkLevel = 96;
constexpr int kSinglePageDowns = 50;

// Both programs restore their last window, whatever size a start asks for: the window each saved
// is set to the same one before a start.
void SaveWindowPlaces() {
  TRegIniFile editor(EditorSettingsKey);
  TWindowPlacement placement;
  placement.Bounds = {0, 0, static_cast<int>(kWindowWidth), static_cast<int>(kWindowHeight)};
  WriteWindowPlacement(editor, OptionsSection, placement);
  HKEY wordPad = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, kWordPadOptionsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &wordPad,
                      nullptr) != ERROR_SUCCESS)
    return;
  const RECT frame{0, 0, static_cast<LONG>(kWindowWidth), static_cast<LONG>(kWindowHeight)};
  const DWORD maximized = 0;
  RegSetValueExA(wordPad, "FrameRect", 0, REG_BINARY, reinterpret_cast<const BYTE*>(&frame), sizeof frame);
  RegSetValueExA(wordPad, "Maximized", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&maximized),
                 sizeof maximized);
  RegCloseKey(wordPad);
}

struct TStartTimes {
  double Window = -1;
  double Area = -1;
  double Text = -1;
  RECT Bounds{};
  TScreenPaging Paging;
};

struct TWindowSearch {
  DWORD ProcessId = 0;
  HWND Found = nullptr;
};

BOOL CALLBACK VisitTopLevel(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<TWindowSearch*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  RECT bounds{};
  // The main window is the program's large visible one; splash or helper windows are small.
  if (process != search.ProcessId || !IsWindowVisible(window) || !GetWindowRect(window, &bounds) ||
      bounds.right - bounds.left < 300 || bounds.bottom - bounds.top < 200)
    return TRUE;
  search.Found = window;
  return FALSE;
}

RECT Probe(const RECT& bounds) {
  const int x = (bounds.left + bounds.right - kProbeSize) / 2;
  const int y = (bounds.top + bounds.bottom - kProbeSize) / 2;
  return {x, y, x + kProbeSize, y + kProbeSize};
}

int DarkPixels(const std::vector<std::uint32_t>& pixels) {
  return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](std::uint32_t p) {
    return static_cast<int>(p & 0xFF) < kDarkLevel && static_cast<int>((p >> 8) & 0xFF) < kDarkLevel &&
           static_cast<int>((p >> 16) & 0xFF) < kDarkLevel;
  }));
}

bool Painted(const std::vector<std::uint32_t>& probe) {
  const auto light = static_cast<double>(probe.size()) - DarkPixels(probe);
  return !probe.empty() && light >= kShownShare * static_cast<double>(probe.size());
}

// The colour most of a read shows.
std::uint32_t CommonColour(const std::vector<std::uint32_t>& pixels) {
  std::vector<std::uint32_t> colours(pixels.size());
  std::transform(pixels.begin(), pixels.end(), colours.begin(), [](std::uint32_t p) { return p & 0xFFFFFF; });
  std::sort(colours.begin(), colours.end());
  std::uint32_t common = 0;
  std::size_t most = 0;
  for (std::size_t run = 0; run < colours.size();) {
    const std::size_t end = static_cast<std::size_t>(
        std::upper_bound(colours.begin() + static_cast<std::ptrdiff_t>(run), colours.end(), colours[run]) -
        colours.begin());
    if (end - run > most) {
      most = end - run;
      common = colours[run];
    }
    run = end;
  }
  return common;
}

struct TProbeRead {
  double Time = 0;
  std::vector<std::uint32_t> Pixels;
};

// The document area counts as painted from the read of the window's middle (inside the area in
// both programs) from which on most pixels show the area's own background, the colour the middle
// shows once the text is there: a frame or client area the system erased first is another colour,
// and a flash of the background that goes again does not count.
double AreaPainted(const std::vector<TProbeRead>& reads) {
  if (reads.empty()) return -1;
  const std::uint32_t background = CommonColour(reads.back().Pixels);
  double painted = -1;
  for (const TProbeRead& read : reads) {
    const auto same = std::count_if(read.Pixels.begin(), read.Pixels.end(),
                                    [&](std::uint32_t p) { return (p & 0xFFFFFF) == background; });
    const bool shows = static_cast<double>(same) >= kShownShare * static_cast<double>(read.Pixels.size());
    if (!shows) painted = -1;
    if (shows && painted < 0) painted = read.Time;
  }
  return painted;
}

// Starts the command and watches the screen until its text shows (or the time runs out).
TStartTimes TimeStart(const std::string& commandLine, const std::string& readerCommand) {
  TStartTimes times;
  SaveWindowPlaces();
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // The size a program takes when it leaves its window's place and size to the system.
  startup.dwFlags = STARTF_USEPOSITION | STARTF_USESIZE;
  startup.dwXSize = kWindowWidth;
  startup.dwYSize = kWindowHeight;
  PROCESS_INFORMATION process{};
  std::string command = commandLine;
  const TClock::time_point start = TClock::now();
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    std::printf("  could not start %s\n", commandLine.c_str());
    return times;
  }
  const auto since = [&] { return Milliseconds(TClock::now() - start); };
  TWindowSearch search{process.dwProcessId, nullptr};
  TScreenReader screen;
  std::vector<TProbeRead> probes;
  double lastTextRead = 0;
  while (since() < kGiveUpMilliseconds && times.Text < 0) {
    if (search.Found == nullptr) {
      EnumWindows(&VisitTopLevel, reinterpret_cast<LPARAM>(&search));
      if (search.Found != nullptr) GetWindowRect(search.Found, &times.Bounds);
    }
    // A window made visible counts once its first paint reached the screen.
    if (search.Found != nullptr) {
      const std::vector<std::uint32_t>& probe = screen.Read(Probe(times.Bounds));
      probes.push_back({since(), probe});
      if (times.Window < 0 && Painted(probe)) times.Window = probes.back().Time;
    }
    // The larger read for the text, less often.
    if (times.Window >= 0 && since() - lastTextRead >= kTextPollMilliseconds) {
      // Only the middle third of the columns counts: a page the window shows before its document is
      // read has rulers and margins, never ink across the middle of its lines.
      RECT lower = times.Bounds;
      const LONG third = (lower.right - lower.left) / 3;
      lower.left += third;
      lower.right -= third;
      lower.top = (lower.top + lower.bottom) / 2;
      lower.bottom -= 40;  // above a status bar
      const std::vector<std::uint32_t>& pixels = screen.Read(lower);
      const int dark = DarkPixels(pixels);
      // Text is a little ink on a light page; a part of the window not painted yet is dark all over.
      if (dark >= kTextPixels && dark <= kTextShare * static_cast<double>(pixels.size()))
        times.Text = since();
      lastTextRead = since();
    }
    Sleep(kWindowPollMilliseconds);
  }
  times.Area = AreaPainted(probes);
  if (times.Text >= 0)
    times.Paging = TimeScreenPaging(search.Found, process.dwThreadId, kSinglePageDowns, readerCommand);
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  Sleep(500);  // the window system settles before the next start
  return times;
}

std::string MachineLoad() {
  std::ifstream load("Z:\\proc\\loadavg");
  std::string one, five, fifteen;
  load >> one >> five >> fifteen;
  return one.empty() ? "unknown" : one + " " + five + " " + fifteen;
}

void PrintRow(const char* what, const char* program, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  if (times.empty()) return;
  std::printf("  %-34s %-12s median %5.0f ms, range %5.0f-%5.0f ms\n", what, program, times[times.size() / 2],
              times.front(), times.back());
}

double Percentile(std::vector<double> times, int percent) {
  return times.empty() ? 0 : BenchPercentile(times, percent);
}

void PrintPercentiles(const char* what, const char* program, std::vector<double> times) {
  if (times.empty()) return;
  std::printf("  %-34s %-12s p50 %5.0f ms, p99 %5.0f ms, range %5.0f-%5.0f ms (%zu keys)\n", what, program,
              Percentile(times, 50), Percentile(times, 99), *std::min_element(times.begin(), times.end()),
              *std::max_element(times.begin(), times.end()), times.size());
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRounds;
  const std::string editor = argc > 2 ? argv[2] : "KestoEditor.exe";
  const std::string corpus = argc > 3 ? argv[3] : TimingCorpusPath();
  const std::string reader =
      argc > 4 ? argv[4] : "taskset -c 7 " KESTO_SOURCE_DIR "/build/bench/bin/display_paging";
  FILE* keyLog = argc > 5 ? std::fopen(argv[5], "w") : nullptr;
  RegisterFormatClasses();
  const std::string document = WriteBenchRtf(ReadBenchProse(corpus), "kesto_start_timing.rtf");
  const struct {
    const char* Name;
    std::string Command;
  } programs[] = {{"KestoEditor", "\"" + editor + "\" \"" + document + "\""},
                  {"WordPad", "\"" + std::string(kWordPad) + "\" \"" + document + "\""}};
  std::printf("start of the main window and of the text, then paging, %d rounds, load before: %s\n", rounds,
              MachineLoad().c_str());
  std::vector<double> window[2], area[2], text[2], burstFirst[2], burst[2], shown[2], first[2], band[2];
  // Each round's ratio of the first painted document areas: a round's load weighs on both alike.
  std::vector<double> areaRatios;
  for (int round = 0; round < rounds; ++round) {
    double roundArea[2] = {-1, -1};
    for (int p = 0; p < 2; ++p) {
      const TStartTimes times = TimeStart(programs[p].Command, reader);
      const TScreenPaging& paging = times.Paging;
      std::vector<double> singles = paging.Shown;
      std::printf(
          "  round %d %-12s window %5.0f ms, area %5.0f ms, text %5.0f ms (%ld x %ld); keys to %s (%ld x "
          "%ld, "
          "read %.1f ms): 100 Page Down %5.0f ms, %zu single p50 %4.0f ms\n",
          round + 1, programs[p].Name, times.Window, times.Area, times.Text,
          times.Bounds.right - times.Bounds.left, times.Bounds.bottom - times.Bounds.top,
          paging.Target.c_str(), paging.Area.cx, paging.Area.cy, paging.ReadMilliseconds, paging.Burst,
          singles.size(), singles.empty() ? -1.0 : BenchPercentile(singles, 50));
      roundArea[p] = times.Area;
      if (times.Window >= 0) window[p].push_back(times.Window);
      if (times.Area >= 0) area[p].push_back(times.Area);
      if (times.Text >= 0) text[p].push_back(times.Text);
      if (paging.BurstFirst >= 0) burstFirst[p].push_back(paging.BurstFirst);
      if (paging.Burst >= 0) burst[p].push_back(paging.Burst);
      shown[p].insert(shown[p].end(), paging.Shown.begin(), paging.Shown.end());
      for (double time : paging.FirstChange)
        if (time >= 0) first[p].push_back(time);
      if (keyLog != nullptr && paging.BurstTyped >= 0)
        std::fprintf(keyLog, "%s %d burst %.3f %.2f %.2f\n", programs[p].Name, round + 1, paging.BurstTyped,
                     paging.BurstFirst, paging.Burst);
      for (std::size_t key = 0; keyLog != nullptr && key < paging.Typed.size(); ++key)
        std::fprintf(keyLog, "%s %d %.3f %.2f %.2f\n", programs[p].Name, round + 1, paging.Typed[key],
                     paging.Shown[key], paging.FirstChange[key]);
      for (double time : paging.BandChanged)
        if (time >= 0) band[p].push_back(time);
    }
    if (roundArea[0] >= 0 && roundArea[1] > 0) areaRatios.push_back(roundArea[0] / roundArea[1]);
  }
  for (int p = 0; p < 2; ++p) PrintRow("main window visible", programs[p].Name, window[p]);
  for (int p = 0; p < 2; ++p) PrintRow("document area painted", programs[p].Name, area[p]);
  for (int p = 0; p < 2; ++p) PrintRow("document text visible", programs[p].Name, text[p]);
  for (int p = 0; p < 2; ++p) PrintRow("100 Page Down, first change", programs[p].Name, burstFirst[p]);
  for (int p = 0; p < 2; ++p) PrintRow("100 Page Down, last change", programs[p].Name, burst[p]);
  for (int p = 0; p < 2; ++p) PrintPercentiles("one Page Down, its page shown", programs[p].Name, shown[p]);
  for (int p = 0; p < 2; ++p) PrintPercentiles("one Page Down, first change", programs[p].Name, first[p]);
  for (int p = 0; p < 2; ++p)
    PrintPercentiles("one Page Down, band's first change", programs[p].Name, band[p]);
  const auto ratio = [](double ours, double theirs) { return theirs > 0 ? ours / theirs : 0; };
  const double windowRatio = ratio(Percentile(window[0], 50), Percentile(window[1], 50));
  const double areaRatio = Percentile(areaRatios, 50);
  const double textRatio = ratio(Percentile(text[0], 50), Percentile(text[1], 50));
  const double burstFirstRatio = ratio(Percentile(burstFirst[0], 50), Percentile(burstFirst[1], 50));
  const double burstRatio = ratio(Percentile(burst[0], 50), Percentile(burst[1], 50));
  const double firstRatio50 = ratio(Percentile(first[0], 50), Percentile(first[1], 50));
  const double firstRatio99 = ratio(Percentile(first[0], 99), Percentile(first[1], 99));
  const double shownRatio50 = ratio(Percentile(shown[0], 50), Percentile(shown[1], 50));
  const double shownRatio99 = ratio(Percentile(shown[0], 99), Percentile(shown[1], 99));
  const double bandRatio50 = ratio(Percentile(band[0], 50), Percentile(band[1], 50));
  std::printf(
      "  ratios (ours / WordPad): window %.2f, document area %.2f (per-round median, target <= 0.8), text "
      "%.2f "
      "(target <= 0.6), 100 Page Down first change %.2f (target <= 1.0) last change %.2f, one Page Down "
      "shown p50 %.2f p99 %.2f (target <= 0.8), first change p50 %.2f p99 %.2f, band p50 %.2f; load after: "
      "%s\n",
      windowRatio, areaRatio, textRatio, burstFirstRatio, burstRatio, shownRatio50, shownRatio99,
      firstRatio50, firstRatio99, bandRatio50, MachineLoad().c_str());
  if (keyLog != nullptr) std::fclose(keyLog);
  DeleteFileA(document.c_str());
  const auto met = [](double r, double target) { return r > 0 && r <= target; };
  return met(areaRatio, 0.8) && met(textRatio, 0.6) && met(burstFirstRatio, 1.0) && met(shownRatio50, 0.8) &&
                 met(shownRatio99, 0.8)
             ? 0
             : 1;
}

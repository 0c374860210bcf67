#include "bench/support/win/bench_rtf_file.h"

#include "base/win/windows_api.h"
#include "bench/support/bench_document.h"
#include "bench/support/win/wine_timing.h"
#include "richtext/editing/wprtf_text_input.h"
#include "win/canvas.h"

std::string WriteBenchRtf(const std::string& prose, const std::string& fileName) {
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  const std::string path = std::string(folder) + fileName;
  HDC screen = GetDC(nullptr);
  {
    TCanvas canvas(screen);
    TBenchWindow window;
    TWPRTFTextInput doc;
    doc.Host = &window;
    doc.SetCanvas(&canvas);
    BuildBenchDocument(doc, prose, TimingFace);
    doc.TextSaveFormat = "RTF";
    doc.SaveToFile(path);
    doc.SetCanvas(nullptr);
    canvas.SetHandle(nullptr);
  }
  ReleaseDC(nullptr, screen);
  return path;
}

#pragma once

#include <functional>
#include <memory>
#include <string>

class TCustomCanvas;

// The editing benchmarks on the 500-page document of bench/support/bench_document.h, end to end
// through the editing layer as the editor control drives it: each timed step runs from the call
// (InputText for keys) until the window shows the result. Keys are timed in an ordinary paragraph
// of 100 characters in the middle of the document and in a long one of 100 times that just below
// it, so the table shows what a keystroke costs per paragraph length; the 16 ms frame is the keys'
// target in the ordinary paragraph. The header names no platform type, so the Windows timing
// program can include it beside the platform's declarations.
class TEditingScenarios {
 public:
  // `settle` ends every timed step (a real canvas finishes its drawing); `forget` follows it,
  // untimed (a recording canvas drops what it drew).
  TEditingScenarios(TCustomCanvas& canvas, const std::string& prose,
                    const std::function<std::string(int)>& fontName, std::function<void()> settle,
                    std::function<void()> forget);
  ~TEditingScenarios();
  TEditingScenarios(const TEditingScenarios&) = delete;
  TEditingScenarios& operator=(const TEditingScenarios&) = delete;

  // Times each operation `samples` times (after a few untimed ones) and prints the table of
  // figures with the targets; answers whether every target was met.
  bool Run(int samples);

 private:
  struct TImpl;
  std::unique_ptr<TImpl> Impl_;
};

#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

// Starts the benchmark library on the program's arguments, less the --corpus=FOLDER of the benches
// that read prose: `folder` takes its value. False when an argument is not known, which the library
// has reported.
inline bool InitializeWithCorpusOption(int argc, char** argv, std::string& folder) {
  const std::string_view prefix = "--corpus=";
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.substr(0, prefix.size()) == prefix)
      folder = std::string(arg.substr(prefix.size()));
    else
      args.push_back(argv[i]);
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  return !benchmark::ReportUnrecognizedArguments(count, args.data());
}

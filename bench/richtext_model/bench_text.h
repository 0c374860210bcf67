#pragma once

#include <string>

// Paragraph n of the benchmarks' long documents: 100 characters of words, each paragraph starting
// at another word.
inline constexpr int kBenchParagraphLength = 100;

inline std::string BenchParagraphText(int n) {
  static const char* const kWords[] = {"lorem ", "ipsum ",       "dolor ",     "sit ",
                                       "amet, ", "consectetur ", "adipiscing "};
  std::string text;
  for (int w = n; text.size() < kBenchParagraphLength; ++w) text += kWords[w % 7];
  text.resize(kBenchParagraphLength);
  return text;
}

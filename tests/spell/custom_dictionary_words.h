#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "spell/custom_dictionary.h"

using TWords = std::vector<std::string>;

// Everything a user dictionary holds, sorted: "I:word", "E:word" and "A:word=replacement".
inline TWords Words(TCustomDictionary& dictionary) {
  TWords words;
  for (int i = 0; i < dictionary.IgnoreCount(); ++i) words.push_back("I:" + dictionary.IgnoreWord(i));
  for (int i = 0; i < dictionary.ExcludeCount(); ++i) words.push_back("E:" + dictionary.ExcludeWord(i));
  for (int i = 0; i < dictionary.AutoCorrectCount(); ++i) {
    std::string word;
    std::string replacement;
    dictionary.AutoCorrectPair(i, replacement, word);
    words.push_back("A:" + word + "=" + replacement);
  }
  std::sort(words.begin(), words.end());
  return words;
}

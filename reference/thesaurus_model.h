#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "reference/thesaurus_file_format.h"

// What a compiled thesaurus holds, before it is laid out as a file: the words with the meanings
// each one has, and the master records those meanings point at. Texts are Windows-1252 bytes.
struct TThesaurusModel {
  struct TMaster {
    std::string HeadWord;
    std::array<std::vector<std::string>, ThesaurusFormat::WordListCount> Lists;
  };

  std::string Name;
  std::array<std::string, ThesaurusFormat::KindCount> KindNames;
  std::vector<TMaster> Masters;
  // Every word that gets a node, with its meaning references (master number * KindCount + kind) in
  // the order they are shown. Words named by masters but missing here are added without meanings.
  std::map<std::string, std::vector<std::uint16_t>> Words;
};

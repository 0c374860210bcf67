#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/object.h"
#include "base/string_list.h"
#include "reference/thesaurus_file_format.h"

// One context (meaning) of a thesaurus look-up: its head word, its kind and four lists of related
// words. The lists are numbered 1 to 4 in the file; WordLists[k - 1] is list k.
class TThesaurusEntry : public TObject {
 public:
  std::string HeadWord;
  std::int32_t KindNumber = 0;
  std::string KindName;
  std::array<TStringList, ThesaurusFormat::WordListCount> WordLists;
};

// The contexts of one look-up, owned by the list.
using TThesaurusContextList = std::vector<std::unique_ptr<TThesaurusEntry>>;

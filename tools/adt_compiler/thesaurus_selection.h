#pragma once

#include <cstddef>
#include <string>

#include "reference/thesaurus_model.h"
#include "tools/adt_compiler/thesaurus_source.h"
#include "tools/adt_compiler/word_frequency.h"

// Chooses what of a thesaurus source goes into the compiled file when the format's limits (16-bit
// node references, 13,107 master records) cannot hold all of it, and builds the model of the file.
//
// A word's standing comes from how often it or its base form was counted (by sense and in the
// definitions), then from whether the common-word list holds it, its number of meanings deciding
// between equals; a phrase counts only when it is among the most common entries. The first five
// meanings of the most common words come first, whole; then the first meaning of every other counted
// or common word, by worth: the square root of its entry's weight, its n-th meaning of one part of
// speech counting 1/n^4 of that; then the further meanings and those of words that are already in a
// kept list; the words neither counted nor common last. A meaning brings its entry word, its head
// word and those of its words that are counted or common; the words left over are added afterwards,
// in the same order, as long as nodes remain.
//
// A master record holds one list per part of speech under one head word (the most common of the
// meaning's counted or common words that leaves room), so meanings of different parts of speech share
// records, and meanings with equal lists share a list. A word of the file that is no kept entry shows the
// kept meanings that list it as a synonym proper, never one that names it as a similar, generic or
// related term. A source that fits is kept whole.
class TThesaurusSelection {
 public:
  struct TLimits {
    std::size_t MaxNodes = ThesaurusFormat::MaxNodeCount;
    std::size_t MaxMasters = (ThesaurusFormat::MaxMeaningReference + 1) / ThesaurusFormat::KindCount;
  };

  TThesaurusSelection(const TThesaurusSource& source, const TWordFrequency& ranking, TLimits limits);
  TThesaurusSelection(const TThesaurusSource& source, const TWordFrequency& ranking)
      : TThesaurusSelection(source, ranking, TLimits{}) {}

  const TThesaurusModel& Model() const { return Model_; }
  std::size_t EntriesKept() const { return EntriesKept_; }
  std::size_t MeaningsKept() const { return MeaningsKept_; }
  std::size_t SourceMeanings() const { return SourceMeanings_; }

 private:
  TThesaurusModel Model_;
  std::size_t EntriesKept_ = 0;
  std::size_t MeaningsKept_ = 0;
  std::size_t SourceMeanings_ = 0;
};

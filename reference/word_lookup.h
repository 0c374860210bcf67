#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/object.h"
#include "base/string_list.h"
#include "reference/synset.h"

class TWLDatabase;

// The result of a look-up: the senses found, ordered by part of speech with the senses of one
// headword together, and, for the senses selected, their synonyms and their related words.
class TWordLookup : public TObject {
 public:
  explicit TWordLookup(TWLDatabase& database);
  TWordLookup(const TWordLookup&) = delete;
  TWordLookup& operator=(const TWordLookup&) = delete;

  // Empties everything; the senses are freed.
  void Clear();
  // Takes the synset; a synset already among the senses (same offset) is dropped.
  void AddSense(std::unique_ptr<TSynset> synset);
  // Selects every sense of the sections in the set (bit s for section s).
  void SelectPartsOfSpeech(std::uint8_t sections);
  // Selects one sense by its index in Senses, or with -1 all senses of the current parts of speech.
  // Raises EWLError "Invalid sense number" for any other index outside the senses.
  void SelectSense(int index);
  // The words of one relation (0-12, 12: the synonyms) for the selection.
  const TStrings& RelatedWordsOf(int relation);
  // The words of a set of relations (bit r for relation r); a fetch is kept until the selection or
  // the set changes.
  const TStrings& RelatedWords(std::uint16_t mask);

  TSynset& Sense(int index) const;

  TStringList Senses{true};  // the definition of each sense, with its synset (owned)
  TStringList Selected;      // the selected senses: definition and synset (not owned)
  TStringList Synonyms;      // sorted, without duplicates
  std::uint16_t RelationMask = 0;
  std::uint8_t PartsOfSpeech = kAllSections;
  int SelectedSense = -1;
  std::vector<std::unique_ptr<TSynset>> RelatedSynsets;
  TStringList Related;  // sorted, without duplicates
  std::uint16_t RelatedMask = 0;
  bool RelatedStale = true;
  TWLDatabase& Database;

 private:
  void FollowPointers(const TSynset& sense, int relation);
};

#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "reference/word_morpher.h"

// Builds the five word-form lists of the definitions database from the lexical database's exception
// files (noun.exc, verb.exc, adj.exc: "inflected base [base...]" a line) and its index lemmas. The
// exception files list irregular forms without saying which form they are, so each form is sorted
// into its field by its ending; verbs whose past forms equal the base are not listed there at all,
// and come from a small table here. An optional plain word list supplies what the exception files
// lack: the -men plurals of nouns in -man, and which adjectives take -er and -est.
class TWordFormLists {
 public:
  // Raises Exception when a file cannot be read.
  void ReadExceptions(const std::string& folder);
  void ReadWordList(const std::string& path);
  // Builds the lists; lemmas are the index lemmas of nouns, verbs and adjectives.
  TWordMorpher Build(const std::vector<std::string>& nouns, const std::vector<std::string>& verbs,
                     const std::vector<std::string>& adjectives);

  int AddedMenPlurals = 0;
  int ComparableAdjectives = 0;

 private:
  struct TException {
    std::string Inflected;
    std::string Base;
  };

  std::string NounList(const std::vector<std::string>& nouns);
  std::string DoublingList();
  std::string VerbList(const std::vector<std::string>& verbs, const TWordMorpher& regular);
  std::string AdjectiveList();
  std::string StemList(const std::vector<std::string>& adjectives, const TWordMorpher& lists);

  std::vector<TException> Nouns_, Verbs_, Adjectives_;
  std::unordered_set<std::string> WordList_;
};

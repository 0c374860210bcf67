#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// How often words and phrases occur, counted without regard to case: in running text, or as a
// list of how often each sense of a word was found in a tagged text. The compiler ranks thesaurus
// entries by it so that the entries of common words are kept first.
class TWordFrequency {
 public:
  // Counts the words of one Windows-1252 text. A word is a run of letters, which may hold an
  // apostrophe or a hyphen between two letters ("don't", "well-known").
  void AddText(std::string_view text);

  // Adds the counts of a sense-count list, one sense a line: "lemma%sense-key-rest sense-number
  // count" (the lemma in lower case, its words joined by underscores). A lemma's senses add up.
  // Raises Exception, naming the line, for a line without those three fields.
  void AddSenseCounts(std::string_view list);

  // Reads an exception list of the lexical database: an inflected form and its base forms a line
  // ("geese goose"), words joined by underscores.
  void AddExceptions(std::string_view list);

  // Reads a plain word list, one word a line (UTF-8 or Windows-1252), as a spelling dictionary of
  // ordinary size lists the words in common use, names included. Counts leave most such words unseen;
  // the list tells them from the rare and technical words the counts did not see either.
  void AddCommonWords(std::string_view list);
  // Whether the word list holds the word, in any letter case.
  bool IsCommon(std::string_view word) const;

  // Counts the words of the definitions and examples in a data file of the lexical database (the text
  // after " | " on the line of each sense). They are a second sample of American English, larger than
  // the tagged text behind the sense counts: those never saw many everyday words ("harpoon"), nor the
  // function words ("it", "who"), which have no senses to count. Other lines are skipped.
  void AddDefinitions(std::string_view data);

  // How often the lower-case form of a word or phrase (words separated by one blank) occurred.
  std::uint32_t Count(std::string_view phrase) const;
  // The count of the word itself or that of its most frequent base form, whichever is larger: an
  // inflected form ("said", "days", "going") is as common as its base, whatever its own senses. Base
  // forms come from the exception lists, or from taking off a regular ending.
  std::uint32_t CountWithBaseForms(std::string_view phrase) const;
  // How common a word or phrase is, from 0 to 2: its share of all sense counts plus its share of all
  // the words of the definitions, each taking the count of its most frequent base form as above.
  double Share(std::string_view phrase) const;
  // The `count` most frequent single words (no phrases), the most frequent first, equal counts in
  // alphabetical order.
  std::vector<std::string> MostFrequentWords(std::size_t count) const;
  bool Empty() const { return Counts_.empty() && Usage_.empty() && Common_.empty(); }

 private:
  std::uint32_t WithBaseForms(const std::unordered_map<std::string, std::uint32_t>& counts,
                              std::string_view phrase) const;

  std::unordered_map<std::string, std::uint32_t> Counts_;
  std::uint64_t SenseTotal_ = 0;
  std::unordered_map<std::string, std::uint32_t> Usage_;  // words of the definitions
  std::uint64_t UsageTotal_ = 0;
  std::unordered_multimap<std::string, std::string> BaseForms_;  // inflected form -> base form
  std::unordered_set<std::string> Common_;                       // lower case
};

#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A plain-text thesaurus as Debian ships it: a first line naming the encoding, then for each entry a
// line "word|meaning count" followed by that many lines "(part of speech)|word|word (note)|...".
// Parsing turns it into Windows-1252 entries whose meanings carry a kind number from their part of
// speech; notes are dropped from the words (a word that had one is marked as no synonym proper), and
// antonyms are left out altogether (a replacement list has no way to mark them, so they would be
// offered as synonyms).
class TThesaurusSource {
 public:
  // Kind numbers of the compiled file; kind 0 takes any part of speech not listed here.
  static constexpr int kindOther = 0;
  static constexpr int kindNoun = 1;
  static constexpr int kindVerb = 2;
  static constexpr int kindAdjective = 3;
  static constexpr int kindAdverb = 4;
  // The names the compiled file gives the kinds, in kind order.
  static constexpr std::array<std::string_view, 5> KindNames{"other", "noun", "verb", "adjective", "adverb"};

  struct TMeaning {
    int Kind = kindOther;
    std::vector<std::string> Words;  // in source order, without repeats
    // Synonyms[i]: whether Words[i] is a synonym proper rather than a similar, generic or related
    // term (a word with a note), which names another sense and must not lead a look-up to this one.
    std::vector<bool> Synonyms;
  };
  struct TEntry {
    std::string Word;
    std::vector<TMeaning> Meanings;
  };

  // Raises Exception, naming the line, when the text does not have the form above or names an
  // encoding other than UTF-8 or Windows-1252 (ISO 8859-1).
  explicit TThesaurusSource(std::string_view text);

  std::vector<TEntry> Entries;
  std::size_t MeaningCount = 0;
  // Words left out: antonyms, and words with no Windows-1252 form or longer than a file word may be.
  std::size_t SkippedAntonyms = 0;
  std::size_t SkippedWords = 0;
  std::size_t SkippedEntries = 0;
};

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/object.h"
#include "common/control_parser.h"

// Turns the characters a control parser delivers into the words to check.
class TParsingEngine : public TObject {
 public:
  // Asked at every character where a word could begin. A handler that answers Skipped must have
  // moved the parser forward past what it skips; one that did not counts as not skipped, and a
  // handler that does not skip finds the parser put back where it was.
  using TSkipAtCharEvent = std::function<void(char Ch, TControlParser& Parser, bool& Skipped)>;
  // Asked for every word collected, with the parser on the character that follows the word.
  using TSkipAfterWordEvent =
      std::function<void(const std::string& Word, TControlParser& Parser, bool& Skipped)>;

  // Modes of StartParsing.
  static constexpr std::int32_t pmSelection = 0;
  static constexpr std::int32_t pmFromSelection = 1;
  static constexpr std::int32_t pmWholeText = 2;

  virtual void StartParsing(TControlParser* Parser, std::int32_t Mode) = 0;
  virtual void RestartAt(std::int32_t X, std::int32_t Y) = 0;
  // The next word to check, or the empty string when the text (or its marked part) is exhausted.
  virtual void NextWord(std::string& Word) = 0;

  TSkipAtCharEvent OnSkipAtChar;
  TSkipAfterWordEvent OnSkipAfterWord;
  // The characters at which OnSkipAtChar is asked: all of them, unless whoever sets the handler
  // knows it can skip only at some. Most text then passes without a call per character.
  std::array<bool, 256> SkipAtChars = EveryChar();

 private:
  static std::array<bool, 256> EveryChar() {
    std::array<bool, 256> all{};
    all.fill(true);
    return all;
  }
};

// The typographic apostrophe (right single quotation mark of the Windows code pages). Like the
// apostrophe it cannot begin a word and is stripped from a word's end, and it is looked up as an
// apostrophe; the user's text keeps its own character.
constexpr char TypographicApostrophe = '\x92';

// Word in the form the dictionaries hold: typographic apostrophes become apostrophes.
void ToLookupForm(std::string& Word);

class TMainParsingEngine : public TParsingEngine {
 public:
  // 0x92, the digits, "&", the apostrophe, the Latin letters, 0xC0-0xFF and 0xB8, 0xA8 (in the
  // Cyrillic code page the last 66 are the Cyrillic letters).
  static const std::string_view DefaultCharSet;

  TMainParsingEngine();

  void StartParsing(TControlParser* NewParser, std::int32_t Mode) override;
  // Stands before the word that holds (X, Y), so that NextWord returns that whole word.
  void RestartAt(std::int32_t X, std::int32_t Y) override;
  void NextWord(std::string& Word) override;
  void SetCharSet(std::string_view Chars);

  TControlParser* Parser = nullptr;  // not owned
  std::string CharSet;
  std::string NoStartChars;
  std::string TrailChars;
  std::string NoBodyChars;
  std::array<bool, 256> StartTable{};
  std::array<bool, 256> BodyTable{};
  std::array<bool, 256> TrailTable{};
  std::string LastWord;
  // A period inside a word ("e.g.", "U.S.A.") stays in the word.
  bool MidWordPeriods = true;
  // A word that runs to the very end of the text is checked. A word cut off by an end mark is
  // dropped whatever this says, since its end is not known.
  bool KeepUnendedWord = true;

 private:
  static bool In(const std::array<bool, 256>& table, char c) { return table[static_cast<std::uint8_t>(c)]; }
  template <class Handler, class Subject>
  bool Skipped(const Handler& handler, const Subject& subject);
  bool Exhausted();
  bool FindStart(std::string& word);
  bool Collect(std::string& word, bool& dotted);
  void StripTrail(std::string& word, bool dotted);
};

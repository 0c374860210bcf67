#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/object.h"
#include "base/strings.h"

// Makes every word one small edit away from a misspelled word (neighbours exchanged, a letter
// inserted, deleted or replaced, letters one apart exchanged, the word split in two) and keeps
// those the callback accepts as correct words. Candidates are made in a working copy that is
// changed and changed back, so the generation itself allocates nothing once warmed up.
class TSuggestionsGenerator : public TObject {
 public:
  // Candidate views the generator's working copy: it is valid only during the call.
  using TAcceptCallback = std::function<void(std::string_view Candidate, bool& Accepted)>;
  // Marks the bytes that may stand right after Prefix in a candidate the accept callback could
  // accept. It may mark more, never fewer: insertions and replacements skip the unmarked bytes
  // without asking the callback, which spares the look-ups of the many candidates that begin as
  // no word does.
  using TLettersCallback = std::function<void(std::string_view Prefix, std::bitset<256>& Letters)>;

  static constexpr std::int32_t MaxWordLength = 250;
  static constexpr std::int32_t UnlimitedCount = 65535;  // what MaxCount -1 stands for

  // The apostrophe, "a"-"z", 0xD7, 0xDE, 0xDF, 0xE0-0xFF, 0xB8, 0xA8 (64 bytes).
  static const std::string_view LowerCaseAlphabet;
  // The apostrophe, "a"-"z", "A"-"Z", 0xC0-0xFF, 0xB8, 0xA8 (119 bytes).
  static const std::string_view FullAlphabet;

  TSuggestionsGenerator();

  // Both passes fill List: the word as given and, for a word of mixed case, its lower-case form
  // (or capitalised form when it begins with a capital) unless that is the same word.
  virtual void Generate(std::string_view Word, std::int32_t MaxCount, const TAcceptCallback& Callback,
                        TStrings* List);
  virtual void GenerateFor(std::string_view Word, std::int32_t MaxCount, const TAcceptCallback& Callback,
                           TStrings* List);
  // Each Try answers true when the list is full, which ends the generation.
  virtual bool TryCandidate(std::string_view Candidate);
  virtual bool TryInsertions();
  virtual bool TrySwaps(std::int32_t Distance);
  virtual bool TryDeletions();
  virtual bool TryReplacements();
  virtual bool TrySplits();

  std::string InnerAlphabet;     // tried at every position but the first
  std::string FirstAlphabet;     // tried at the first position
  TLettersCallback NextLetters;  // none: every byte of the alphabets is tried

 private:
  bool Accepts(std::string_view candidate);
  bool Full() const;
  bool AddOnce(std::string_view item);
  // The alphabet for `position` of Work_, less the bytes NextLetters rules out behind its prefix.
  bool TryLettersAt(std::size_t position);

  std::string Word_;
  std::int32_t MaxCount_ = 0;
  const TAcceptCallback* Callback_ = nullptr;
  TStrings* List_ = nullptr;
  bool WordIsLower_ = false;
  std::string Work_;   // the working copy candidates are made in
  std::string Lower_;  // a candidate in lower case
  std::bitset<256> Letters_;
};

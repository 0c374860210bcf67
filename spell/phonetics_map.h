#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/object.h"

// One node of the trie of replacement rules. A rule is a source string, an output and a consumed
// length; its node is reached from the root by the bytes of the source. The consumed length may be
// shorter than the source, so the rest of the source is a condition on what follows.
class TReplaceNode : public TObject {
 public:
  TReplaceNode() = default;
  TReplaceNode(const TReplaceNode&) = delete;
  TReplaceNode& operator=(const TReplaceNode&) = delete;

  // The longest rule whose source begins at Position (0-based) of Text. Output views the rule's
  // output, which lives as long as the rules do.
  virtual bool Match(std::string_view Text, std::string_view& Output, std::size_t Position,
                     std::int32_t& Length) const;
  // Frees every child; afterwards no rule is left but this node's own.
  virtual void ClearRules();
  // A later rule with the same source replaces the earlier one.
  virtual void AddRule(std::string_view Source, std::string_view Output, std::int32_t Length);

  bool HasChildren = false;
  bool HasRule = false;
  std::size_t RuleDepth = 0;  // the longest source of the rules below this node: what Match may read
  std::string RuleOutput;
  std::int32_t RuleLength = 0;

 private:
  std::array<std::unique_ptr<TReplaceNode>, 256> Children_;
};

// Phonetic codes: two words sound alike when their codes are equal. The code is the word's first
// StartDepth characters followed by sound classes made by rules chosen by the dictionary's language.
class TPhoneticsMap : public TReplaceNode {
 public:
  static constexpr std::int32_t LanguageEnglish = 9;
  static constexpr std::int32_t LanguageRussian = 25;

  // Rebuilds the rules for the low byte of Language unless they are built for it already.
  virtual void BuildRules(std::int32_t Language);
  // Depths below 1 are ignored.
  virtual void SetStartDepth(std::int32_t Value);
  virtual void Encode(std::string_view Word, std::string& Code) const;

  // An encoding under way over a text that grows at its end: the code of the steps taken so far
  // and where the next one reads. A new one has taken no step.
  struct TCodeProgress {
    std::string Code;
    std::size_t Position = 0;
    std::int32_t Spent = 0;  // of CodeLimit
    bool Complete = false;   // the code reached its limit
  };
  // Goes on with the steps of Encode that read nothing past Lower, a prefix in lower case that
  // begins with the text Progress has seen: every word beginning with the prefix has a code that
  // begins with Progress.Code. A map that encodes otherwise answers this otherwise too.
  virtual void ContinueSharedPart(std::string_view Lower, TCodeProgress& Progress) const;
  // Whether a sound-alike candidate at edit distance Distance from Word is close enough to offer.
  virtual bool AcceptsDistance(std::string_view Word, std::int32_t Distance) const;

  std::int32_t StartDepth = 2;
  bool DropRepeats = true;
  std::int32_t CodeLimit = 6;
  std::int32_t RuleLanguage = -1;
  std::int32_t DistanceDivisor = 2;
  std::int32_t MaxDistance = 4;

 private:
  // Encodes the word in lower case from where Progress stands; unless it is the whole word, stops
  // before a step that could read past its end.
  void EncodeLower(std::string_view Word, bool WholeWord, TCodeProgress& Progress) const;
  void AddEnglishRules();
  void AddRussianRules();
  void AddClassMap();
};

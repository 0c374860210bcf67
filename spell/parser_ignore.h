#pragma once

#include <string>
#include <string_view>

#include "base/object.h"
#include "common/control_parser.h"

// A rule that keeps text out of the check. Scanning rules move the parser past stretches of text
// while the engine looks for words; word rules only judge whole words. An empty word is never
// ignored by the rules here.
class TParserIgnore : public TObject {
 public:
  virtual bool IsScanningRule() const = 0;
  // At this character: skip a stretch (moving the parser forward) and answer true, or answer
  // false and leave the parser alone.
  virtual bool SkipAtChar(char Ch, TControlParser& Parser) = 0;
  // Whether SkipAtChar can skip at this character; the engine asks the rules only where one can.
  // A rule that does not say is asked everywhere.
  virtual bool MaySkipAt(char) const { return true; }
  // After Word, with the parser on the following character: skip what follows, or answer false.
  virtual bool SkipAfterWord(std::string_view Word, TControlParser& Parser) = 0;
  virtual bool IgnoresWord(std::string_view Word, TControlParser& Parser) = 0;
};

// A rule that only judges whole words.
class TWordIgnore : public TParserIgnore {
 public:
  bool IsScanningRule() const override { return false; }
  bool SkipAtChar(char, TControlParser&) override { return false; }
  bool MaySkipAt(char) const override { return false; }
  bool SkipAfterWord(std::string_view, TControlParser&) override { return false; }
};

// Mark-up: tags, comments and script blocks are skipped; entities ("&nbsp") are ignored.
class THTMLIgnore : public TParserIgnore {
 public:
  bool IsScanningRule() const override { return true; }
  bool SkipAtChar(char Ch, TControlParser& Parser) override;
  bool MaySkipAt(char Ch) const override { return Ch == '<'; }
  bool SkipAfterWord(std::string_view, TControlParser&) override { return false; }
  bool IgnoresWord(std::string_view Word, TControlParser& Parser) override;
};

// Internet addresses: "scheme:...", e-mail addresses and "www." paths are skipped to their end.
class TURLIgnore : public TParserIgnore {
 public:
  bool IsScanningRule() const override { return true; }
  bool SkipAtChar(char, TControlParser&) override { return false; }
  bool MaySkipAt(char) const override { return false; }
  bool SkipAfterWord(std::string_view Word, TControlParser& Parser) override;
  bool IgnoresWord(std::string_view Word, TControlParser& Parser) override;
};

// Words of a line that begins with one of QuoteChars (quoted e-mail).
class TQuotedLineIgnore : public TWordIgnore {
 public:
  explicit TQuotedLineIgnore(std::string QuoteChars = ">") : QuoteChars(std::move(QuoteChars)) {}
  bool IgnoresWord(std::string_view Word, TControlParser& Parser) override;

  std::string QuoteChars;

 private:
  std::string Line_;  // reused, so judging a word allocates nothing
};

// Words that equal their upper-case form (this includes words without letters).
class TUppercaseWordIgnore : public TWordIgnore {
 public:
  bool IgnoresWord(std::string_view Word, TControlParser& Parser) override;
};

// Words with a decimal digit.
class TNumbersIgnore : public TWordIgnore {
 public:
  bool IgnoresWord(std::string_view Word, TControlParser& Parser) override;
};

// Single letters each followed by a period: "e.g.", "U.S.A." (but not "etc." or "Ph.D.").
class TAbbreviationsIgnore : public TWordIgnore {
 public:
  bool IgnoresWord(std::string_view Word, TControlParser& Parser) override;
};

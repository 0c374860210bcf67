#include "spell/parser_ignore.h"

#include <algorithm>
#include <array>

#include "base/ansi_string.h"
#include "base/code_page.h"

namespace {

constexpr std::string_view kCommentOpener = "!--";
constexpr std::string_view kCommentCloser = "-->";
constexpr std::string_view kWebPrefix = "www.";
constexpr std::array<std::string_view, 9> kSchemes = {"http", "ftp",   "news",   "mailto", "nntp",
                                                      "file", "https", "telnet", "wais"};
// Where an address ends: line ends, blanks and the punctuation that surrounds addresses in text.
constexpr std::string_view kAddressEnds = "\r\n\t \"()[]{},<>'";

bool StartsWithText(std::string_view word, std::string_view prefix) {
  return word.size() >= prefix.size() && AnsiSameText(word.substr(0, prefix.size()), prefix);
}

// How far a tag may reach for its closing ">": beyond this a "<" is taken as prose. The bound also
// keeps a text full of unclosed "<" from being walked over and over.
constexpr std::size_t kMaxTagSpan = 8192;

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What may follow "<" in mark-up: a tag name, an end tag, a comment or declaration, a script block or
// a processing instruction. Anything else ("a < b") is prose.
bool OpensTag(char c) {
  return IsAsciiLetter(c) || c == '/' || c == '!' || c == '%' || c == '?';
}

// Walks the parser forward and can take every step back, so a "<" that turns out to be prose leaves
// the parser where it was.
class TLookahead {
 public:
  explicit TLookahead(TControlParser& parser) : Parser_(parser) {}

  char Current() { return Parser_.CurrentChar(); }
  std::size_t Steps() const { return Steps_; }
  void Next() {
    Parser_.MoveNext();  // the answer only says the end mark is passed; the text is still read
    ++Steps_;
  }
  void Rewind() {
    for (; Steps_ > 0; --Steps_) Parser_.MovePrior();
  }
  // Whether the characters from here on spell Sequence. On success the walk stands on the
  // sequence's last character; otherwise it is back where the match began.
  bool Match(std::string_view sequence) {
    for (std::size_t i = 0; i < sequence.size(); ++i) {
      if (Current() != sequence[i]) {
        for (; i > 0; --i, --Steps_) Parser_.MovePrior();
        return false;
      }
      if (i + 1 < sequence.size()) Next();
    }
    return true;
  }

 private:
  TControlParser& Parser_;
  std::size_t Steps_ = 0;
};

}  // namespace

bool THTMLIgnore::SkipAtChar(char Ch, TControlParser& Parser) {
  if (Ch != '<') return false;
  if (!Parser.MoveNext()) return true;
  TLookahead walk(Parser);
  if (!OpensTag(walk.Current())) {
    Parser.MovePrior();
    return false;
  }
  const bool comment = walk.Match(kCommentOpener);
  // The character that must stand before the closing ">" of "<% ... %>" and "<? ... ?>".
  const char opener = walk.Current();
  const bool script = !comment && (opener == '%' || opener == '?');
  bool afterOpener = false;
  while (walk.Current() != 0 && walk.Steps() <= kMaxTagSpan) {
    if ((!comment || walk.Match(kCommentCloser)) && walk.Current() == '>' && (!script || afterOpener))
      return true;
    afterOpener = walk.Current() == opener;
    walk.Next();
  }
  // Never closed: the "<" and what follows are text.
  walk.Rewind();
  Parser.MovePrior();
  return false;
}

bool THTMLIgnore::IgnoresWord(std::string_view Word, TControlParser&) {
  return !Word.empty() && Word.front() == '&';
}

bool TURLIgnore::SkipAfterWord(std::string_view Word, TControlParser& Parser) {
  const char c = Parser.CurrentChar();
  const bool address =
      (c == ':' && std::any_of(kSchemes.begin(), kSchemes.end(),
                               [&](std::string_view scheme) { return AnsiSameText(Word, scheme); })) ||
      c == '@' || ((c == '\\' || c == '/') && StartsWithText(Word, kWebPrefix));
  if (!address) return false;
  while (kAddressEnds.find(Parser.CurrentChar()) == std::string_view::npos && Parser.MoveNext()) {
  }
  return true;
}

bool TURLIgnore::IgnoresWord(std::string_view Word, TControlParser&) {
  return StartsWithText(Word, kWebPrefix);
}

bool TQuotedLineIgnore::IgnoresWord(std::string_view Word, TControlParser& Parser) {
  if (Word.empty()) return false;
  Parser.CurrentLine(Line_);
  return !Line_.empty() && QuoteChars.find(Line_.front()) != std::string::npos;
}

bool TUppercaseWordIgnore::IgnoresWord(std::string_view Word, TControlParser&) {
  const TCodePage& codePage = ActiveCodePage();
  return !Word.empty() &&
         std::all_of(Word.begin(), Word.end(), [&](char c) { return codePage.Upper(c) == c; });
}

bool TNumbersIgnore::IgnoresWord(std::string_view Word, TControlParser&) {
  return std::any_of(Word.begin(), Word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool TAbbreviationsIgnore::IgnoresWord(std::string_view Word, TControlParser&) {
  if (Word.find('.') == std::string_view::npos) return false;
  std::string_view rest = Word;
  while (rest.size() >= 3 && rest[1] == '.') rest.remove_prefix(2);
  return rest.size() < 3;
}

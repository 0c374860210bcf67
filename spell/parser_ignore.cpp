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

// Whether the characters from the parser's position on spell Sequence. On success the parser stands
// on the sequence's last character; otherwise it is back where the match began.
bool MatchSequence(TControlParser& parser, std::string_view sequence) {
  std::size_t moved = 0;
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    if (parser.CurrentChar() != sequence[i]) {
      for (; moved > 0; --moved) parser.MovePrior();
      return false;
    }
    if (i + 1 < sequence.size()) {
      parser.MoveNext();  // advances even at the end, where CurrentChar then fails the match
      ++moved;
    }
  }
  return true;
}

}  // namespace

bool THTMLIgnore::SkipAtChar(char Ch, TControlParser& Parser) {
  if (Ch != '<') return false;
  if (!Parser.MoveNext()) return true;
  const bool comment = MatchSequence(Parser, kCommentOpener);
  // The character that must stand before the closing ">" of "<% ... %>" and "<? ... ?>".
  const char opener = Parser.CurrentChar();
  const bool script = !comment && (opener == '%' || opener == '?');
  bool afterOpener = false;
  for (;;) {
    const bool over = (!comment || MatchSequence(Parser, kCommentCloser)) && Parser.CurrentChar() == '>' &&
                      (!script || afterOpener);
    if (over) break;
    afterOpener = Parser.CurrentChar() == opener;
    if (!Parser.MoveNext()) break;
  }
  return true;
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

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/code_page_tables.h"

// A single-byte Windows code page: the suite's strings hold bytes of one of these. Each carries its
// map to UTF-16 and its case tables, which follow what Windows does for that code page's letters.
// The program's own strings are in 1252 or 1251; a document's text can be in any of them, each run
// in the code page of its font's character set.
class TCodePage {
 public:
  static constexpr int cpWestern = 1252;
  static constexpr int cpCyrillic = 1251;
  // Every single-byte page, in the order a character that the page of its text lacks looks for
  // another: Western and Central European first, as they share the most letters with others.
  static constexpr std::array<int, 10> kSingleBytePages = {1252, 1250, 1251, 1253, 1254,
                                                           1257, 1255, 1256, 1258, 874};

  // The code page with this number; any number other than 1251 gives 1252, the suite's default.
  static const TCodePage& Get(int codePage);
  // Any of the single-byte pages; null for another number.
  static const TCodePage* Find(int codePage);

  int Id() const { return Id_; }

  char Upper(char c) const { return static_cast<char>(Upper_[static_cast<std::uint8_t>(c)]); }
  char Lower(char c) const { return static_cast<char>(Lower_[static_cast<std::uint8_t>(c)]); }
  bool IsUpper(char c) const { return Lower(c) != c; }
  bool IsLower(char c) const { return Upper(c) != c; }
  // Letters with case, plus the caseless letters of the code page (such as German sharp s).
  bool IsAlpha(char c) const { return Alpha_[static_cast<std::uint8_t>(c)]; }

  std::string UpperCase(std::string_view s) const;
  std::string LowerCase(std::string_view s) const;

  // Bytes the code page leaves undefined map to the control character of the same number, as Windows
  // does, so every string survives a round trip.
  char16_t ToUnicode(char c) const { return Unicode_[static_cast<std::uint8_t>(c)]; }
  // False when the character has no byte in this code page.
  bool FromUnicode(char16_t u, char& out) const;

  std::u16string ToUtf16(std::string_view s) const;
  std::string ToUtf8(std::string_view s) const;
  // Characters without a byte here (and each surrogate pair) become the replacement byte.
  std::string FromUtf16(std::u16string_view s, char replacement = '?') const;

 private:
  TCodePage(int id, const THighHalf& high);

  int Id_;
  std::array<char16_t, 256> Unicode_{};
  std::array<std::uint8_t, 256> Upper_{};
  std::array<std::uint8_t, 256> Lower_{};
  std::array<bool, 256> Alpha_{};
};

// Appends a character of the Basic Multilingual Plane in UTF-8.
void AppendUtf8(std::string& out, char16_t u);

// Windows font character sets that name no script of their own.
constexpr int kAnsiCharset = 0;
constexpr int kDefaultCharset = 1;
constexpr int kSymbolCharset = 2;

// The code page a font's text is in: the active page for the default set (and for a font that names
// none, -1); 0 for a set whose text is in no single-byte page (symbol, OEM, the double-byte sets).
int CodePageOfCharset(int charset);
// The character set of the fonts for a single-byte page; -1 for any other number.
int CharsetOfCodePage(int codePage);

// The code page of the running program, which "ANSI" case rules follow: the system's own (1251 or
// 1252; any other counts as 1252) until the program sets another.
const TCodePage& ActiveCodePage();
void SetActiveCodePage(int codePage);

// Selects a code page for a scope and restores the previous one when the scope ends.
class TCodePageScope {
 public:
  explicit TCodePageScope(int codePage);
  ~TCodePageScope();
  TCodePageScope(const TCodePageScope&) = delete;
  TCodePageScope& operator=(const TCodePageScope&) = delete;

 private:
  int Saved_;
};

// Letters written as a base letter and a combining mark ("a" and U+0308), as some files and pages
// give them, and the precomposed letter that is the same character ("\u00E4"), the form the code
// pages hold.

// The precomposed letter of `base` with the combining mark `mark`, among the letters some Windows
// single-byte code page holds; 0 where there is none.
char16_t ComposedLetter(char16_t base, char16_t mark);

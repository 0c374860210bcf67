// adm_compiler: compiles a UTF-8 word list (one word a line) into a main dictionary file.
//
//   adm_compiler [--title TEXT] [--language NUMBER] WORDLIST OUTPUT
//
// Words are converted to Windows-1252; words without a Windows-1252 form, or that the dictionary
// cannot hold, are left out and counted. A word written with accents ("D\xFCrer", "adi\xF3s") is also
// added in plain letters, as English text mostly writes it ("Durer", "adios").
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "base/ansi_string.h"
#include "base/code_page.h"
#include "base/exception.h"
#include "base/safe_save.h"
#include "common/unicode_text.h"
#include "spell/adm_builder.h"

namespace {

std::optional<std::string> ToWestern(std::string_view utf8) {
  const std::optional<std::u16string> text = DecodeUtf8(utf8);
  if (!text) return std::nullopt;
  return UnicodeToAnsi(*text, TCodePage::Get(TCodePage::cpWestern));
}

// The plain letter of each Windows-1252 letter from 0xC0 on, '?' where there is none (\xC6, \xDF...).
constexpr std::string_view kPlainLetters = "AAAAAA?CEEEEIIII?NOOOOO?OUUUUY??aaaaaa?ceeeeiiii?nooooo?ouuuuy?y";

char PlainLetter(char c) {
  switch (const auto code = static_cast<unsigned char>(c)) {
    case 0x8A:
      return 'S';
    case 0x9A:
      return 's';
    case 0x8E:
      return 'Z';
    case 0x9E:
      return 'z';
    case 0x9F:
      return 'Y';
    default:
      return code >= 0xC0 ? kPlainLetters[code - 0xC0] : c;
  }
}

// The word in plain letters, or nothing when it has no accented letter or one without a plain form.
std::optional<std::string> WithoutAccents(std::string word) {
  bool changed = false;
  for (char& c : word) {
    const char plain = PlainLetter(c);
    if (plain == '?') return std::nullopt;
    changed |= plain != c;
    c = plain;
  }
  if (!changed) return std::nullopt;
  return word;
}

int Usage() {
  std::fprintf(stderr, "usage: adm_compiler [--title TEXT] [--language NUMBER] WORDLIST OUTPUT\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  TAdmBuilder builder;
  builder.Title = "American English";
  std::string input;
  std::string output;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if ((arg == "--title" || arg == "--language") && i + 1 < argc) {
      const std::string_view value = argv[++i];
      std::int32_t language = 0;
      if (arg == "--title") {
        builder.Title = value;
      } else if (TryStrToInt(value, language)) {
        builder.Language = static_cast<std::uint32_t>(language);
      } else {
        return Usage();
      }
    } else if (input.empty()) {
      input = arg;
    } else if (output.empty()) {
      output = arg;
    } else {
      return Usage();
    }
  }
  if (output.empty()) return Usage();

  std::ifstream list(input, std::ios::binary);
  if (!list) {
    std::fprintf(stderr, "adm_compiler: cannot read %s\n", input.c_str());
    return 1;
  }
  std::size_t added = 0;
  std::size_t skipped = 0;
  std::size_t plain = 0;
  for (std::string line; std::getline(list, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const std::optional<std::string> word = ToWestern(line);
    if (word && builder.AddWord(*word)) {
      ++added;
      if (const std::optional<std::string> plainWord = WithoutAccents(*word);
          plainWord && builder.AddWord(*plainWord))
        ++plain;
    } else {
      ++skipped;
    }
  }
  try {
    const std::vector<std::uint8_t> file = builder.Build();
    SafeSaveFile(output, std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
    std::printf(
        "adm_compiler: %zu words compiled, %zu more in plain letters, %zu left out, %zu bytes written to "
        "%s\n",
        added, plain, skipped, file.size(), output.c_str());
  } catch (const Exception& e) {
    std::fprintf(stderr, "adm_compiler: %s\n", e.Message.c_str());
    return 1;
  }
  return 0;
}

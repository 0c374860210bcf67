// adm_compiler: compiles a UTF-8 word list (one word a line) into a main dictionary file.
//
//   adm_compiler [--title TEXT] [--language NUMBER] WORDLIST OUTPUT
//
// Words are converted to Windows-1252; words without a Windows-1252 form, or that the dictionary
// cannot hold, are left out and counted.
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
  for (std::string line; std::getline(list, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const std::optional<std::string> word = ToWestern(line);
    if (word && builder.AddWord(*word)) {
      ++added;
    } else {
      ++skipped;
    }
  }
  try {
    const std::vector<std::uint8_t> file = builder.Build();
    SafeSaveFile(output, std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
    std::printf("adm_compiler: %zu words compiled, %zu left out, %zu bytes written to %s\n", added, skipped,
                file.size(), output.c_str());
  } catch (const Exception& e) {
    std::fprintf(stderr, "adm_compiler: %s\n", e.Message.c_str());
    return 1;
  }
  return 0;
}

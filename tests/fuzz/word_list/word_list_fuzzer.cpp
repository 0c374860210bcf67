// Word lists written by other programs, in any encoding: every line read is a non-empty line of
// the code page, without line breaks.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/code_page.h"
#include "base/string_list.h"
#include "spell/word_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (int codePage : {TCodePage::cpWestern, TCodePage::cpCyrillic}) {
    TStringList lines;
    ReadWordList(bytes, TCodePage::Get(codePage), lines);
    for (int i = 0; i < lines.Count(); ++i) {
      const std::string line = lines.Get(i);
      if (line.empty() || line.find_first_of("\r\n") != std::string::npos) std::abort();
    }
  }
  return 0;
}

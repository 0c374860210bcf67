// Comma and delimited text arrive in option strings and settings: any bytes must parse, and the
// items must survive being joined and split again. Numbers in such text go through TryStrToInt.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/ansi_string.h"
#include "base/string_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the delimiter and whether it is strict, the rest is the text.
  char delimiter = static_cast<char>(data[0] | 1);
  bool strict = (data[0] & 1) != 0;
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (delimiter == '"') return 0;

  TStringList list;
  list.Delimiter = delimiter;
  list.StrictDelimiter = strict;
  list.SetDelimitedText(text);
  TStringList again;
  again.Delimiter = delimiter;
  again.StrictDelimiter = strict;
  again.SetDelimitedText(list.DelimitedText());
  if (!again.Equals(list)) std::abort();

  list.SetCommaText(text);
  again.SetCommaText(list.CommaText());
  if (!again.Equals(list)) std::abort();

  std::int32_t value = 0;
  if (TryStrToInt(text, value) && StrToInt(IntToStr(value)) != value) std::abort();
  return 0;
}

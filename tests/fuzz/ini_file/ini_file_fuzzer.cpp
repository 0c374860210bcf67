// Ini files come from users' editors (the spell library's ini file, the ini configuration store):
// any bytes must parse, and writing the parsed file back must give a file that parses to the same
// settings.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/ini_file.h"
#include "base/string_list.h"

namespace {

std::string Settings(TMemIniFile& ini) {
  std::string all;
  TStringList sections;
  TStringList values;
  ini.ReadSections(sections);
  for (int i = 0; i < sections.Count(); ++i) {
    ini.ReadSectionValues(sections[i], values);
    all += "[" + sections[i] + "]" + values.Text();
  }
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  TMemIniFile first("");
  first.SetText(text);
  TMemIniFile second("");
  second.SetText(first.Text());
  if (second.Text() != first.Text() || Settings(second) != Settings(first)) std::abort();
  try {
    first.WriteString("Fuzz", "Key", text.substr(0, 16));
  } catch (const EIniFileException&) {
    // Values with line breaks are refused.
  }
  return 0;
}

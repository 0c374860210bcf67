// Option strings and ini files reach the spell library from any program that calls it: every byte
// sequence must read without a crash, each numeric option must come back as its default or as the
// caller's digits (clipped, never wrapped into a negative), and the ini file the option string
// names must be the caller's own text. The input is an option string, then after a NUL the text of
// an ini file.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "apps/spelllib/lexivet_ini.h"
#include "apps/spelllib/lexivet_options.h"
#include "base/ansi_string.h"
#include "base/ini_file.h"

namespace {

constexpr std::string_view NumericOptions[] = {OptionLeft,      OptionTop,       OptionWidth,
                                               OptionHeight,    OptionMaxWidth,  OptionMinWidth,
                                               OptionMaxHeight, OptionMinHeight, OptionSilent};

void Require(bool holds) {
  if (!holds) std::abort();
}

// The option's number must agree with its text: the default when the text is the default, else
// the digits' value clipped to the largest 32-bit number.
void CheckNumber(std::string_view options, std::string_view name) {
  const std::int32_t number = ReadOptionInt(options, name);
  const std::string text = ReadOptionStr(options, name);
  if (!IsAllDigits(text)) {
    Require(text == "-1" && number == -1);
    return;
  }
  Require(number >= 0);
  const std::string_view digits =
      std::string_view(text).substr(std::min(text.find_first_not_of('0'), text.size()));
  if (digits.size() > 10) {
    Require(number == std::numeric_limits<std::int32_t>::max());
  } else {
    const long long value = digits.empty() ? 0 : std::stoll(std::string(digits));
    Require(number ==
            static_cast<std::int32_t>(std::min<long long>(value, std::numeric_limits<std::int32_t>::max())));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = input.find('\0');
  const std::string_view options = input.substr(0, nul);
  const std::string_view iniText = nul == std::string_view::npos ? std::string_view{} : input.substr(nul + 1);

  for (std::string_view name : NumericOptions) CheckNumber(options, name);
  const TViewerOptions viewer = ReadViewerOptions(options);
  const TViewerPlacement& placement = viewer.Placement;
  Require(placement.Left >= -1 && placement.Top >= -1 && placement.Width >= -1 && placement.Height >= -1);
  Require(placement.MaxWidth >= 0 && placement.MinWidth >= 0 && placement.MaxHeight >= 0 &&
          placement.MinHeight >= 0);
  // What the viewer read, written as a ZephSpell object writes it, reads back the same.
  Require(ReadViewerOptions(PlacementOptionString(placement)).Placement == placement);
  // The ini path is a piece of the caller's (lower-cased) string, never anything beyond it.
  Require(AnsiLowerCase(options).find(viewer.IniFile) != std::string::npos);
  Require(viewer.IniFile.find(';') == std::string::npos);

  const std::string path = IniFilePath(viewer.IniFile, "C:\\Host\\host.exe");
  Require(viewer.IniFile.empty() ? path == "C:\\Host\\Lexivet.ini" : path == viewer.IniFile);

  TMemIniFile ini("");
  ini.SetText(iniText);
  const TLexivetIniSettings settings = ReadLexivetIni(ini, "C:\\Host\\host.exe");
  Require(!settings.ConfigFile.empty() || ini.ValueExists(LexivetIniSection, IniConfigFile));
  return 0;
}

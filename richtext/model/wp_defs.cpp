#include "richtext/model/wp_defs.h"

#include "base/platform_services.h"
#include "richtext/model/component_strings.h"

#include "richtext/model/page_def.h"

namespace {

constexpr std::size_t kMaxCaption = 255;

constexpr std::array<std::uint32_t, 32> MakeBitMask() {
  std::array<std::uint32_t, 32> masks{};
  for (int i = 0; i < 32; ++i) masks[i] = 1u << i;
  return masks;
}

constexpr std::uint8_t DigitValue(int c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
  return 0;
}

constexpr std::array<std::uint8_t, 256> MakeHexValues() {
  std::array<std::uint8_t, 256> values{};
  for (int c = 0; c < 256; ++c) values[c] = DigitValue(c);
  return values;
}

constexpr std::array<bool, 256> MakeHexFlags() {
  std::array<bool, 256> flags{};
  for (int c = 0; c < 256; ++c)
    flags[c] = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
  return flags;
}

}  // namespace

TColor AutomaticColor = 0;
char OpeningBracket = '[';
char ClosingBracket = ']';
TColor MisspellingColor = 0x0000FF;
TPageSizeLookup PageSizeLookup = PageSizeFromDimensions;
char DecimalChar = SystemLocale().DecimalSeparator;

int StringOffset = 0;
std::function<bool(int id, std::string& text)> StringResources = ComponentStringResource;
TLoadStringProc WPLoadStr = LoadOffsetString;

void LoadOffsetString(int id, std::string& text) {
  text.clear();
  if (StringResources && !StringResources(id + StringOffset, text)) text.clear();
}

const std::array<std::uint32_t, 32> BitMask = MakeBitMask();
int ScreenPixelsPerInch = 96;
int FontCacheSize = 50;
int DefaultFontSize = 10;
char BulletChar = 108;
std::string BulletFont = "WingDings";

const std::array<bool, 256> HexDigitFlag = MakeHexFlags();
const std::array<std::uint8_t, 256> HexDigitValue = MakeHexValues();

std::string FormatGroupCaption(std::string_view text) {
  std::size_t start = text.find_first_not_of(' ');
  text = start == std::string_view::npos ? std::string_view() : text.substr(start);
  text = text.substr(0, kMaxCaption);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  while (!text.empty() && text.back() == ':') text.remove_suffix(1);
  return " " + std::string(text) + " ";
}

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The option string a caller hands to a check: entries "name=value" separated by ";", for example
// "x=100;y=80;w=400;h=300;sil=1". The whole string is lower-cased before it is read, so names and
// values (an ini path too) are case-insensitive. Names are matched exactly, blanks included; an
// entry without "=" is ignored; when a name comes twice, the first entry counts. A number counts
// only when it is digits alone, so a sign, a blank or a point makes it count as absent.

// Option names.
inline constexpr std::string_view OptionLeft = "x";
inline constexpr std::string_view OptionTop = "y";
inline constexpr std::string_view OptionWidth = "w";
inline constexpr std::string_view OptionHeight = "h";
inline constexpr std::string_view OptionMaxWidth = "maxw";
inline constexpr std::string_view OptionMinWidth = "minw";
inline constexpr std::string_view OptionMaxHeight = "maxh";
inline constexpr std::string_view OptionMinHeight = "minh";
inline constexpr std::string_view OptionSilent = "sil";
inline constexpr std::string_view OptionIniFile = "inifile";

// True for a non-empty text of the characters 0-9 only.
bool IsAllDigits(std::string_view text);

// The value of a numeric option: -1 for "x", "y", "w" and "h", 0 for every other name when the
// entry is absent or not all digits. Digits beyond a signed 32-bit number are clipped to its
// largest value, so a caller's oversized number cannot wrap into a negative one.
std::int32_t ReadOptionInt(std::string_view options, std::string_view name);

// The value as text: "inifile" gives its value unchanged (empty when absent, which means the
// default ini file); other names give their digits, or "-1" / "0" as ReadOptionInt's defaults.
std::string ReadOptionStr(std::string_view options, std::string_view name);

// Where the "Spelling" viewer goes and how far it may be sized: what an option string says, and what a
// ZephSpell object keeps for its client's next option string.
struct TViewerPlacement {
  // Screen pixels; each used only when >= 0.
  std::int32_t Left = -1;
  std::int32_t Top = -1;
  std::int32_t Width = -1;
  std::int32_t Height = -1;
  // Size constraints; 0 = none.
  std::int32_t MaxWidth = 0;
  std::int32_t MinWidth = 0;
  std::int32_t MaxHeight = 0;
  std::int32_t MinHeight = 0;

  friend bool operator==(const TViewerPlacement&, const TViewerPlacement&) = default;
};

// "x=..;y=..;w=..;h=..;maxw=..;minw=..;maxh=..;minh=.." in that order, every value as a decimal number
// (a negative one reads back as absent).
std::string PlacementOptionString(const TViewerPlacement& placement);

// Everything one option string says about a check through the viewer.
struct TViewerOptions {
  TViewerPlacement Placement;
  // No end-of-check message.
  bool Silent = false;
  // Full path of the ini file to use instead of the default; empty = the default.
  std::string IniFile;

  friend bool operator==(const TViewerOptions&, const TViewerOptions&) = default;
};

TViewerOptions ReadViewerOptions(std::string_view options);

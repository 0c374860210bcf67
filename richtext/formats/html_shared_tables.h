#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the HTML reader and writer agree on: the seven HTML font sizes and the character entities.

constexpr int kHtmlSizeCount = 7;
constexpr int kDefaultHtmlSize = 3;

// The HTML size (1..7) whose point range holds `points`; 3 when none does.
int HtmlSizeOfPoints(int points);
// The point size an HTML size stands for; the size is clamped to 1..7 first.
int PointsOfHtmlSize(int htmlSize);

// One named character entity. `Code` is the character's byte in code page 1252; readers map it
// through Unicode into the active code page, so a name means the same character everywhere.
struct THtmlEntity {
  std::uint8_t Code;
  std::string_view Name;
};

// The character a named entity of the writer's table stands for (compared with case), as its 1252
// byte; -1 when the name is not in it. The reader knows the whole HTML 4 set (HtmlEntityCodePoint).
int HtmlEntityCode(std::string_view name);
// The entity name the writer uses for a 1252 byte; empty when the byte is written as it is.
std::string_view HtmlEntityName(std::uint8_t code);

// The character of an entity's body (the text between "&" and ";": "#233" or "eacute") in the
// active code page: numeric references by their Unicode code point, names by the character they
// name, decimal or hexadecimal ("#x"); "?" where the code page has no such character or the number
// is too large, 0 for the number 0, which names no character. -1 for a name not in the table and a
// number that does not convert. `lossy` is set when the "?" stands for a character the code page lacks.
int HtmlEntityChar(std::string_view body, bool& lossy);
// The Unicode character of an entity's body, as HtmlEntityChar reads it; a number too large for any
// character gives one past the last. -1 where HtmlEntityChar answers -1.
std::int64_t HtmlEntityCodePoint(std::string_view body);
// The text with every entity the table or a number resolves replaced by its character; others stay.
// `lossy` is set when one of them had no character in the code page.
std::string DecodeHtmlEntities(std::string_view text, bool& lossy);

#pragma once

#include <string>
#include <string_view>

// The format names a page's editor loads and saves with. Only a name ending in ".rtf" is rich text;
// every other file, ".htm" and ".html" included, is read and written as plain ANSI text.
inline constexpr char AutoFormat[] = "AUTO";
inline constexpr char RtfFormat[] = "RTF";
inline constexpr char AnsiFormat[] = "ANSI";

bool IsRtfExtension(std::string_view extension);
bool IsHtmlExtension(std::string_view extension);

// Loading an ".rtf" file lets the reader recognise its content (a plain file named .rtf still opens);
// anything else loads as ANSI text.
std::string LoadFormatFor(std::string_view path);
// Saving writes RTF for an ".rtf" name and ANSI text for any other.
std::string SaveFormatFor(std::string_view path);

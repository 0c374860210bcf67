#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TCodePage;
class TStream;
class TWPCustomTextReader;

// Small pieces the HTML writer and the in-text objects share to read and write HTML.

// The text with every character the page would take for markup (quotes, "<", "&" ...) as an entity,
// and outside the Western code page every byte above ASCII as the number of its character. The text
// is in the active code page, or in `page` where given (a run in a font of another character set).
std::string HtmlEscaped(std::string_view text);
void AppendHtmlEscaped(std::string& out, std::string_view text, const TCodePage* page = nullptr);
// `"text"` with the text escaped.
std::string HtmlQuotedValue(std::string_view text);
// The lower-case name of a tag given as its whole text ("</OPTION>" gives "option"); `closing`
// tells whether it began with "/".
std::string HtmlTagNameOf(std::string_view tagText, bool& closing);
// The attribute's text as the reader gives it (unquoted, entities decoded, so it may hold quotes);
// none when the tag lacks the attribute.
std::optional<std::string> HtmlAttributeText(TWPCustomTextReader& reader, std::string_view name);
// The leading digits of an attribute (after a quote and blanks) as a count in 64 bits, saturating
// instead of overflowing; 0 without digits or without the attribute.
std::int64_t HtmlAttributeCount(TWPCustomTextReader& reader, std::string_view name);
// Writes the whole text; false when the stream took less.
bool WriteAll(TStream& stream, std::string_view text);

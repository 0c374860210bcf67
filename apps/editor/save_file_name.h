#pragma once

#include <functional>
#include <string>
#include <string_view>

// How the Save As command names a file: the name it proposes and the extension the chosen filter
// adds to a name typed without one.

// The extension (without its dot) of the index-th pair (counted from 1) of a dialog filter
// ("Text (*.txt)|*.txt|..."): at most three characters of the pattern after its "*.", ending before
// a wildcard or the ";" of a second pattern, so "*.htm;*.html" gives "htm". Empty for "*.*", for an
// index outside the filter and for a pattern that does not start with "*." (the filter comes from
// the registry and may be anything).
std::string FilterExtension(int index, std::string_view filter);

// The chosen name with "." and the extension appended when the name has none (an empty extension
// still appends the dot, so the name says it was given without one).
std::string WithFilterExtension(const std::string& fileName, const std::string& extension);

// Paragraph `index` of the document's text, empty beyond its last paragraph.
using TParagraphText = std::function<std::string(int index)>;

// The name Save As proposes for a page. An untitled page (its tab caption starts with "untitled")
// proposes the start of its text: the first non-empty paragraph among the first 51, cut to 60
// characters, cut again before the first character a file name cannot hold or that would make
// the dialog read it as a path or pattern, and trimmed. A page with a file proposes its file name
// without the extension.
std::string ProposedSaveName(std::string_view tabCaption, std::string_view fileName,
                             const TParagraphText& paragraph);

inline constexpr char UntitledPrefix[] = "untitled";

#pragma once

#include <cstddef>
#include <string>

// The formatting dialogs' captions in German and Russian as a string table of the rich-text
// component would give them: longer than the English ones, and in Cyrillic, so the layout checks see
// what those users see. Every other language shows the English captions the forms are built with.

// The string offset that selects a language's texts (0, English, for the languages without any).
int DialogTestTextOffset(std::size_t language);
// A loader for the engine's string hook: the text of an id shifted by one of those offsets.
bool DialogTestText(int id, std::string& text);

#pragma once

#include <string>

#include "common/language_type.h"

// The rich-text component's own string table: the captions of its dialogs and rulers (52000 to
// 52091, the paragraph dialog's sample text among them) and its messages (56501 to 56565), one copy per
// interface language, each copy shifted by the language's string offset (0 for English). It is the engine's
// default string source, so a program loads its texts through `WPLoadStr` without registering anything.

// The string offset of the Russian copy: no row of the language table selects it, so it takes the
// place in the offsets that the table leaves free.
constexpr int RussianStringOffset = 1600;

// The string offset that selects a language's copy of the texts.
int ComponentStringOffset(TSpellLanguageType language);

// The text of a shifted id in its language's code page (1251 for Russian, 1252 for the others);
// false for an id the table does not hold.
bool ComponentStringResource(int id, std::string& text);

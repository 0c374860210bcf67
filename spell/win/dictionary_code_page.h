#pragma once

class TVerbaSpell3Base;

// The single-byte code page of the words of the main dictionary the component checks with first,
// taken from the dictionary's language (its low byte is the primary language) and the system's
// default ANSI code page for that language. Dictionaries carry no code page of their own. Without a
// dictionary, or for a language whose code page is not single-byte, the system's code page.
// Loads the component's configuration when it is not loaded yet, which opens its dictionaries.
int DictionaryCodePage(TVerbaSpell3Base& Spell);

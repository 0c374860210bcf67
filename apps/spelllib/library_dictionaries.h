#pragma once

#include "base/string_list.h"

class TWPKitVerbaSpell;

// Fills `folders` with where the library looks for its dictionaries, in this order: the host program's folder
// ("%AppDir%") and then the library's own folder, so a host that carries no dictionaries (a script host, a
// program installed elsewhere) checks with the ones installed beside the library. A system folder is left
// out: the library never makes its files (custom dictionaries) there. New custom dictionaries go to
// the first folder listed.
void ListLibraryDictionaryFolders(TStringList& folders);

// A check with no main dictionary would mark every word as misspelt: it fails instead, with the
// missing-file error naming the first main dictionary the configuration asks for.
void RequireMainDictionary(TWPKitVerbaSpell& spell);

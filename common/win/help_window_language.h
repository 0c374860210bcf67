#pragma once

#include "common/language_type.h"

// Puts the help window's message texts into the interface language (in its code page).
void TranslateHelpWindow(TSpellLanguageType language);

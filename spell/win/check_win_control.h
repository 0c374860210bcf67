#pragma once

#include <cstdint>

#include "base/win/windows_api.h"

class TVerbaSpell3Base;

// Checks a multi-line edit or rich-edit control of the program's own windows with the spelling
// component, in one of the component's check modes (the selection, from the caret, the whole
// text, the selection and then the rest).
void CheckWinControl(TVerbaSpell3Base& Spell, HWND Control, std::int32_t Mode);

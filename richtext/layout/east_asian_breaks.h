#pragma once

// Where a line of Chinese or Japanese text may end though no blank stands there: between two
// ideographs or kana, as every word processor breaks these scripts, but not before a closing
// bracket, a full stop or comma, a prolonged sound mark or a small kana, and not after an opening
// bracket.
bool MayBreakBetween(char16_t before, char16_t after);

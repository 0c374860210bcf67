#pragma once

#include <cstdint>
#include <string>

// The names of the suite's interface languages as each of them writes them, in the code page of the
// language they are written in (1252 for all ten).

// The name of the language `named` in the language `in`, both Windows language identifiers; empty
// when either is not one of the ten.
std::string LanguageNameIn(std::uint16_t named, std::uint16_t in);

#pragma once

#include <cstdint>

// What the library's editor window answers when it has closed.
inline constexpr std::int32_t InstantSpellClosed = 2;

// Opens the Divudur Ezeri window and handles messages until it has closed; then the window is
// freed. A quit message ends the wait at once: the window goes (keeping its settings) and the quit
// message is posted again, so the caller's own loop ends as well.
std::int32_t RunInstantSpell();

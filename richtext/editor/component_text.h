#pragma once

#include <string>
#include <string_view>

// One of the rich-text component's texts in the interface language (through the engine's string
// hook), or the English text the form was built with when the language has none.
std::string ComponentText(int id, std::string_view english);

#include "reference/trim_lookup_word.h"

#include "base/ansi_string.h"

namespace {

constexpr std::string_view kClinging = " !\"'(),.:;";

}  // namespace

std::string TrimLookupWord(std::string_view text) {
  text = Trim(text);
  const std::size_t last = text.find_last_not_of(kClinging);
  if (last == std::string_view::npos) return {};
  text = text.substr(0, last + 1);
  return std::string(text.substr(text.find_first_not_of(kClinging)));
}

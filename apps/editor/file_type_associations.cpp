#include "apps/editor/file_type_associations.h"

#include <algorithm>

namespace {

bool ExtensionCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

bool TFileTypeAssociations::LooksLikeExtension(const std::string& text) {
  if (text.size() < 2 || text.size() > MaxExtensionLength + 1 || text.front() != '.') return false;
  return std::all_of(text.begin() + 1, text.end(), ExtensionCharacter);
}

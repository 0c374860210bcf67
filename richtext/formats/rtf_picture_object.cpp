#include "richtext/formats/rtf_picture_object.h"

#include <map>

#include "base/ansi_string.h"

namespace {

std::string Key(std::string_view extension) {
  if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
  return AnsiUpperCase(extension);
}

std::map<std::string, std::string>& Extensions() {
  static std::map<std::string, std::string> extensions;
  return extensions;
}

}  // namespace

void RegisterObjectExtension(std::string_view className, std::string_view extension) {
  Extensions()[Key(extension)] = std::string(className);
}

std::string FindObjectClassForExtension(std::string_view extension) {
  const auto it = Extensions().find(Key(extension));
  return it == Extensions().end() ? std::string() : it->second;
}

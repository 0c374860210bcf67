#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/memory_stream.h"
#include "richtext/model/custom_text_reader.h"
#include "richtext/model/wp_object.h"

// A reader that only answers attribute questions, for objects asked to read one tag.
class TAttributeReader : public TWPCustomTextReader {
 public:
  const char* GetAttribute(std::string_view name) override {
    const auto it = Attributes.find(std::string(name));
    return it == Attributes.end() ? nullptr : it->second.c_str();
  }
  void HandleEscapeChar(std::uint8_t) override {}
  bool HandleChar(std::uint8_t) override { return false; }
  void AddChar(std::uint8_t) override {}
  void AddRawChar(std::uint8_t) override {}
  void SetStream(TStream*) override {}
  int Parse(TStream&, TParagraph*&) override { return 0; }

  std::map<std::string, std::string> Attributes;  // by upper-case name
};

// A copy of the object made through its object stream, as documents copy objects.
template <class T>
std::unique_ptr<T> CloneAs(const T& object) {
  std::unique_ptr<TWPObject> copy = object.Clone(nullptr);
  auto* typed = dynamic_cast<T*>(copy.get());
  if (typed == nullptr) return nullptr;
  static_cast<void>(copy.release());
  return std::unique_ptr<T>(typed);
}

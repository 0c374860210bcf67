#include "spell/ini_config_backend.h"

namespace {

// What the ini reader strips from the ends of a value: blanks and control characters, and one pair
// of matching quotes.
bool Unstable(char c) {
  return static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\'';
}

std::string Protected(const std::string& value) {
  if (value.empty() || (!Unstable(value.front()) && !Unstable(value.back()))) return value;
  return '"' + value + '"';
}

}  // namespace

TIniConfigBackend::TIniConfigBackend(std::string FileName, std::string Section)
    : Ini_(std::move(FileName)), Section_(std::move(Section)) {}

void TIniConfigBackend::ReadValue(const std::string& Key, std::string& Value) {
  Value = Ini_.ReadString(Section_, Key, Value);
}

void TIniConfigBackend::WriteValue(const std::string& Key, const std::string& Value) {
  Ini_.WriteString(Section_, Key, Protected(Value));
  Written_ = true;
}

void TIniConfigBackend::Commit() {
  if (Written_) Ini_.UpdateFile();
}

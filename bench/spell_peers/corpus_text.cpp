#include "corpus_text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "base/code_page.h"

namespace {

bool IsAsciiLetter(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsApostrophe(unsigned char c) {
  return c == '\'' || c == 0x92;
}

// Length of the UTF-8 sequence at `at` and its code point; 0 when the bytes are not one.
std::size_t DecodeUtf8(std::string_view text, std::size_t at, char32_t& point) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2, point = lead & 0x1F;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3, point = lead & 0x0F;
  else
    return 0;
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    point = (point << 6) | (byte(i) & 0x3F);
  }
  return length;
}

}  // namespace

std::string ReadCorpus(const std::string& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  if (files.empty()) throw std::runtime_error("no corpus files in " + folder);
  std::string text;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    text += "\r\n";
  }
  return text;
}

std::string ToWindows1252(std::string_view text) {
  const TCodePage& western = TCodePage::Get(TCodePage::cpWestern);
  std::string result;
  result.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    char32_t point = 0;
    const std::size_t length = DecodeUtf8(text, at, point);
    if (length == 0) {
      result += text[at++];
      continue;
    }
    char converted = '?';
    western.FromUnicode(static_cast<char16_t>(point), converted);
    result += converted;
    at += length;
  }
  return result;
}

std::vector<std::string> Tokens(std::string_view windows1252) {
  const TCodePage& western = TCodePage::Get(TCodePage::cpWestern);
  std::vector<std::string> tokens;
  std::string token;
  bool foreign = false;
  const auto finish = [&] {
    while (!token.empty() && token.back() == '\'') token.pop_back();
    if (!token.empty() && !foreign) tokens.push_back(token);
    token.clear();
    foreign = false;
  };
  for (const char ch : windows1252) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsAsciiLetter(c)) {
      token += ch;
    } else if (IsApostrophe(c) && !token.empty()) {
      token += '\'';
    } else if (western.IsAlpha(ch)) {
      foreign = true;
    } else {
      finish();
    }
  }
  finish();
  return tokens;
}

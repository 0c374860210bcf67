#include "base/strings.h"

#include "base/ansi_string.h"
#include "base/exception.h"
#include "base/file_stream.h"
#include "base/safe_save.h"

namespace {

constexpr std::string_view kLineBreak = "\r\n";

bool IsBlankOrControl(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

void TStrings::Error(int index) const {
  throw EStringListError("List index out of bounds (" + IntToStr(index) + ")");
}

void TStrings::Put(int index, std::string s) {
  TObject* object = GetObject(index);
  TStringsUpdate update(*this);
  Delete(index);
  InsertObject(index, std::move(s), object);
}

TObject* TStrings::GetObject(int index) const {
  if (index < 0 || index >= Count()) Error(index);
  return nullptr;
}

void TStrings::PutObject(int, TObject*) {}

int TStrings::Add(std::string s) {
  int index = Count();
  Insert(index, std::move(s));
  return index;
}

int TStrings::AddObject(std::string s, TObject* object) {
  int index = Add(std::move(s));
  PutObject(index, object);
  return index;
}

void TStrings::InsertObject(int index, std::string s, TObject* object) {
  Insert(index, std::move(s));
  PutObject(index, object);
}

void TStrings::AddStrings(const TStrings& strings) {
  TStringsUpdate update(*this);
  for (int i = 0; i < strings.Count(); ++i) AddObject(strings.Get(i), strings.GetObject(i));
}

void TStrings::Move(int from, int to) {
  if (from == to) return;
  if (to < 0 || to >= Count()) Error(to);
  std::string s = Get(from);
  TObject* object = GetObject(from);
  TStringsUpdate update(*this);
  Delete(from);
  InsertObject(to, std::move(s), object);
}

void TStrings::Exchange(int a, int b) {
  std::string sa = Get(a);
  std::string sb = Get(b);
  TObject* oa = GetObject(a);
  TObject* ob = GetObject(b);
  TStringsUpdate update(*this);
  Put(a, std::move(sb));
  PutObject(a, ob);
  Put(b, std::move(sa));
  PutObject(b, oa);
}

int TStrings::IndexOf(std::string_view s) const {
  for (int i = 0; i < Count(); ++i)
    if (AnsiSameText(Get(i), s)) return i;
  return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
  for (int i = 0; i < Count(); ++i)
    if (GetObject(i) == object) return i;
  return -1;
}

bool TStrings::Equals(const TStrings& other) const {
  if (Count() != other.Count()) return false;
  for (int i = 0; i < Count(); ++i)
    if (Get(i) != other.Get(i)) return false;
  return true;
}

int TStrings::IndexOfName(std::string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    std::string s = Get(i);
    std::size_t sep = s.find(NameValueSeparator);
    if (sep != std::string::npos && AnsiSameText(std::string_view(s).substr(0, sep), name)) return i;
  }
  return -1;
}

std::string TStrings::Names(int index) const {
  std::string s = Get(index);
  std::size_t sep = s.find(NameValueSeparator);
  return sep == std::string::npos ? std::string() : s.substr(0, sep);
}

std::string TStrings::ValueFromIndex(int index) const {
  std::string s = Get(index);
  std::size_t sep = s.find(NameValueSeparator);
  return sep == std::string::npos ? std::string() : s.substr(sep + 1);
}

std::string TStrings::Values(std::string_view name) const {
  int index = IndexOfName(name);
  return index < 0 ? std::string() : ValueFromIndex(index);
}

void TStrings::SetValue(std::string_view name, std::string_view value) {
  int index = IndexOfName(name);
  if (value.empty()) {
    if (index >= 0) Delete(index);
    return;
  }
  std::string line = std::string(name) + NameValueSeparator + std::string(value);
  if (index < 0)
    Add(std::move(line));
  else
    Put(index, std::move(line));
}

std::string TStrings::Text() const {
  std::string text;
  for (int i = 0; i < Count(); ++i) {
    text += Get(i);
    text += kLineBreak;
  }
  return text;
}

void TStrings::SetText(std::string_view text) {
  TStringsUpdate update(*this);
  Clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      Add(std::string(text.substr(start)));
      break;
    }
    Add(std::string(text.substr(start, end - start)));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
}

std::string TStrings::JoinDelimited(char delimiter, char quoteChar, bool strict) const {
  std::string text;
  for (int i = 0; i < Count(); ++i) {
    std::string s = Get(i);
    // A lone empty item is quoted so that it survives the round trip.
    bool quote = s.empty() && Count() == 1;
    for (char c : s)
      if (c == delimiter || c == quoteChar || c == '\0' || (!strict && IsBlankOrControl(c))) quote = true;
    if (i > 0) text += delimiter;
    text += quote ? AnsiQuotedStr(s, quoteChar) : s;
  }
  return text;
}

void TStrings::SplitDelimited(std::string_view text, char delimiter, char quoteChar, bool strict) {
  TStringsUpdate update(*this);
  Clear();
  auto isSeparator = [&](char c) { return c == delimiter || (!strict && IsBlankOrControl(c)); };
  std::size_t i = 0;
  auto skipBlanks = [&] {
    if (!strict)
      while (i < text.size() && text[i] != delimiter && IsBlankOrControl(text[i])) ++i;
  };
  skipBlanks();
  while (i < text.size()) {
    std::string item;
    if (text[i] == quoteChar) {
      for (++i; i < text.size(); ++i) {
        if (text[i] != quoteChar) {
          item += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == quoteChar) {
          item += quoteChar;
          ++i;
        } else {
          ++i;
          break;
        }
      }
    }
    // Text after a closing quote, up to the next separator, still belongs to the item.
    while (i < text.size() && !isSeparator(text[i])) item += text[i++];
    Add(std::move(item));
    skipBlanks();
    if (i < text.size() && text[i] == delimiter) {
      ++i;
      skipBlanks();
      // A delimiter at the very end stands before one more, empty item.
      if (i == text.size()) Add(std::string());
    }
  }
}

std::string TStrings::DelimitedText() const {
  return JoinDelimited(Delimiter, QuoteChar, StrictDelimiter);
}

void TStrings::SetDelimitedText(std::string_view text) {
  SplitDelimited(text, Delimiter, QuoteChar, StrictDelimiter);
}

std::string TStrings::CommaText() const {
  return JoinDelimited(',', '"', false);
}

void TStrings::SetCommaText(std::string_view text) {
  SplitDelimited(text, ',', '"', false);
}

void TStrings::LoadFromStream(TStream& stream) {
  SetText(stream.ReadToEnd());
}

void TStrings::SaveToStream(TStream& stream) const {
  stream.WriteString(Text());
}

void TStrings::LoadFromFile(const std::string& fileName) {
  TFileStream file(fileName, TFileMode::fmOpenRead);
  LoadFromStream(file);
}

void TStrings::SaveToFile(const std::string& fileName) const {
  SafeSaveFile(fileName, Text());
}

void TStrings::Assign(const TPersistent& source) {
  if (const auto* strings = dynamic_cast<const TStrings*>(&source)) {
    if (strings == this) return;
    TStringsUpdate update(*this);
    Clear();
    AddStrings(*strings);
    return;
  }
  TPersistent::Assign(source);
}

void TStrings::BeginUpdate() {
  // The state changes while the count is still zero, so the list announces the coming change.
  if (UpdateCount_ == 0) SetUpdateState(true);
  ++UpdateCount_;
}

void TStrings::EndUpdate() {
  if (UpdateCount_ > 0 && --UpdateCount_ == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

#include "base/ini_file.h"

#include <algorithm>

#include "base/ansi_string.h"
#include "base/file_system.h"
#include "base/memory_stream.h"
#include "base/safe_save.h"
#include "base/string_list.h"

namespace {

constexpr std::string_view kLineBreak = "\r\n";

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

void CheckName(std::string_view name, std::string_view forbidden) {
  if (Trim(name).empty() || name.find_first_of(forbidden) != std::string_view::npos)
    throw EIniFileException("Invalid ini section or key name \"" + std::string(name) + "\"");
}

void CheckValue(std::string_view value) {
  if (value.find_first_of("\r\n") != std::string_view::npos)
    throw EIniFileException("An ini file value cannot hold a line break");
}

}  // namespace

std::int32_t TCustomIniFile::ReadInteger(std::string_view section, std::string_view ident,
                                         std::int32_t fallback) {
  return StrToIntDef(ReadString(section, ident, ""), fallback);
}

void TCustomIniFile::WriteInteger(std::string_view section, std::string_view ident, std::int32_t value) {
  WriteString(section, ident, IntToStr(value));
}

bool TCustomIniFile::ReadBool(std::string_view section, std::string_view ident, bool fallback) {
  return ReadInteger(section, ident, fallback ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

bool TCustomIniFile::SectionExists(std::string_view section) {
  TStringList sections;
  ReadSections(sections);
  return sections.IndexOf(section) >= 0;
}

bool TCustomIniFile::ValueExists(std::string_view section, std::string_view ident) {
  TStringList keys;
  ReadSection(section, keys);
  return keys.IndexOf(Trim(ident)) >= 0;
}

TMemIniFile::TMemIniFile(std::string fileName) : TCustomIniFile(std::move(fileName)) {
  Reload();
}

void TMemIniFile::Reload() {
  TMemoryStream stream;
  bool unreadable = false;
  try {
    stream.LoadFromFile(FileName());
  } catch (const EStreamError&) {
    // A missing or unreadable file has no settings, but a file that is there and could not be read
    // must not be overwritten with only what this object holds.
    unreadable = FileExists(FileName()) || DirectoryExists(FileName());
  }
  SetText(stream.View());
  Unreadable_ = unreadable;
}

void TMemIniFile::SetText(std::string_view text) {
  Unreadable_ = false;
  Preamble_.clear();
  Sections_.clear();
  TStringList lines;
  lines.SetText(text);
  for (int i = 0; i < lines.Count(); ++i) {
    std::string raw = lines[i];
    std::string_view line = Trim(raw);
    if (line.starts_with('[')) {
      std::size_t close = line.find(']');
      std::string_view name =
          line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
      Sections_.push_back(TSection{std::string(Trim(name)), {}});
      continue;
    }
    TLine entry{raw, std::nullopt, {}};
    std::size_t eq = line.find('=');
    if (eq != std::string_view::npos && !line.starts_with(';') && !Trim(line.substr(0, eq)).empty()) {
      entry.Key = std::string(Trim(line.substr(0, eq)));
      entry.Value = std::string(Unquote(Trim(line.substr(eq + 1))));
    }
    (Sections_.empty() ? Preamble_ : Sections_.back().Lines).push_back(std::move(entry));
  }
}

std::string TMemIniFile::Text() const {
  std::string text;
  auto append = [&text](const std::vector<TLine>& lines) {
    for (const TLine& line : lines) {
      text += line.Text;
      text += kLineBreak;
    }
  };
  append(Preamble_);
  for (const TSection& section : Sections_) {
    text += "[" + section.Name + "]";
    text += kLineBreak;
    append(section.Lines);
  }
  return text;
}

void TMemIniFile::UpdateFile() {
  if (Unreadable_) throw EFOpenError("Cannot read \"" + FileName() + "\"; its settings were not replaced");
  SafeSaveFile(FileName(), Text());
}

TMemIniFile::TSection* TMemIniFile::FindSection(std::string_view name) {
  name = Trim(name);
  auto it = std::find_if(Sections_.begin(), Sections_.end(),
                         [name](const TSection& s) { return AnsiSameText(s.Name, name); });
  return it == Sections_.end() ? nullptr : &*it;
}

TMemIniFile::TLine* TMemIniFile::FindKey(std::string_view section, std::string_view ident) {
  TSection* found = FindSection(section);
  if (found == nullptr) return nullptr;
  ident = Trim(ident);
  auto it = std::find_if(found->Lines.begin(), found->Lines.end(),
                         [ident](const TLine& l) { return l.Key && AnsiSameText(*l.Key, ident); });
  return it == found->Lines.end() ? nullptr : &*it;
}

std::string TMemIniFile::ReadString(std::string_view section, std::string_view ident,
                                    std::string_view fallback) {
  const TLine* line = FindKey(section, ident);
  return line != nullptr ? line->Value : std::string(fallback);
}

void TMemIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
  CheckName(section, "]\r\n");
  CheckName(ident, "=\r\n");
  CheckValue(value);
  std::string key(Trim(ident));
  TLine line{key + "=" + std::string(value), key, std::string(value)};
  if (TLine* existing = FindKey(section, ident)) {
    // Keep the key as the file spells it.
    line.Text = *existing->Key + "=" + std::string(value);
    line.Key = existing->Key;
    *existing = std::move(line);
    return;
  }
  TSection* target = FindSection(section);
  if (target == nullptr) {
    // A blank line before a new section, as the profile functions leave it.
    auto& last = Sections_.empty() ? Preamble_ : Sections_.back().Lines;
    if (!last.empty() && !Trim(last.back().Text).empty()) last.push_back(TLine{});
    Sections_.push_back(TSection{std::string(Trim(section)), {}});
    target = &Sections_.back();
  }
  // After the last setting, so blank lines that close the section stay at its end.
  auto& lines = target->Lines;
  auto lastSetting =
      std::find_if(lines.rbegin(), lines.rend(), [](const TLine& l) { return !Trim(l.Text).empty(); });
  lines.insert(lastSetting.base(), std::move(line));
}

void TMemIniFile::ReadSection(std::string_view section, TStrings& keys) {
  TStringsUpdate update(keys);
  keys.Clear();
  if (TSection* found = FindSection(section))
    for (const TLine& line : found->Lines)
      if (line.Key) keys.Add(*line.Key);
}

void TMemIniFile::ReadSections(TStrings& sections) {
  TStringsUpdate update(sections);
  sections.Clear();
  for (const TSection& section : Sections_) sections.Add(section.Name);
}

void TMemIniFile::ReadSectionValues(std::string_view section, TStrings& values) {
  TStringsUpdate update(values);
  values.Clear();
  if (TSection* found = FindSection(section))
    for (const TLine& line : found->Lines)
      if (line.Key) values.Add(*line.Key + "=" + line.Value);
}

void TMemIniFile::EraseSection(std::string_view section) {
  section = Trim(section);
  std::erase_if(Sections_, [section](const TSection& s) { return AnsiSameText(s.Name, section); });
}

void TMemIniFile::DeleteKey(std::string_view section, std::string_view ident) {
  TSection* found = FindSection(section);
  if (found == nullptr) return;
  ident = Trim(ident);
  std::erase_if(found->Lines, [ident](const TLine& l) { return l.Key && AnsiSameText(*l.Key, ident); });
}

TIniFile::TIniFile(std::string fileName) : TMemIniFile(std::move(fileName)) {
  LoadedStamp_ = FileWriteTime(FileName());
  LoadedSize_ = FileSizeOf(FileName());
}

void TIniFile::Refresh() {
  auto stamp = FileWriteTime(FileName());
  auto size = FileSizeOf(FileName());
  if (stamp == LoadedStamp_ && size == LoadedSize_) return;
  Reload();
  LoadedStamp_ = stamp;
  LoadedSize_ = size;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view ident,
                                 std::string_view fallback) {
  Refresh();
  return TMemIniFile::ReadString(section, ident, fallback);
}

void TIniFile::ReadSection(std::string_view section, TStrings& keys) {
  Refresh();
  TMemIniFile::ReadSection(section, keys);
}

void TIniFile::ReadSections(TStrings& sections) {
  Refresh();
  TMemIniFile::ReadSections(sections);
}

void TIniFile::ReadSectionValues(std::string_view section, TStrings& values) {
  Refresh();
  TMemIniFile::ReadSectionValues(section, values);
}

// Each change is made on the file as it is now and written at once, so changes that another
// program made meanwhile survive.
void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
  Refresh();
  TMemIniFile::WriteString(section, ident, value);
  Commit();
}

void TIniFile::EraseSection(std::string_view section) {
  Refresh();
  TMemIniFile::EraseSection(section);
  Commit();
}

void TIniFile::DeleteKey(std::string_view section, std::string_view ident) {
  Refresh();
  TMemIniFile::DeleteKey(section, ident);
  Commit();
}

void TIniFile::Commit() {
  UpdateFile();
  LoadedStamp_ = FileWriteTime(FileName());
  LoadedSize_ = FileSizeOf(FileName());
}

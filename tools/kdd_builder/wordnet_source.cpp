#include "tools/kdd_builder/wordnet_source.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <memory>
#include <string_view>

#include "base/exception.h"
#include "reference/synset.h"
#include "reference/wl_database_writer.h"

namespace {

constexpr std::string_view kGlossMark = "| ";

// Pointer symbols of the lexical database and the relations they become; domain pointers (";c",
// "-c", ";r", "-r", ";u", "-u") have no relation here and are left out.
int RelationOf(std::string_view symbol) {
  struct TSymbolRelation {
    std::string_view Symbol;
    int Relation;
  };
  static constexpr TSymbolRelation kMap[] = {
      {"!", rlAntonyms}, {"=", rlAttribs},    {">", rlCauses},  {"+", rlDerived}, {"\\", rlDerived},
      {"*", rlEntails},  {"%m", rlParts},     {"%s", rlParts},  {"%p", rlParts},  {"@", rlTypeOf},
      {"@i", rlTypeOf},  {"~", rlTypes},      {"~i", rlTypes},  {"#m", rlPartOf}, {"#s", rlPartOf},
      {"#p", rlPartOf},  {"<", rlParticiple}, {"^", rlSeeAlso}, {"$", rlSimilar}, {"&", rlSimilar},
  };
  for (const TSymbolRelation& m : kMap) {
    if (m.Symbol == symbol) return m.Relation;
  }
  return -1;
}

int FileOfPos(std::string_view pos) {
  if (pos == "n") return 0;
  if (pos == "v") return 1;
  if (pos == "a" || pos == "s") return 2;
  if (pos == "r") return 3;
  return -1;
}

std::uint64_t IdKey(int file, std::uint32_t offset) {
  return (std::uint64_t{static_cast<std::uint32_t>(file)} << 32) | offset;
}

std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(text.find(' ', start), text.size());
    fields.push_back(text.substr(start, end - start));
    at = end;
  }
  return fields;
}

template <typename T>
bool Number(std::string_view text, T& value, int base = 10) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return error == std::errc() && end == text.data() + text.size();
}

// A lemma as shown: underscores become blanks, and the syntactic marker of an adjective ("(a)",
// "(p)", "(ip)") goes.
std::string DisplayWord(std::string_view lemma) {
  const std::size_t marker = lemma.rfind('(');
  if (marker != std::string_view::npos && marker > 0 && lemma.back() == ')') lemma = lemma.substr(0, marker);
  std::string word(lemma);
  std::replace(word.begin(), word.end(), '_', ' ');
  return word;
}

std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

std::ifstream OpenText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Exception("Cannot read " + path);
  return in;
}

}  // namespace

void TWordNetSource::Read(const std::string& folder, TWLDatabaseWriter& writer) {
  for (int file = 0; file < 4; ++file) ReadData(folder + "/data." + kFileNames[file], file, writer);
  ResolvePointers();
  for (int file = 0; file < 4; ++file) ReadIndex(folder + "/index." + kFileNames[file], file, writer);
}

void TWordNetSource::ReadData(const std::string& path, int file, TWLDatabaseWriter& writer) {
  std::ifstream in = OpenText(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == ' ') continue;  // the licence lines at the start
    const std::size_t glossAt = line.find(kGlossMark);
    const auto fields = Split(std::string_view(line).substr(0, glossAt));
    std::uint32_t offset = 0;
    unsigned wordCount = 0;
    if (fields.size() < 4 || !Number(fields[0], offset) || !Number(fields[3], wordCount, 16) ||
        fields.size() < 5 + 2 * std::size_t{wordCount}) {
      ++MalformedLines;
      continue;
    }
    auto synset = std::make_unique<TSynset>();
    synset->Section = static_cast<std::uint8_t>(file);
    for (unsigned w = 0; w < wordCount; ++w) {
      const std::string word = DisplayWord(fields[4 + 2 * w]);
      synset->Words.Add(word);
      synset->OriginalWords.Add(word);
    }
    std::size_t at = 4 + 2 * std::size_t{wordCount};
    unsigned pointerCount = 0;
    if (!Number(fields[at], pointerCount) || fields.size() < at + 1 + 4 * std::size_t{pointerCount}) {
      ++MalformedLines;
      continue;
    }
    std::vector<TRawPointer> pointers;
    for (unsigned p = 0; p < pointerCount; ++p) {
      const std::size_t f = at + 1 + 4 * std::size_t{p};
      const int relation = RelationOf(fields[f]);
      std::uint32_t target = 0;
      unsigned words = 0;
      const int targetFile = FileOfPos(fields[f + 2]);
      if (!Number(fields[f + 1], target) || targetFile < 0 || !Number(fields[f + 3], words, 16)) {
        ++MalformedLines;
        continue;
      }
      if (relation < 0) {
        ++LeftOutPointers;
        continue;
      }
      pointers.push_back(TRawPointer{relation, targetFile, target, static_cast<std::uint8_t>(words >> 8),
                                     static_cast<std::uint8_t>(words & 0xFF)});
    }
    // The coder's model expects the pointers grouped by type; the order within a type stays.
    std::stable_sort(pointers.begin(), pointers.end(),
                     [](const TRawPointer& a, const TRawPointer& b) { return a.Relation < b.Relation; });
    if (glossAt != std::string::npos)
      synset->Definition = TrimEnd(std::string_view(line).substr(glossAt + kGlossMark.size()));
    Pending_.emplace_back(synset.get(), std::move(pointers));
    Ids_[IdKey(file, offset)] = writer.AddSynset(std::move(synset));
  }
}

void TWordNetSource::ResolvePointers() {
  for (auto& [synset, pointers] : Pending_) {
    for (const TRawPointer& raw : pointers) {
      const auto it = Ids_.find(IdKey(raw.File, raw.Offset));
      if (it == Ids_.end()) {
        ++MalformedLines;
        continue;
      }
      synset->Pointers.push_back(TSynsetPointer{static_cast<std::uint8_t>(raw.Relation),
                                                static_cast<std::uint32_t>(it->second), raw.SourceWord,
                                                raw.TargetWord});
    }
  }
  Pending_.clear();
}

void TWordNetSource::ReadIndex(const std::string& path, int file, TWLDatabaseWriter& writer) {
  std::ifstream in = OpenText(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == ' ') continue;
    const auto fields = Split(line);
    unsigned synsets = 0, pointerSymbols = 0;
    if (fields.size() < 4 || !Number(fields[2], synsets) || !Number(fields[3], pointerSymbols) ||
        fields.size() != 6 + std::size_t{pointerSymbols} + synsets) {
      ++MalformedLines;
      continue;
    }
    std::vector<std::size_t> ids;
    for (std::size_t f = fields.size() - synsets; f < fields.size(); ++f) {
      std::uint32_t offset = 0;
      const auto it = Number(fields[f], offset) ? Ids_.find(IdKey(file, offset)) : Ids_.end();
      if (it == Ids_.end()) {
        ++MalformedLines;
        continue;
      }
      ids.push_back(it->second);
    }
    const std::string lemma = DisplayWord(fields[0]);
    writer.AddIndexWord(lemma, ids);
    Lemmas[file].push_back(lemma);
  }
}

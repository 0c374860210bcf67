#include "tools/adt_compiler/thesaurus_source.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "base/ansi_string.h"
#include "base/exception.h"
#include "reference/thesaurus_file_format.h"
#include "tools/adt_compiler/text_decoding.h"

namespace {

struct TPartOfSpeech {
  std::string_view Tag;
  int Kind;
};
constexpr std::array<TPartOfSpeech, 4> PartsOfSpeech{{
    {"(noun)", TThesaurusSource::kindNoun},
    {"(verb)", TThesaurusSource::kindVerb},
    {"(adj)", TThesaurusSource::kindAdjective},
    {"(adv)", TThesaurusSource::kindAdverb},
}};

constexpr std::string_view AntonymNote = "antonym";

int KindOf(std::string_view tag) {
  for (const auto& part : PartsOfSpeech)
    if (part.Tag == tag) return part.Kind;
  return TThesaurusSource::kindOther;
}

// Splits the text into lines without their CR LF or LF.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return lines;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t bar = line.find('|', start);
    fields.push_back(line.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) return fields;
    start = bar + 1;
  }
}

// A word with a note in brackets at its end ("city (generic term)") loses the note.
std::string_view SplitNote(std::string_view item, std::string_view& note) {
  note = {};
  const std::size_t open = item.rfind(" (");
  if (open == std::string_view::npos || item.back() != ')') return item;
  note = item.substr(open + 2, item.size() - open - 3);
  return item.substr(0, open);
}

bool IsFileWord(std::string_view word) {
  return !word.empty() && word.size() <= ThesaurusFormat::MaxWordLength &&
         std::none_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; });
}

[[noreturn]] void Fail(std::size_t line, const std::string& message) {
  throw Exception("Thesaurus source, line " + IntToStr(static_cast<std::int64_t>(line)) + ": " + message);
}

}  // namespace

TThesaurusSource::TThesaurusSource(std::string_view text) {
  const std::vector<std::string_view> lines = Lines(text);
  if (lines.empty()) Fail(1, "the encoding is missing");
  const std::optional<TTextEncoding> encoding = EncodingFromName(lines.front());
  if (!encoding) Fail(1, "unsupported encoding \"" + std::string(lines.front()) + "\"");

  std::unordered_map<std::string, std::size_t> entryIndex;
  for (std::size_t i = 1; i < lines.size();) {
    const std::size_t entryLine = i + 1;
    const std::vector<std::string_view> head = Fields(lines[i++]);
    if (head.size() == 1 && head.front().empty()) continue;
    std::int32_t count = 0;
    if (head.size() != 2 || !TryStrToInt(head[1], count) || count < 0)
      Fail(entryLine, "expected \"word|meaning count\"");
    if (static_cast<std::size_t>(count) > lines.size() - i) Fail(entryLine, "fewer meanings than announced");

    const std::optional<std::string> word = DecodeText(head[0], *encoding);
    const bool keep = word && IsFileWord(*word);
    if (!keep) ++SkippedEntries;
    TEntry* entry = nullptr;
    if (keep) {
      // An entry that appears twice gathers the meanings of both.
      auto [found, added] = entryIndex.emplace(*word, Entries.size());
      if (added) Entries.push_back(TEntry{*word, {}});
      entry = &Entries[found->second];
    }
    for (std::int32_t m = 0; m < count; ++m) {
      const std::size_t meaningLine = i + 1;
      const std::vector<std::string_view> fields = Fields(lines[i++]);
      if (fields.front().empty() || fields.front().front() != '(') Fail(meaningLine, "expected a meaning");
      ++MeaningCount;
      TMeaning meaning{KindOf(fields.front()), {}, {}};
      for (std::size_t f = 1; f < fields.size(); ++f) {
        std::string_view note;
        const std::string_view item = SplitNote(fields[f], note);
        if (note == AntonymNote) {
          ++SkippedAntonyms;
          continue;
        }
        const std::optional<std::string> synonym = DecodeText(item, *encoding);
        if (!synonym || !IsFileWord(*synonym)) {
          if (!item.empty()) ++SkippedWords;
          continue;
        }
        const auto known = std::find(meaning.Words.begin(), meaning.Words.end(), *synonym);
        if (known == meaning.Words.end()) {
          meaning.Words.push_back(*synonym);
          meaning.Synonyms.push_back(note.empty());
        } else if (note.empty()) {
          meaning.Synonyms[static_cast<std::size_t>(known - meaning.Words.begin())] = true;
        }
      }
      if (entry && !meaning.Words.empty()) entry->Meanings.push_back(std::move(meaning));
    }
  }
}

#include "reference/wl_database_writer.h"

#include <algorithm>

#include "base/stream.h"
#include "reference/offset24.h"
#include "reference/static_models.h"
#include "reference/wl_database.h"
#include "reference/wl_error.h"

namespace {

constexpr std::int64_t kOffsetLimit = std::int64_t{kMaxOffset24} + 1;

struct TIndexEntry {
  std::string Word;
  TCode Code;
  std::vector<std::uint32_t> Offsets;
};

}  // namespace

std::size_t TWLDatabaseWriter::AddSynset(std::unique_ptr<TSynset> synset) {
  Synsets_.push_back(std::move(synset));
  return Synsets_.size() - 1;
}

void TWLDatabaseWriter::AddIndexWord(std::string_view word, std::span<const std::size_t> synsets) {
  const std::string key = NormaliseWord(word);
  if (key.empty()) return;
  std::vector<std::size_t>& listed = IndexWords_[key];
  for (const std::size_t id : synsets) {
    if (std::find(listed.begin(), listed.end(), id) == listed.end()) listed.push_back(id);
  }
}

void TWLDatabaseWriter::FitRecord(TSynset& synset) {
  const std::size_t before = synset.Pointers.size();
  std::erase_if(synset.Pointers, [](const TSynsetPointer& p) {
    return p.SourceWord > kMaxWordNumber || p.TargetWord > kMaxWordNumber;
  });
  Report.DroppedPointers += static_cast<int>(before - synset.Pointers.size());

  const std::size_t glossLength = synset.GlossText().size();
  if (glossLength > kMaxGlossLength) {
    const std::size_t excess = std::min(glossLength - kMaxGlossLength, synset.Definition.size());
    synset.Definition.resize(synset.Definition.size() - excess);
    ++Report.CappedGlosses;
  }

  bool capped = false;
  for (std::size_t size = synset.RecordBytes().size(); size > kSynsetRecordSize;
       size = synset.RecordBytes().size()) {
    const std::size_t excess = size - kSynsetRecordSize;
    if (!synset.Pointers.empty()) {
      // Each pointer takes three bytes and some header bits; the last ones go first.
      const std::size_t drop = std::min(synset.Pointers.size(), std::max<std::size_t>(1, excess / 3));
      synset.Pointers.resize(synset.Pointers.size() - drop);
      Report.DroppedPointers += static_cast<int>(drop);
      capped = true;
    } else if (!synset.Definition.empty()) {
      synset.Definition.resize(synset.Definition.size() - std::min(excess, synset.Definition.size()));
      ++Report.CappedGlosses;
    } else {
      throw EWLError("Synset words do not fit a record");
    }
  }
  if (capped) ++Report.CappedRecords;
}

std::vector<std::uint32_t> TWLDatabaseWriter::WriteSynsets(
    TStream& stream, std::array<std::int32_t, kSectionCount>& sectionEnd) {
  std::vector<std::size_t> order(Synsets_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return Synsets_[a]->Section < Synsets_[b]->Section;
  });

  // Record lengths do not depend on the targets, so offsets are known before any target is written.
  std::vector<std::string> records(Synsets_.size());
  std::vector<std::uint32_t> offsets(Synsets_.size());
  std::int64_t position = stream.Position();
  sectionEnd.fill(static_cast<std::int32_t>(position));
  for (const std::size_t id : order) {
    TSynset& synset = *Synsets_[id];
    if (synset.Section >= kSectionCount) throw EWLError("Synset section outside 0 to 7");
    for (const TSynsetPointer& p : synset.Pointers) {
      if (p.Target >= Synsets_.size()) throw EWLError("Pointer to an unknown synset");
    }
    FitRecord(synset);
    records[id] = synset.RecordBytes();
    if (position >= kOffsetLimit) throw EWLError("Synset area too large");
    offsets[id] = static_cast<std::uint32_t>(position);
    position += static_cast<std::int64_t>(records[id].size());
    for (std::size_t s = synset.Section; s < kSectionCount; ++s)
      sectionEnd[s] = static_cast<std::int32_t>(position);
    Report.Pointers += synset.PointerCount();
  }
  for (const std::size_t id : order) {
    const TSynset& synset = *Synsets_[id];
    const std::size_t header = synset.HeaderLength();
    for (std::size_t i = 0; i < synset.Pointers.size(); ++i) {
      PutOffset24(records[id], header + 3 * i, offsets[synset.Pointers[i].Target]);
    }
    stream.WriteString(records[id]);
  }
  Report.Synsets = static_cast<int>(Synsets_.size());
  return offsets;
}

void TWLDatabaseWriter::WriteIndex(TStream& stream, const std::vector<std::uint32_t>& offsets,
                                   std::int64_t indexStart, TIndexLookup& index) {
  // Words sharing the first two code bytes form one block; the map keeps the blocks in directory
  // order (bucket, then key byte) and each block's words in alphabetical order.
  std::map<std::uint16_t, std::vector<TIndexEntry>> blocks;
  for (const auto& [word, ids] : IndexWords_) {
    TIndexEntry entry{word, EncodeIndexWord(word), {}};
    for (const std::size_t id : ids) {
      if (id >= offsets.size()) throw EWLError("Index word names an unknown synset");
      if (entry.Offsets.size() == kMaxIndexCount) {
        ++Report.CappedIndexWords;
        break;
      }
      entry.Offsets.push_back(offsets[id]);
    }
    const std::uint16_t second = entry.Code.size() > 1 ? entry.Code[1] : 0;
    blocks[static_cast<std::uint16_t>(entry.Code[0] | (second << 8))].push_back(std::move(entry));
    ++Report.IndexWords;
  }
  for (const auto& [key, entries] : blocks) {
    if (entries.size() >= kMaxDecodedSymbols) throw EWLError("Index block too large");
    std::vector<std::uint8_t> counts;
    for (const TIndexEntry& e : entries) counts.push_back(static_cast<std::uint8_t>(e.Offsets.size()));
    const TCode countCode = EncodeCounts(counts);
    std::string bytes(countCode.begin(), countCode.end());
    for (const TIndexEntry& e : entries) {
      if (e.Code.size() > 2) bytes.append(e.Code.begin() + 2, e.Code.end());
      const std::size_t at = bytes.size();
      bytes.resize(at + 3 * e.Offsets.size());
      for (std::size_t i = 0; i < e.Offsets.size(); ++i) PutOffset24(bytes, at + 3 * i, e.Offsets[i]);
    }
    const std::int64_t blockOffset = stream.Position() - indexStart;
    if (blockOffset >= kOffsetLimit) throw EWLError("Index area too large");
    index.Directory[key >> 8].push_back(
        TDirectoryRecord{static_cast<std::uint8_t>(key & 0xFF), static_cast<std::uint32_t>(blockOffset)});
    stream.WriteString(bytes);
    ++Report.Blocks;
    Report.LargestBlock = std::max(Report.LargestBlock, static_cast<int>(entries.size()));
  }
}

void TWLDatabaseWriter::Write(TStream& stream) {
  Report = {};
  TWLDatabase database;
  const std::vector<std::uint32_t> offsets = WriteSynsets(stream, database.SectionEnd);
  const std::int64_t indexStart = stream.Position();
  database.IndexStart = static_cast<std::int32_t>(indexStart);
  database.Index = std::make_unique<TIndexLookup>(database);
  WriteIndex(stream, offsets, indexStart, *database.Index);
  database.Morpher = std::make_unique<TWordMorpher>(Lists);
  database.WriteTail(stream);
  Report.Size = stream.Position();
}

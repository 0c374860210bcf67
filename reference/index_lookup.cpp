#include "reference/index_lookup.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/stream.h"
#include "reference/offset24.h"
#include "reference/static_models.h"
#include "reference/synset.h"
#include "reference/wl_database.h"
#include "reference/wl_error.h"
#include "reference/word_morpher.h"

namespace {

constexpr const char* kIndexErrorMessage = "WordLens index error";
// The block buffer's slack past the block, which the 512-byte word window may reach into.
constexpr std::size_t kBlockSlack = 512;
constexpr std::uint8_t kSectionOfPass[] = {1u << posNoun, 1u << posVerb, 1u << posAdjective};

[[noreturn]] void IndexError() {
  throw EWLError(kIndexErrorMessage);
}

}  // namespace

TIndexDiskRec::TIndexDiskRec(TIndexLookup* owner) : Owner(owner) {
  Words.SetSorted(true);
}

TIndexRec* TIndexDiskRec::Find(std::string_view word) const {
  int index = 0;
  return Words.Find(word, index) ? static_cast<TIndexRec*>(Words.GetObject(index)) : nullptr;
}

TIndexLookup::TIndexLookup(TWLDatabase& database)
    : Database(database), EmptyBlock(this), Current(&EmptyBlock) {}

std::uint16_t TIndexLookup::KeyOf(std::string_view key) {
  const TCode code = EncodeIndexWord(key);
  const std::uint16_t second = code.size() > 1 ? code[1] : 0;
  return static_cast<std::uint16_t>(code[0] | (second << 8));
}

void TIndexLookup::ReadDirectory(TByteReader& reader) {
  std::array<std::vector<TDirectoryRecord>, kBuckets> directory;
  std::vector<std::uint16_t> logicalKeys;
  std::uint32_t previousOffset = 0;
  for (std::size_t bucket = 0; bucket < kBuckets; ++bucket) {
    const std::uint8_t count = reader.U8();
    for (int i = 0; i < count; ++i) {
      TDirectoryRecord record;
      record.KeyByte = reader.U8();
      record.Offset = ReadOffset24(reader.Bytes(3), 0);
      // Blocks lie in directory order, so offsets never fall and key bytes rise within a bucket.
      if (record.Offset < previousOffset ||
          record.Offset > static_cast<std::uint32_t>(std::max(IndexSize, 0)) ||
          (!directory[bucket].empty() && record.KeyByte <= directory[bucket].back().KeyByte)) {
        IndexError();
      }
      previousOffset = record.Offset;
      directory[bucket].push_back(record);
      logicalKeys.push_back(LogicalKey(static_cast<std::uint16_t>(record.KeyByte | (bucket << 8))));
    }
  }
  std::sort(logicalKeys.begin(), logicalKeys.end());
  Directory = std::move(directory);
  LogicalKeys_ = std::move(logicalKeys);
}

void TIndexLookup::WriteDirectory(TStream& stream) const {
  TByteWriter writer;
  for (const auto& bucket : Directory) {
    if (bucket.size() > 255) throw EWLError("Too many blocks in one directory bucket");
    writer.U8(static_cast<std::uint8_t>(bucket.size()));
    for (const TDirectoryRecord& record : bucket) {
      if (record.Offset > kMaxOffset24) throw EWLError("Index area too large");
      writer.U8(record.KeyByte);
      for (int shift = 0; shift < 24; shift += 8)
        writer.U8(static_cast<std::uint8_t>(record.Offset >> shift));
    }
  }
  stream.WriteString(writer.View());
}

bool TIndexLookup::LocateBlock(std::uint16_t key, std::uint32_t& offset, std::uint32_t& length) const {
  const std::size_t bucket = key >> 8;
  const auto keyByte = static_cast<std::uint8_t>(key & 0xFF);
  const auto& records = Directory[bucket];
  const auto it = std::lower_bound(records.begin(), records.end(), keyByte,
                                   [](const TDirectoryRecord& r, std::uint8_t k) { return r.KeyByte < k; });
  if (it == records.end() || it->KeyByte != keyByte) return false;
  offset = it->Offset;
  auto end = static_cast<std::uint32_t>(std::max(IndexSize, 0));
  if (it + 1 != records.end()) {
    end = (it + 1)->Offset;
  } else {
    for (std::size_t next = bucket + 1; next < kBuckets; ++next) {
      if (!Directory[next].empty()) {
        end = Directory[next].front().Offset;
        break;
      }
    }
  }
  if (end < offset) IndexError();
  length = end - offset;
  return true;
}

bool TIndexLookup::LoadBlock(std::uint16_t key, TStream& stream) {
  for (auto it = Cache.begin(); it != Cache.end(); ++it) {
    if ((*it)->Key != key) continue;
    std::rotate(it, it + 1, Cache.end());
    Current = Cache.back().get();
    return true;
  }
  Current = &EmptyBlock;
  std::uint32_t offset = 0, length = 0;
  if (!LocateBlock(key, offset, length)) return false;
  std::vector<std::uint8_t> buffer(length + kBlockSlack, 0);
  stream.SetPosition(static_cast<std::int64_t>(Database.IndexStart) + offset);
  if (stream.Read(buffer.data(), length) != length) IndexError();
  auto block = std::make_unique<TIndexDiskRec>(this);
  ParseBlock(*block, key, std::span<const std::uint8_t>(buffer.data(), length));
  if (static_cast<int>(Cache.size()) >= std::max(CacheSize, 1)) Cache.erase(Cache.begin());
  Cache.push_back(std::move(block));
  Current = Cache.back().get();
  return true;
}

void TIndexLookup::ParseBlock(TIndexDiskRec& block, std::uint16_t key, std::span<const std::uint8_t> data) {
  block.Words.Clear();
  block.Key = key;
  if (data.empty()) IndexError();
  TSymbols counts;
  if (!DecodeCounts(data, counts)) IndexError();
  std::size_t position = CountsLength(counts);
  std::array<std::uint8_t, 2 + kWordWindow> window{};
  std::string word;
  for (const std::uint8_t count : counts) {
    if (position > data.size()) IndexError();
    window.fill(0);
    window[0] = static_cast<std::uint8_t>(key & 0xFF);
    window[1] = static_cast<std::uint8_t>(key >> 8);
    const std::size_t available = std::min(kWordWindow, data.size() - position);
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(position), available, window.begin() + 2);
    if (!DecodeIndexWord(window, word) || word.empty() || word.size() > kMaxKeyLength) IndexError();
    const std::size_t codeLength = IndexWordLength(word);
    if (codeLength > 2) position += codeLength - 2;
    const std::size_t offsetBytes = 3 * std::size_t{count};
    if (position > data.size() || data.size() - position < offsetBytes) IndexError();
    auto record = std::make_unique<TIndexRec>();
    record->Count = count;
    for (std::size_t i = 0; i < count; ++i) record->Offsets.push_back(ReadOffset24(data, position + 3 * i));
    position += offsetBytes;
    int at = 0;
    if (block.Words.Find(word, at)) IndexError();
    block.Words.AddObject(word, record.release());
  }
}

void TIndexLookup::FindWord(TStream& stream, std::string_view word, bool tryDerivedForms,
                            const THitRoutine& hit) {
  const std::string norm = NormaliseWord(word);
  LastWord = norm;
  LoadBlock(KeyOf(norm), stream);
  if (TIndexRec* record = Current->Find(norm)) {
    record->Word = norm;
    record->FormCode = fcWord;
    hit(*record, kAllSections);
  }
  if (!tryDerivedForms || !Database.Morpher) return;
  const TWordMorpher& morpher = *Database.Morpher;
  for (int pass = 0; pass < 3; ++pass) {
    TStringList candidates;
    std::uint8_t code = fcPlural;
    if (pass == 0) morpher.NounBaseForms(word, candidates);
    if (pass == 1) morpher.VerbBaseForms(word, candidates, code);
    if (pass == 2) morpher.AdjectiveBaseForms(word, candidates, code);
    for (int i = 0; i < candidates.Count(); ++i) {
      const std::string candidate = NormaliseWord(candidates.Get(i));
      if (candidate == norm) continue;
      LoadBlock(KeyOf(candidate), stream);
      if (TIndexRec* record = Current->Find(candidate)) {
        record->Word = candidate;
        record->FormCode = code;
        hit(*record, kSectionOfPass[pass]);
      }
    }
  }
}

bool TIndexLookup::NextBlockKey(std::uint16_t& logicalKey, bool up) const {
  if (up) {
    const auto it = std::upper_bound(LogicalKeys_.begin(), LogicalKeys_.end(), logicalKey);
    if (it == LogicalKeys_.end()) return false;
    logicalKey = *it;
    return true;
  }
  const auto it = std::lower_bound(LogicalKeys_.begin(), LogicalKeys_.end(), logicalKey);
  if (it == LogicalKeys_.begin()) return false;
  logicalKey = *(it - 1);
  return true;
}

std::string TIndexLookup::DisplayWord(const TIndexDiskRec& block, int position) {
  std::string word = block.Words.Get(position);
  const auto* record = static_cast<const TIndexRec*>(block.Words.GetObject(position));
  if (record->Offsets.empty()) return word;
  const std::unique_ptr<TSynset> synset = Database.ReadSynset(record->Offsets.front());
  synset->SetHeadword(word);
  return synset->Headword.empty() ? word : synset->Headword;
}

void TIndexLookup::AppendDisplayWords(const TIndexDiskRec& block, int first, int last,
                                      std::vector<std::string>& words) {
  for (int i = first; i <= last; ++i) words.push_back(DisplayWord(block, i));
}

int TIndexLookup::NearbyWords(TStrings& list, int n) {
  if (LastWord.empty()) return -1;
  TStringsUpdate update(list);
  list.Clear();
  TWLDatabaseOpen open(Database);
  TStream& stream = *Database.Stream;
  // Start from the looked-up word's own block, whichever block a base form loaded last.
  const std::uint16_t key = KeyOf(LastWord);
  LoadBlock(key, stream);
  int position = 0, count = 0, result = 0;
  std::uint16_t logical = LogicalKey(key);
  std::vector<std::string> middle;
  if (Current != &EmptyBlock) {
    Current->Words.Find(LastWord, position);
    count = Current->Words.Count();
    const int first = n < position ? position - n : 0;
    const int last = std::min(position + n, count - 1);
    AppendDisplayWords(*Current, first, last, middle);
    result = position - first;
  }
  // Earlier words come from blocks of higher logical keys; each block's words go in front of those
  // taken so far, so the list stays in alphabetical order.
  std::vector<std::string> earlier;
  std::uint16_t walk = logical;
  for (int have = position; have < n && NextBlockKey(walk, true);) {
    LoadBlock(LogicalKey(walk), stream);
    const int blockCount = Current->Words.Count();
    const int take = std::min(n - have, blockCount);
    std::vector<std::string> chunk;
    AppendDisplayWords(*Current, blockCount - take, blockCount - 1, chunk);
    earlier.insert(earlier.begin(), chunk.begin(), chunk.end());
    result += take;
    have += take;
  }
  for (std::string& w : earlier) list.Add(std::move(w));
  for (std::string& w : middle) list.Add(std::move(w));
  // Later words: n + 1 from the looked-up position on, whichever blocks they come from.
  walk = logical;
  for (int have = count - position; have <= n && NextBlockKey(walk, false);) {
    LoadBlock(LogicalKey(walk), stream);
    const int take = std::min(n + 1 - have, Current->Words.Count());
    std::vector<std::string> chunk;
    AppendDisplayWords(*Current, 0, take - 1, chunk);
    for (std::string& w : chunk) list.Add(std::move(w));
    have += take;
  }
  if (result >= list.Count()) result = list.Count() - 1;
  return result;
}

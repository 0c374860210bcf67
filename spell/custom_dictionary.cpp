#include "spell/custom_dictionary.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <new>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/exception.h"
#include "base/file_stream.h"
#include "base/file_system.h"
#include "base/safe_save.h"
#include "common/path_macros.h"
#include "spell/dictionary_save_lock.h"
#include "spell/text_hash.h"

namespace {

constexpr char kBannerText[] =
    "Kesto Suite user dictionary, format 1.0: added words, excluded words and auto-correct pairs; binary "
    "data, do not edit.\n";
constexpr std::string_view kBanner{kBannerText, sizeof(kBannerText) - 1};
static_assert(kBanner.size() == 119);
constexpr std::uint8_t kEndOfText = 0x1A;
// The banner and its 0 identify the file; the body follows the end-of-text byte.
constexpr std::size_t kIdentifiedSize = kBanner.size() + 1;
constexpr std::size_t kBodyOffset = kIdentifiedSize + 1;
constexpr std::size_t kStoredCountsSize = std::size_t{4} * 4;

constexpr std::int32_t kEmptySlot = 0;
constexpr std::int32_t kRemovedSlot = -1;
constexpr char kAdded = 'I';
constexpr char kExcluded = 'E';
constexpr char kPair = 'A';
constexpr char kAnyKind = '*';

// User dictionaries hold words a user typed in; a file beyond this size is not one.
constexpr std::int64_t kMaxFileSize = std::int64_t{256} << 20;
// Pool offsets are positive 32-bit values.
constexpr std::size_t kMaxPoolSize = std::numeric_limits<std::int32_t>::max();

bool IsKind(std::uint8_t c) {
  return c == kAdded || c == kExcluded || c == kPair;
}

bool HasBanner(std::string_view bytes) {
  return bytes.size() >= kIdentifiedSize && bytes.substr(0, kBanner.size()) == kBanner &&
         bytes[kBanner.size()] == '\0';
}

// A file of no bytes is an empty dictionary: a program that ends between making a file and writing
// it leaves one, and refusing it would lock every program out of that dictionary for good.
bool IsDictionaryFile(std::string_view bytes) {
  return bytes.empty() || HasBanner(bytes);
}

std::uint64_t Fingerprint(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : bytes) hash = (hash ^ static_cast<std::uint8_t>(c)) * 1099511628211ull;
  return hash;
}

// The table sizes a file may use: 0 or one of the primes the dictionaries grow through. Primes above
// the probe step's range make every probe sequence visit every slot.
bool IsTableSize(std::uint32_t h) {
  return h == 0 || (h >= 2 && h <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()) &&
                    NextHashSize(h - 1) == static_cast<std::int32_t>(h));
}

}  // namespace

struct TCustomDictionary::TFileImage {
  enum class TState { Missing, Read, Unreadable };
  TState State = TState::Missing;
  std::optional<std::int64_t> Date;  // taken before the bytes were read
  TFileStamp Stamp;
  std::string Bytes;
};

TCustomDictionary::~TCustomDictionary() {
  SetLoaded(false);
}

TCustomDictionary::TFileImage TCustomDictionary::ReadImage(const std::string& fileName) {
  TFileImage image;
  image.Date = FileWriteTime(fileName);
  if (!FileExists(fileName)) return image;
  image.State = TFileImage::TState::Unreadable;
  const std::optional<std::int64_t> size = FileSizeOf(fileName);
  if (!size || *size > kMaxFileSize) return image;
  try {
    TFileStream file(fileName, TFileMode::fmOpenRead);
    image.Bytes = file.ReadToEnd();
  } catch (const Exception&) {
    return image;
  }
  if (static_cast<std::int64_t>(image.Bytes.size()) > kMaxFileSize) return image;
  image.State = TFileImage::TState::Read;
  image.Stamp = {true, image.Date.value_or(0), Fingerprint(image.Bytes)};
  return image;
}

bool TCustomDictionary::CheckFile(const std::string& name) const {
  if (name.empty()) return true;
  const TFileImage image = ReadImage(name);
  switch (image.State) {
    case TFileImage::TState::Read:
      return IsDictionaryFile(image.Bytes);
    case TFileImage::TState::Missing:
      return CanCreateFile(name, true);
    case TFileImage::TState::Unreadable:
      break;
  }
  return false;
}

bool TCustomDictionary::ReadBody(std::span<const std::uint8_t> file) {
  try {
    TByteReader in(file);
    in.Seek(kBodyOffset);
    // The stored counts are not trusted: they are counted again from the slots.
    in.Skip(kStoredCountsSize);
    const std::uint32_t h = in.U32();
    if (!IsTableSize(h) || std::uint64_t{h} * 4 > in.Remaining()) return false;
    std::vector<std::int32_t> slots(h);
    for (std::int32_t& slot : slots) slot = in.I32();
    const std::span<const std::uint8_t> pool = in.Bytes(in.U32());
    std::int32_t live = 0;
    std::int32_t removed = 0;
    for (const std::int32_t value : slots) {
      if (value == kEmptySlot) continue;
      if (value == kRemovedSlot) {
        ++removed;
        continue;
      }
      if (value < 0 || static_cast<std::size_t>(value) >= pool.size() || !IsKind(pool[value - 1]))
        return false;
      const auto wordEnd = std::find(pool.begin() + value, pool.end(), 0);
      if (wordEnd == pool.end()) return false;
      if (pool[value - 1] == kPair && std::find(wordEnd + 1, pool.end(), 0) == pool.end()) return false;
      ++live;
    }
    Slots_ = std::move(slots);
    Pool_.assign(reinterpret_cast<const char*>(pool.data()), pool.size());
    LiveCount_ = live;
    RemovedCount_ = removed;
    KindListsValid_ = false;
    Generation_ = NextGeneration();
    return true;
  } catch (const EReadError&) {
    return false;
  }
}

bool TCustomDictionary::LoadImage(const TFileImage& image) {
  switch (image.State) {
    case TFileImage::TState::Read: {
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(image.Bytes.data());
      if (!IsDictionaryFile(image.Bytes)) return false;
      if (image.Bytes.empty())
        Empty();
      else if (!ReadBody({bytes, image.Bytes.size()}))
        return false;
      LoadedStamp_ = image.Stamp;
      break;
    }
    case TFileImage::TState::Missing:
      if (!FileName_.empty() && !CanCreateFile(FileName_, true)) return false;
      Empty();
      LoadedStamp_ = {};
      // The first save creates the file.
      Dirty = true;
      break;
    case TFileImage::TState::Unreadable:
      return false;
  }
  Loaded_ = true;
  return true;
}

std::string TCustomDictionary::Image() const {
  std::array<std::uint32_t, 3> counts{};
  std::uint32_t live = 0;
  for (const std::int32_t value : Slots_) {
    if (value <= 0) continue;
    ++live;
    switch (Pool_[value - 1]) {
      case kAdded:
        ++counts[0];
        break;
      case kExcluded:
        ++counts[1];
        break;
      default:
        ++counts[2];
        break;
    }
  }
  TByteWriter out;
  out.Chars(kBanner);
  out.U8(0);
  out.U8(kEndOfText);
  for (const std::uint32_t count : counts) out.U32(count);
  out.U32(live);
  out.U32(static_cast<std::uint32_t>(Slots_.size()));
  for (const std::int32_t value : Slots_) out.I32(value);
  out.U32(static_cast<std::uint32_t>(Pool_.size()));
  out.Chars(Pool_);
  return std::string(out.View());
}

bool TCustomDictionary::WriteFile(const std::string& name) const {
  try {
    SafeSaveFile(name, Image());
    return true;
  } catch (const Exception&) {
    return false;
  }
}

void TCustomDictionary::Empty() {
  Slots_.clear();
  LiveCount_ = 0;
  RemovedCount_ = 0;
  Pool_.clear();
  for (auto& list : KindLists_) list.clear();
  KindListsValid_ = false;
  Changes_.clear();
  Dirty = false;
  Generation_ = NextGeneration();
}

bool TCustomDictionary::SetLoaded(bool value) {
  if (value == Loaded_) return true;
  if (!value) {
    if (Dirty && !Save()) return false;
    Loaded_ = false;
    Empty();
    return true;
  }
  if (FileName_.empty()) {
    Loaded_ = true;
    return true;
  }
  // Changes made while the file was refused are kept and replayed on what the file holds now.
  std::vector<TChange> pending = std::move(Changes_);
  const bool wasDirty = Dirty;
  const TFileImage image = ReadImage(FileName_);
  if (!LoadImage(image)) {
    Changes_ = std::move(pending);
    Refused_ = true;
    RefusedDate_ = image.Date;
    return false;
  }
  Refused_ = false;
  for (const TChange& change : pending) Apply(change);
  Changes_ = std::move(pending);
  Dirty = Dirty || wasDirty;
  return true;
}

void TCustomDictionary::EnsureLoaded() {
  if (Loaded_ || (Refused_ && FileWriteTime(FileName_) == RefusedDate_)) return;
  SetLoaded(true);
}

bool TCustomDictionary::SetFilename(const std::string& name) {
  // A dictionary without a file has nowhere to save its changes; a new name starts afresh.
  if (!CheckFile(name) || (Dirty && !FileName_.empty() && !Save())) return false;
  const bool wasLoaded = Loaded_;
  Loaded_ = false;
  Empty();
  Refused_ = false;
  FileName_ = name;
  if (wasLoaded) SetLoaded(true);
  return true;
}

std::unique_ptr<TCustomDictionary> TCustomDictionary::CreateSibling() const {
  return std::make_unique<TCustomDictionary>();
}

// A name that is a link saves the file it leads to, so the link stays a link, and every name of the
// file takes the one lock of the file's own name.
bool TCustomDictionary::Save() {
  if (!Dirty) return true;
  // Changes that no file takes are not saved, and saying so keeps a caller from dropping them.
  if (FileName_.empty()) return false;
  const std::string target = LinkedFileName(FileName_);
  const TDictionarySaveLock lock(target);
  if (!Locked(lock)) return false;
  // Under the lock no other save of this file runs, so its temporary files are left by ended ones.
  RemoveLeftoverTempFiles(target);
  const TFileImage image = ReadImage(target);
  if (image.State == TFileImage::TState::Unreadable ||
      (image.State == TFileImage::TState::Read && !IsDictionaryFile(image.Bytes)))
    return false;
  const TCustomDictionary* source = this;
  std::unique_ptr<TCustomDictionary> merged;
  if (!Loaded_ || image.Stamp != LoadedStamp_) {
    // Another program saved meanwhile: its file plus our changes, in the order we made them.
    merged = CreateSibling();
    if (!merged->LoadImage(image)) return false;
    for (const TChange& change : Changes_) merged->Apply(change);
    merged->Dirty = false;
    source = merged.get();
  }
  if (!source->WriteFile(target)) return false;
  Dirty = false;
  Changes_.clear();
  return true;
}

bool TCustomDictionary::SaveToFile(const std::string& name) {
  EnsureLoaded();
  // Locked like a save of that file, whose saves would take this one's temporary file for a leftover.
  const std::string target = LinkedFileName(name);
  const TDictionarySaveLock lock(target);
  return Locked(lock) && WriteFile(target);
}

bool TCustomDictionary::Locked(const TDictionarySaveLock& lock) {
  if (!lock.Problem().empty() && lock.Problem() != ReportedProblem_) {
    ReportedProblem_ = lock.Problem();
    if (OnSaveProblem) OnSaveProblem(ReportedProblem_);
  }
  return lock.Acquired();
}

std::vector<std::int32_t>& TCustomDictionary::KindList(char kind) {
  return KindLists_[kind == kAdded ? 0 : kind == kExcluded ? 1 : 2];
}

void TCustomDictionary::BuildKindLists() {
  if (KindListsValid_) return;
  for (auto& list : KindLists_) list.clear();
  for (const std::int32_t value : Slots_)
    if (value > 0) KindList(Pool_[value - 1]).push_back(value);
  KindListsValid_ = true;
}

std::string_view TCustomDictionary::WordAt(std::int32_t value) const {
  // Every live entry's text ends with a 0 inside the pool: the file was checked when it was read.
  return std::string_view(Pool_.c_str() + value);
}

std::string_view TCustomDictionary::ReplacementAt(std::int32_t value) const {
  return std::string_view(Pool_.c_str() + value + WordAt(value).size() + 1);
}

bool TCustomDictionary::FindEntry(char kind, std::string_view word, std::int32_t& value, std::size_t& slot) {
  const std::size_t h = Slots_.size();
  // Most user dictionaries are empty, and every word of a check asks them.
  if (h == 0 || LiveCount_ == 0) return false;
  std::size_t at = static_cast<std::size_t>(HashText(word, static_cast<std::int32_t>(h)));
  const auto step = static_cast<std::size_t>(HashStep(static_cast<std::int32_t>(at)));
  // A table without empty slots (all live or removed) still ends after one round.
  for (std::size_t probe = 0; probe < h; ++probe, at = (at + step) % h) {
    const std::int32_t v = Slots_[at];
    if (v == kEmptySlot) return false;
    if (v > 0 && WordAt(v) == word) {
      value = v;
      slot = at;
      return kind == kAnyKind || Pool_[v - 1] == kind;
    }
  }
  return false;
}

std::size_t TCustomDictionary::FreeSlot(const std::vector<std::int32_t>& slots, std::string_view word) {
  const std::size_t h = slots.size();
  if (h == 0) return h;
  std::size_t at = static_cast<std::size_t>(HashText(word, static_cast<std::int32_t>(h)));
  const auto step = static_cast<std::size_t>(HashStep(static_cast<std::int32_t>(at)));
  // The first slot that holds no live entry: removed slots on the way are reused, so they cannot
  // pile up along a probe sequence.
  for (std::size_t probe = 0; probe < h; ++probe, at = (at + step) % h)
    if (slots[at] <= 0) return at;
  return h;
}

void TCustomDictionary::Rehash(std::size_t size) {
  std::vector<std::int32_t> slots(size, kEmptySlot);
  for (const std::int32_t value : Slots_)
    if (value > 0) slots[FreeSlot(slots, WordAt(value))] = value;
  Slots_.swap(slots);
  RemovedCount_ = 0;
  KindListsValid_ = false;
}

bool TCustomDictionary::AddToHash(std::string_view word, std::int32_t value) {
  const std::size_t h = Slots_.size();
  try {
    if (std::uint64_t(LiveCount_) * 4 >= h) {
      Rehash(static_cast<std::size_t>(NextHashSize(static_cast<std::uint32_t>(h))));
    } else if (std::uint64_t(LiveCount_ + RemovedCount_) * 2 >= h) {
      // Removed slots fill half the table: probes for missing words would grow long.
      Rehash(h);
    }
  } catch (const std::bad_alloc&) {
    // The old table stays; it has room unless it is full of live entries.
  }
  const std::size_t at = FreeSlot(Slots_, word);
  if (at == Slots_.size()) return false;
  if (Slots_[at] == kRemovedSlot) --RemovedCount_;
  Slots_[at] = value;
  return true;
}

bool TCustomDictionary::AddEntry(char kind, std::string_view word, std::string_view replacement) {
  if (kind != kPair) replacement = {};
  if (word.empty() || word.size() + replacement.size() > kMaxEntryLength ||
      word.find('\0') != std::string_view::npos || replacement.find('\0') != std::string_view::npos)
    return false;
  std::int32_t value = 0;
  std::size_t slot = 0;
  if (FindEntry(kAnyKind, word, value, slot)) return false;
  const std::size_t start = Pool_.size();
  const std::size_t entrySize = 1 + word.size() + 1 + (kind == kPair ? replacement.size() + 1 : 0);
  if (entrySize > kMaxPoolSize - start) return false;
  value = static_cast<std::int32_t>(start + 1);
  Pool_.push_back(kind);
  Pool_.append(word);
  Pool_.push_back('\0');
  if (kind == kPair) {
    Pool_.append(replacement);
    Pool_.push_back('\0');
  }
  ++LiveCount_;
  if (!AddToHash(word, value)) {
    Pool_.resize(start);
    --LiveCount_;
    return false;
  }
  if (KindListsValid_) KindList(kind).push_back(value);
  Generation_ = NextGeneration();
  return true;
}

bool TCustomDictionary::RemoveEntry(char kind, std::string_view word) {
  std::int32_t value = 0;
  std::size_t slot = 0;
  if (!FindEntry(kind, word, value, slot)) return false;
  KindListsValid_ = false;
  Slots_[slot] = kRemovedSlot;
  --LiveCount_;
  ++RemovedCount_;
  Generation_ = NextGeneration();
  return true;
}

std::uint64_t TCustomDictionary::NextGeneration() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

std::uint64_t TCustomDictionary::Generation() {
  EnsureLoaded();
  return Generation_;
}

bool TCustomDictionary::Apply(const TChange& change) {
  switch (change.Kind) {
    case TChangeKind::AddIgnore:
      return AddEntry(kAdded, change.Word, {});
    case TChangeKind::AddExclude:
      return AddEntry(kExcluded, change.Word, {});
    case TChangeKind::AddAutoCorrect:
      return AddEntry(kPair, change.Word, change.Replacement);
    case TChangeKind::RemoveIgnore:
      return RemoveEntry(kAdded, change.Word);
    case TChangeKind::RemoveExclude:
      return RemoveEntry(kExcluded, change.Word);
    case TChangeKind::RemoveAutoCorrect:
      return RemoveEntry(kPair, change.Word);
  }
  return false;
}

bool TCustomDictionary::Change(TChange change) {
  EnsureLoaded();
  if (!Apply(change)) return false;
  if (RecordChanges()) Changes_.push_back(std::move(change));
  Dirty = true;
  return true;
}

int TCustomDictionary::IgnoreCount() {
  EnsureLoaded();
  BuildKindLists();
  return static_cast<int>(KindList(kAdded).size());
}

int TCustomDictionary::ExcludeCount() {
  EnsureLoaded();
  BuildKindLists();
  return static_cast<int>(KindList(kExcluded).size());
}

int TCustomDictionary::AutoCorrectCount() {
  EnsureLoaded();
  BuildKindLists();
  return static_cast<int>(KindList(kPair).size());
}

std::string TCustomDictionary::IgnoreWord(int index) {
  EnsureLoaded();
  BuildKindLists();
  const std::vector<std::int32_t>& list = KindList(kAdded);
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? std::string(WordAt(list[index])) : "";
}

std::string TCustomDictionary::ExcludeWord(int index) {
  EnsureLoaded();
  BuildKindLists();
  const std::vector<std::int32_t>& list = KindList(kExcluded);
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? std::string(WordAt(list[index])) : "";
}

void TCustomDictionary::AutoCorrectPair(int index, std::string& replacement, std::string& word) {
  replacement.clear();
  word.clear();
  EnsureLoaded();
  BuildKindLists();
  const std::vector<std::int32_t>& list = KindList(kPair);
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
  word = WordAt(list[index]);
  replacement = ReplacementAt(list[index]);
}

bool TCustomDictionary::HasIgnore(std::string_view word) {
  EnsureLoaded();
  std::int32_t value = 0;
  std::size_t slot = 0;
  return FindEntry(kAdded, word, value, slot);
}

bool TCustomDictionary::HasExclude(std::string_view word) {
  EnsureLoaded();
  std::int32_t value = 0;
  std::size_t slot = 0;
  return FindEntry(kExcluded, word, value, slot);
}

bool TCustomDictionary::FindAutoCorrect(std::string_view word, std::string& replacement) {
  EnsureLoaded();
  std::int32_t value = 0;
  std::size_t slot = 0;
  if (!FindEntry(kPair, word, value, slot)) return false;
  replacement = ReplacementAt(value);
  return true;
}

bool TCustomDictionary::AddIgnore(std::string_view word) {
  return Change({TChangeKind::AddIgnore, std::string(word), {}});
}

bool TCustomDictionary::AddExclude(std::string_view word) {
  return Change({TChangeKind::AddExclude, std::string(word), {}});
}

bool TCustomDictionary::AddAutoCorrect(std::string_view word, std::string_view replacement) {
  return Change({TChangeKind::AddAutoCorrect, std::string(word), std::string(replacement)});
}

bool TCustomDictionary::RemoveIgnore(std::string_view word) {
  return Change({TChangeKind::RemoveIgnore, std::string(word), {}});
}

bool TCustomDictionary::RemoveExclude(std::string_view word) {
  return Change({TChangeKind::RemoveExclude, std::string(word), {}});
}

bool TCustomDictionary::RemoveAutoCorrect(std::string_view word) {
  return Change({TChangeKind::RemoveAutoCorrect, std::string(word), {}});
}

void TCustomDictionary::Clear() {
  EnsureLoaded();
  const bool dirty = Dirty;
  Empty();
  Dirty = dirty;
}

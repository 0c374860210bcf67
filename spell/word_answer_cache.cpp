#include "spell/word_answer_cache.h"

#include <cstring>

namespace {

constexpr std::uint64_t kHeadFactor = 0x9E3779B97F4A7C15u;
constexpr std::uint64_t kTailFactor = 0xC2B2AE3D27D4EB4Fu;
// The high bits of the products depend on every bit of the key.
constexpr int kSlotBitsShift = 40;
constexpr int kLengthShift = 56;

std::uint64_t Load32(const char* bytes) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes, sizeof(value));
  return value;
}

// Up to eight bytes as a little-endian number, read in registers: two overlapping reads cover any
// count, and the bytes they share are the same.
std::uint64_t Pack(const char* bytes, std::size_t count) {
  const auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<std::uint8_t>(bytes[i])}; };
  if (count >= 4) return Load32(bytes) | (Load32(bytes + count - 4) << (8 * (count - 4)));
  if (count == 0) return 0;
  return byte(0) | (byte(count / 2) << (8 * (count / 2))) | (byte(count - 1) << (8 * (count - 1)));
}

}  // namespace

bool TWordAnswerCache::MakeKey(std::string_view word, TKey& key) {
  const std::size_t size = word.size();
  if (size == 0 || size > kMaxWordLength) return false;
  const std::size_t head = size < 8 ? size : 8;
  key.Head = Pack(word.data(), head);
  key.Tail = Pack(word.data() + head, size - head) | (std::uint64_t{size} << kLengthShift);
  return true;
}

std::size_t TWordAnswerCache::SlotOf(const TKey& key) {
  return ((key.Head * kHeadFactor + key.Tail * kTailFactor) >> kSlotBitsShift) & (kSlotCount - 1);
}

bool TWordAnswerCache::Find(std::string_view word, bool& answer) const {
  TKey key;
  if (!MakeKey(word, key)) return false;
  const std::size_t slot = SlotOf(key);
  if (Slots_[slot] != key) return false;
  answer = Answers_[slot];
  return true;
}

void TWordAnswerCache::Store(std::string_view word, bool answer) {
  TKey key;
  if (!MakeKey(word, key)) return;
  const std::size_t slot = SlotOf(key);
  if (Slots_[slot].Tail == 0 && FilledCount_ <= kTrackedSlots) {
    if (FilledCount_ < kTrackedSlots) Filled_[FilledCount_] = static_cast<std::uint16_t>(slot);
    ++FilledCount_;
  }
  Slots_[slot] = key;
  Answers_[slot] = answer;
}

void TWordAnswerCache::Clear() {
  if (FilledCount_ > kTrackedSlots) {
    Slots_.fill({});
  } else {
    for (std::size_t i = 0; i < FilledCount_; ++i) Slots_[Filled_[i]] = {};
  }
  FilledCount_ = 0;
}

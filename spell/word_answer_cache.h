#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

// Recent answers of a word look-up, so that the words a text repeats ("the", "and", a name) are
// answered without walking the dictionary again. Direct-mapped: a word has one slot and a newer
// word of the same slot takes it. Words too long for a slot are not kept. Whoever owns the answers
// clears the cache whenever they could change.
class TWordAnswerCache {
 public:
  static constexpr std::size_t kSlotCount = 65536;
  static constexpr std::size_t kMaxWordLength = 15;

  // True when the word's answer is kept; Answer receives it.
  bool Find(std::string_view word, bool& answer) const;
  void Store(std::string_view word, bool answer);
  void Clear();

 private:
  // A word packed into two machine words: its first eight bytes, then the rest with the length in
  // the top byte. Sixteen bytes a slot keep the slots of a whole text's words in the processor's
  // cache, where a look-up otherwise spends most of its time waiting.
  struct TKey {
    std::uint64_t Head = 0;
    std::uint64_t Tail = 0;  // 0: an empty slot (a kept word has a length)
    bool operator==(const TKey&) const = default;
  };
  static_assert(sizeof(TKey) == 16);

  // Clear empties the slots filled since the last one, while there are this few of them, and the
  // whole table only after more: a dictionary opened again after a few look-ups (a program opening
  // one file after another) does not pay for a megabyte of slots it never filled.
  static constexpr std::size_t kTrackedSlots = 1024;

  static bool MakeKey(std::string_view word, TKey& key);
  static std::size_t SlotOf(const TKey& key);

  std::array<TKey, kSlotCount> Slots_{};
  std::bitset<kSlotCount> Answers_;
  static_assert(kSlotCount <= 1u << 16, "a filled slot's number is kept in 16 bits");
  std::array<std::uint16_t, kTrackedSlots> Filled_{};
  std::size_t FilledCount_ = 0;  // past kTrackedSlots: too many to name
};

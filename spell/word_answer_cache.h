#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Recent answers of a word look-up, so that the words a text repeats ("the", "and", a name) are
// answered without walking the dictionary again. Direct-mapped: a word has one slot and a newer
// word of the same slot takes it. Words too long for a slot are not kept. Whoever owns the answers
// clears the cache whenever they could change.
class TWordAnswerCache {
 public:
  static constexpr std::size_t kSlotCount = 65536;
  static constexpr std::size_t kMaxWordLength = 30;

  // True when the word's answer is kept; Answer receives it.
  bool Find(std::string_view word, bool& answer) const;
  void Store(std::string_view word, bool answer);
  void Clear();

 private:
  struct TSlot {
    std::uint8_t Length = 0;  // 0: empty
    bool Answer = false;
    std::array<char, kMaxWordLength> Word{};
  };
  static_assert(sizeof(TSlot) == 32);

  static std::size_t SlotOf(std::string_view word);

  std::array<TSlot, kSlotCount> Slots_{};
};

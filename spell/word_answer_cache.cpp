#include "spell/word_answer_cache.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kFnvOffset = 2166136261u;
constexpr std::uint32_t kFnvPrime = 16777619u;

}  // namespace

std::size_t TWordAnswerCache::SlotOf(std::string_view word) {
  std::uint32_t h = kFnvOffset;
  for (const char c : word) h = (h ^ static_cast<std::uint8_t>(c)) * kFnvPrime;
  return (h ^ (h >> 16)) & (kSlotCount - 1);
}

bool TWordAnswerCache::Find(std::string_view word, bool& answer) const {
  if (word.empty() || word.size() > kMaxWordLength) return false;
  const TSlot& slot = Slots_[SlotOf(word)];
  if (slot.Length != word.size() || !std::equal(word.begin(), word.end(), slot.Word.begin())) return false;
  answer = slot.Answer;
  return true;
}

void TWordAnswerCache::Store(std::string_view word, bool answer) {
  if (word.empty() || word.size() > kMaxWordLength) return;
  TSlot& slot = Slots_[SlotOf(word)];
  slot.Length = static_cast<std::uint8_t>(word.size());
  slot.Answer = answer;
  std::copy(word.begin(), word.end(), slot.Word.begin());
}

void TWordAnswerCache::Clear() {
  for (TSlot& slot : Slots_) slot.Length = 0;
}

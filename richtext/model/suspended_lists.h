#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Lists of numbering styles nested in one another: a list that starts inside another puts the
// count of the other aside, and the next item of the outer list takes its count up again, dropping
// the lists nested deeper. Past its capacity a list is not put aside; its next item counts anew.
class TSuspendedLists {
 public:
  static constexpr std::size_t kCapacity = 16;

  void Suspend(std::uint8_t style, std::uint16_t counter) {
    if (Count_ < kCapacity) Lists_[Count_++] = {style, counter};
  }
  // The count the list of the style was put aside with; false when it was not put aside.
  bool Resume(std::uint8_t style, std::uint16_t& counter) {
    for (std::size_t i = Count_; i-- > 0;) {
      if (Lists_[i].Style != style) continue;
      counter = Lists_[i].Counter;
      Count_ = i;
      return true;
    }
    return false;
  }
  void Clear() { Count_ = 0; }

 private:
  struct TList {
    std::uint8_t Style = 0;
    std::uint16_t Counter = 0;
  };
  std::array<TList, kCapacity> Lists_{};
  std::size_t Count_ = 0;
};

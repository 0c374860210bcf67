#pragma once

#include <initializer_list>

// A set over an enumeration whose values are bit numbers, stored in the integer width the set has
// where it is stored or exchanged.
template <class TEnum, class TBits>
class TEnumSet {
 public:
  constexpr TEnumSet() = default;
  constexpr TEnumSet(std::initializer_list<TEnum> values) {
    for (TEnum value : values) Include(value);
  }
  static constexpr TEnumSet FromBits(TBits bits) {
    TEnumSet set;
    set.Bits_ = bits;
    return set;
  }

  constexpr bool Has(TEnum value) const { return (Bits_ & Bit(value)) != 0; }
  constexpr void Include(TEnum value) { Bits_ = static_cast<TBits>(Bits_ | Bit(value)); }
  constexpr void Exclude(TEnum value) { Bits_ = static_cast<TBits>(Bits_ & ~Bit(value)); }
  constexpr void Set(TEnum value, bool on) { on ? Include(value) : Exclude(value); }
  constexpr TBits Bits() const { return Bits_; }
  constexpr bool Empty() const { return Bits_ == 0; }
  constexpr bool operator==(const TEnumSet&) const = default;

 private:
  static constexpr TBits Bit(TEnum value) {
    return static_cast<TBits>(TBits{1} << static_cast<unsigned>(value));
  }

  TBits Bits_ = 0;
};

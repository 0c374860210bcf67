#pragma once

#include <utility>

// Gives a variable a value for a scope and puts the old value back when the scope ends, also when
// an exception passes: busy flags, re-entry guards, paused events and saved settings are held this way.
template <class T>
class TScopedValue {
 public:
  TScopedValue(T& variable, T value)
      : Variable_(variable), Saved_(std::exchange(variable, std::move(value))) {}
  ~TScopedValue() { Variable_ = std::move(Saved_); }
  TScopedValue(const TScopedValue&) = delete;
  TScopedValue& operator=(const TScopedValue&) = delete;

  const T& Saved() const { return Saved_; }

 private:
  T& Variable_;
  T Saved_;
};

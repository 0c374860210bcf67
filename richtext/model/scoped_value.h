#pragma once

#include <utility>

// Sets a flag or value for the lifetime of a scope and puts the former value back when the scope
// ends, also when it ends by an exception.
template <class T>
class TScopedValue {
 public:
  TScopedValue(T& target, T value) : Target_(target), Saved_(std::exchange(target, std::move(value))) {}
  ~TScopedValue() { Target_ = std::move(Saved_); }
  TScopedValue(const TScopedValue&) = delete;
  TScopedValue& operator=(const TScopedValue&) = delete;

 private:
  T& Target_;
  T Saved_;
};

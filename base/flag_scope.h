#pragma once

#include <utility>

// Holds a flag set for a scope and gives back the value it found, however the scope ends.
class TFlagScope {
 public:
  explicit TFlagScope(bool& flag) : Flag_(flag), Was_(std::exchange(flag, true)) {}
  ~TFlagScope() { Flag_ = Was_; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& Flag_;
  bool Was_;
};

#pragma once

// Gives a flag a value for the scope of the guard and puts the old value back however the scope
// ends (busy states, re-entry guards, paused events).
class TFlagScope {
 public:
  explicit TFlagScope(bool& flag, bool value = true) : Flag_(flag), Saved_(flag) { Flag_ = value; }
  ~TFlagScope() { Flag_ = Saved_; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& Flag_;
  bool Saved_;
};

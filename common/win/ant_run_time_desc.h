#pragma once

#include <functional>

#include "base/color.h"
#include "base/persistent.h"
#include "win/control.h"

// The mouse states of a 3-D label.
enum TantState { asNormal = 0, asSelected = 1, asActive = 2, asDisabled = 3 };

// What a 3-D label remembers per mouse state: the current state and a change callback.
class TantRunTimeDesc : public TPersistent {
 public:
  explicit TantRunTimeDesc(std::function<void()> onChange) : OnChange_(std::move(onChange)) {}

  int State() const { return State_; }
  virtual void SetState(int state) { State_ = state; }

 protected:
  void Changed() {
    if (OnChange_) OnChange_();
  }

 private:
  std::function<void()> OnChange_;
  int State_ = asNormal;
};

// One value per state; the current state's value is Value (any unknown state answers Normal).
template <class T, bool NotifyChanges>
class TantRunTimeValueDesc : public TantRunTimeDesc {
 public:
  TantRunTimeValueDesc(std::function<void()> onChange, T normal, T selected, T active, T disabled)
      : TantRunTimeDesc(std::move(onChange)), Values_{normal, selected, active, disabled} {}

  T Normal() const { return Values_[asNormal]; }
  T Selected() const { return Values_[asSelected]; }
  T Active() const { return Values_[asActive]; }
  T Disabled() const { return Values_[asDisabled]; }
  void SetNormal(T value) { Set(asNormal, value); }
  void SetSelected(T value) { Set(asSelected, value); }
  void SetActive(T value) { Set(asActive, value); }
  void SetDisabled(T value) { Set(asDisabled, value); }

  T Value() const {
    const int state = State();
    return state >= asSelected && state <= asDisabled ? Values_[state] : Values_[asNormal];
  }

 private:
  void Set(int state, T value) {
    if (Values_[state] == value) return;
    Values_[state] = value;
    if (NotifyChanges) Changed();
  }
  T Values_[4];
};

using TantRunTimeBooleanDesc = TantRunTimeValueDesc<bool, true>;
using TantRunTimeColorDesc = TantRunTimeValueDesc<TColor, true>;
// Cursor changes show at the next state change; they repaint nothing.
using TantRunTimeCursorDesc = TantRunTimeValueDesc<TCursor, false>;

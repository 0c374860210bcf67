#pragma once

#include "base/win/windows_api.h"

// COM started in a single-threaded apartment on this thread for the object's lifetime. A thread that had
// started COM already keeps it as it was: only a start of this object's own is undone.
class TComApartment {
 public:
  TComApartment();
  ~TComApartment();
  TComApartment(const TComApartment&) = delete;
  TComApartment& operator=(const TComApartment&) = delete;

 private:
  bool Started_;
};

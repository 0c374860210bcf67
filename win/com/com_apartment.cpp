#include "win/com/com_apartment.h"

// S_FALSE (started already) is a success and takes a count too, so it is undone as S_OK is.
TComApartment::TComApartment() : Started_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

TComApartment::~TComApartment() {
  if (Started_) CoUninitialize();
}

// What a picture of a window needs of the test support, apart from the rest of it (which uses the
// test framework): the run command's picture program builds with this alone.
#include "tests/support/win/win_test_support.h"

namespace wintest {

void Pump() {
  for (int round = 0; round < 4; ++round) Application.ProcessMessages();
}

HDC PixelDC(HWND window) {
  return GetDCEx(window, nullptr, DCX_CACHE);
}

}  // namespace wintest

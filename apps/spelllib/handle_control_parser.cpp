#include "apps/spelllib/handle_control_parser.h"

void THandleControlParser::AttachTo(void* Target) {
  Window_.Attach(static_cast<HWND>(Target));
  TWinAPIControlParser::AttachTo(Window_.Handle());
  ControlKind = ForeignControlKind(Window_.ClassName());
}

LRESULT THandleControlParser::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  return Window_.Send(message, wParam, lParam);
}

LRESULT THandleControlParser::SendWide(UINT message, WPARAM wParam, LPARAM lParam) const {
  return Window_.SendWide(message, wParam, lParam);
}

// The first rich-edit generation only reports positions into a structure it is given a pointer
// to, which cannot cross into another program.
bool THandleControlParser::PositionReachable(DWORD index) const {
  if (ControlKind == ckRichEdit) return false;
  return ControlKind == ckEdit || index <= static_cast<DWORD>(MaxPositionIndex);
}

void THandleControlParser::CharToPoint(std::int32_t Index, POINT& P) {
  if (Index < 0 || !PositionReachable(static_cast<DWORD>(Index))) {
    P = {-1, -1};
    return;
  }
  TWinAPIControlParser::CharToPoint(Index, P);
}

// Without a reachable position for both ends of the selection there is no rectangle; the engine
// then places its dialog without avoiding the word.
void THandleControlParser::SelectionScreenRect(TScreenRect& R) {
  DWORD start = 0, end = 0;
  Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  if (!Attached() || !PositionReachable(start) || !PositionReachable(end)) {
    R = NoScreenRect;
    return;
  }
  TWinAPIControlParser::SelectionScreenRect(R);
}

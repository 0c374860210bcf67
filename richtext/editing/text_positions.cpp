#include "richtext/editing/wprtf_text_input.h"

bool TWPRTFTextInput::NextTextPosition(TParagraph*& par, TLine*& line, int& position) const {
  if (par == nullptr || line == nullptr) return false;
  if (position + 1 < line->Length) {
    ++position;
    return true;
  }
  if (line->Next != nullptr) {
    line = line->Next;
  } else if (par->Next != nullptr && par->Next->FirstLine != nullptr) {
    par = par->Next;
    line = par->FirstLine;
  } else {
    return false;
  }
  position = 0;
  return true;
}

bool TWPRTFTextInput::PriorTextPosition(TParagraph*& par, TLine*& line, int& position) const {
  if (par == nullptr || line == nullptr) return false;
  if (position > 0) {
    position = std::min(position - 1, static_cast<int>(line->Length));
    return true;
  }
  if (line->Prev != nullptr) {
    line = line->Prev;
  } else if (par->Prev != nullptr && LastLine(par->Prev) != nullptr) {
    par = par->Prev;
    line = LastLine(par);
  } else {
    return false;
  }
  position = line->Length > 0 ? line->Length - 1 : 0;
  return true;
}

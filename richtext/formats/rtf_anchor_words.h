#pragma once

#include <string>

struct TTextObj;

// The words that place a floating object or picture: its anchor (\ppar its paragraph, \ppag the
// page), its offsets in twips and its wrap kind; nothing for one that stands in a line. The RTF
// reader takes all four back into the object's record.
std::string RtfAnchorWords(const TTextObj& record);

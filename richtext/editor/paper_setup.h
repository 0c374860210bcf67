#pragma once

#include <cstdint>

#include "richtext/editor/printer_wrapper.h"

// The paper a document is laid out on, in twips as it lies in portrait.
struct TWPPaper {
  int WidthTwips = 0;
  int HeightTwips = 0;
  bool Landscape = false;
};

// Puts the document's paper and orientation into a printer's settings and answers the fields that
// changed (0: the settings already suit the document). The changed fields are added to the fields
// the settings declare: copies, collation and duplex stay in force. A paper that a paper code
// names is set by its code, any other as custom paper in tenths of a millimetre; a paper without
// a positive size leaves the paper alone.
std::uint32_t ApplyPaper(TWPDeviceMode& mode, const TWPPaper& paper);

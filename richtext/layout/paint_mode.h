#pragma once

#include <cstdint>

#include "richtext/model/wprtf_text_io.h"

// Bits of the document's paint mode that printing, preview and off-screen painting set around a
// paint; every paint-layer operation consults them.
namespace PaintModeBit {
constexpr std::uint32_t Printing = kPaintPrinting;  // white paper, no selection, no caret
constexpr std::uint32_t KeepHorzOffset = 0x4;       // word wrap keeps the horizontal scroll offset
constexpr std::uint32_t IgnoreZoom = 0x8;           // resolutions without the zoom
constexpr std::uint32_t NoCursor = 0x10;            // the caret is neither moved nor shown
constexpr std::uint32_t NoScrolling = 0x20;         // no scrolling, no scroll-bar updates
constexpr std::uint32_t Transparent = 0x40;         // no background fills
constexpr std::uint32_t ShowHidden = 0x200;         // hidden text is shown
constexpr std::uint32_t NoCanvas = 0x400;           // measuring, formatting and painting do nothing
constexpr std::uint32_t IgnoreHorzOffset = 0x800;   // lines painted without the horizontal offset
constexpr std::uint32_t NoSelection = 0x1000;
constexpr std::uint32_t PaintOutside = 0x4000;  // lines outside the window are painted too
constexpr std::uint32_t WhitePaper = 0x8000;
constexpr std::uint32_t NoFillBelow = 0x10000;
constexpr std::uint32_t ThreePagesOnly = 0x40000;
constexpr std::uint32_t SingleLine = 0x100000;
constexpr std::uint32_t SingleLineWidth = 0x200000;
constexpr std::uint32_t NoMargins = kPaintNoMargins;
constexpr std::uint32_t ClearTextBackground = 0x1000000;
constexpr std::uint32_t IgnoreShading = 0x2000000;
}  // namespace PaintModeBit

// Change bits the paint layer collects for the editor's one refresh message.
namespace ChangeBit {
constexpr int CharAttributes = 1;
constexpr int Paragraph = 2;
constexpr int EditState = 4;
constexpr int HorzView = 8;
}  // namespace ChangeBit

// Line flags the paint layer sets beside the model's own.
constexpr std::uint8_t lfChanged = 0x1;
constexpr std::uint8_t lfHoldsObject = 0x8;

#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"

class TCanvas;

// What the tool bar's lists and the stand-alone tool lists share: the faces they offer, the mark of
// a TrueType face and the colour swatch.

// Where a font list draws a name: after the TrueType mark; a size list its text.
constexpr int kToolFontNameIndent = 16;
constexpr int kToolSizeIndent = 2;

// The printer's faces when asked for and a printer is installed that can tell them, else the screen's.
std::vector<std::string> ToolFontNames(bool printerFonts);
// Whether the face draws with TrueType outlines, asked of the screen with a small font of that face.
bool FaceIsTrueType(const std::string& name);
// Two letter-T shapes, grey behind and black in front, with the top-left corner at (left, top).
void DrawTrueTypeMark(TCanvas& canvas, int left, int top);
// A swatch of `color` in an item's rectangle: inset by 2 and 1, framed in black; a paragraph
// colour's swatch carries two lines at a third and two thirds of its height.
void DrawColorSwatch(TCanvas& canvas, const TRect& item, TColor color, bool shadingLines);

#pragma once

class TWPRTFTextInput;
struct TParagraph;

// Where a horizontal ruler puts its scale and the caret paragraph's text area so that they stand
// over the text as the editor shows it: at the editor's zoom and horizontal scroll. Positions are
// ruler pixels, the resolution is the zoomed pixels per inch that turns twips into them.
struct TRulerGeometry {
  int PageLeft = 0;   // the scale's zero, before the offset
  int PageWidth = 0;  // the page's text width
  int TextLeft = 0;   // the paragraph's text area (its cell in a table) from the scale's zero
  int TextWidth = 0;
  int XOffset = 0;     // the editor window's left edge on the ruler, moved by the scrolled text
  int Resolution = 0;  // pixels per inch at the zoom
};

// `editorToRuler` is the editor window's client x minus the ruler's, both on the screen. Without a
// paragraph the text area is the page's.
TRulerGeometry RulerGeometryOf(TWPRTFTextInput& doc, TParagraph* par, int editorToRuler);

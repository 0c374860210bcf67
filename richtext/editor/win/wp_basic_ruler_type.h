#pragma once

#include "win/panel.h"

class TPersistent;
class TTextHeader;
class TWPCustomRtfEdit;
class TWPRTFTextInput;

// The type under which an editor knows its rulers. The editor tells a ruler where the page and the
// caret's paragraph lie on the screen, which zoomed resolution is in use, how far the text is
// scrolled sideways and which indents the paragraph has; the ruler draws from these and never asks
// the editor for geometry of its own.
//
// Positions are ruler pixels relative to the client area, before the horizontal offset is added.
class TWPBasicRulerType : public TPanel {
 public:
  explicit TWPBasicRulerType(TComponent* owner) : TPanel(owner) {}

  // The bound document and its header (page, tab pool); null when none.
  TWPRTFTextInput* RtfText = nullptr;
  TTextHeader* Header = nullptr;
  TWPCustomRtfEdit* Editor = nullptr;
  // Written by the bound editor before the ruler paints. The scale's zero lies at PageLeft; the
  // table row's left offset is measured from there and its right offset from PageLeft + PageWidth.
  int PageLeft = 0;
  int PageWidth = 0;
  // The caret paragraph's text area (its table cell's inside a table).
  int TextLeft = 0;
  int TextWidth = 0;
  // The bottom line of the scale band.
  int MarkerBase = 0;
  // The vertical ruler's working values: its text range, the right edge of its band and its
  // vertical offset.
  int TextTop = 0;
  int TextBottom = 0;
  int BandRight = 0;
  int VertOffset = 0;

  // The base does nothing in each; the ruler kinds draw what they are told.
  // Binds the editor (a TWPCustomRtfEdit) or, with null, unbinds.
  virtual void AttachEditor(TPersistent* Obj);
  virtual void SetResolution(int PixelsPerInch);
  // The caret paragraph's indents in twips, and the key of its table (0 outside tables).
  virtual void ShowIndents(int First, int Left, int Right, int TableKey);
  // Shifts everything drawn so that the scale's zero stands at the text's left edge.
  virtual void SetXOffset(int X);
  // Recomputes what the scale derives from its resolution and unit.
  virtual void Recalc();
  // The vertical ruler's text range on the screen.
  virtual void SetPageRange(int Top, int Bottom);
};

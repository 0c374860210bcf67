#pragma once

#include <cstdint>

#include "richtext/editor/ruler_markers.h"
#include "richtext/editor/win/wp_custom_ruler.h"
#include "richtext/model/text_header.h"

class TIndentMarker;
class TBorderMarker;
class TNewTabkind;

// What a horizontal ruler shows and does beyond its scale.
enum TWPAllRulerOptions : std::uint8_t {
  wrShowTabSelector = 1,
  wrShowTabStops = 2,
  wrHideIndentMarker = 4,
  wpUseIntervalls = 8,     // dragged markers snap to the grid
  wpUpdateAtOnce = 16,     // the document follows a marker while it is dragged
  wpDrawIndentLine = 32,   // a guide line while a marker is held
  wpKeepMarksVisible = 64  // markers that would leave the ruler stay at its edge
};
using TWPRulerOptions = std::uint8_t;

// The horizontal ruler: the scale over the text, the caret paragraph's tab stops (a click adds or
// removes one), its three indents as markers and, in a table, the row's two offsets, each dragged
// with the mouse to change the selected or current paragraphs of the bound editor.
//
// Changes go through the editor's change protocol: each asks Changing and fires Change only when
// the document changed. A press and release without movement, a drag on a ruler without a
// document, and a change the editor refuses report nothing; a drag whose mouse is taken away (the
// system cancels the mode, another window captures it) puts the markers back.
class TWPRuler : public TWPCustomRuler {
 public:
  static constexpr int kDefaultMarkerWidth = 9;
  static constexpr int kDefaultWidth = 200;
  static constexpr int kDefaultHeight = 22;
  static constexpr int kFontSize = 8;

  explicit TWPRuler(TComponent* owner);

  void ShowIndents(int First, int Left, int Right, int TableKey) override;
  void SetXOffset(int X) override;
  void Recalc() override;

  // A click at ruler x: removes the caret paragraph's tab stop there, or adds one of TabKind.
  void ToggleTabAt(int x);

  // Made by the constructor, owned by the ruler.
  TIndentMarker* FirstMarker = nullptr;
  TIndentMarker* LeftMarker = nullptr;
  TIndentMarker* RightMarker = nullptr;
  TBorderMarker* RightBorderMarker = nullptr;
  TBorderMarker* LeftBorderMarker = nullptr;
  TNewTabkind* TabKindSelector = nullptr;
  // 0 left, 1 right, 2 centred, 3 decimal: the kinds of the document's tab pool.
  std::uint8_t TabKind = 0;

  TWPRulerOptions Options() const { return Options_; }
  void SetOptions(TWPRulerOptions value);
  TColor ColorTabStop() const { return ColorTabStop_; }
  void SetColorTabStop(TColor value);
  TColor ColorMarker() const;
  void SetColorMarker(TColor value);
  int MarkerWidth() const;
  void SetMarkerWidth(int value);

  // What the markers are placed from, and the values they show now.
  TRulerFrame Frame() const;
  TIndentValues Values() const;

  // The markers' mouse, in screen x.
  void BeginDrag(TIndentMarker& marker, TShiftState shift, int y, int screenX);
  void DragTo(TIndentMarker& marker, int screenX);
  // Ends a drag; `apply` hands the change to the editor, else the markers go back.
  void EndDrag(TIndentMarker& marker, bool apply);

 protected:
  void Paint(TCustomCanvas& canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Resized() override;

 private:
  void UpdateMarkers();
  void ShowValues(const TIndentValues& values);
  // The change of one marker to the document, through the editor's protocol; `live` while dragging.
  void ApplyMarker(const TIndentMarker& marker, bool live);
  // The document's guide line at a held marker's centre, or gone without one.
  void ShowGuideAt(const TIndentMarker* marker);
  // The tab set of the caret's paragraph; none in a table cell.
  TTabSet CurrentTabs() const;
  void PaintScale(TCustomCanvas& canvas, int start);
  void PaintTabStops(TCustomCanvas& canvas);
  void PaintTabStop(TCustomCanvas& canvas, int position, bool current, std::uint8_t kind);
  void PaintCellEdges(TCustomCanvas& canvas);

  TWPRulerOptions Options_ = wrShowTabStops | wpUseIntervalls | wpDrawIndentLine;
  TColor ColorTabStop_ = clBlack;
  // The values when the drag began: a release that leaves them unchanged reports nothing.
  TIndentValues PressValues_;
};

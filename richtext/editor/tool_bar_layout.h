#pragma once

#include <span>
#include <vector>

#include "base/geometry.h"

// Where a tool bar puts its controls: left to right in wrapping rows, the lists first, then the
// buttons it made, then its other children, with more room between button groups than inside one.
enum class TToolItemKind { List, Button, Other };

struct TToolLayoutItem {
  TToolItemKind Kind = TToolItemKind::Button;
  int Width = 0;
  int Height = 0;
  // For speed buttons (the tool bar's own and other children): the group index; its value div 256
  // is the button's group.
  int GroupIndex = 0;
  bool IsSpeedButton = false;
};

struct TToolLayoutFrame {
  int Width = 0;
  int BevelWidth = 1;
  bool OuterBevel = true;  // a raised or lowered outer bevel counts the bevel width twice
  int WidthBetweenGroups = 4;
  bool KeepGroupsTogether = true;
};

struct TToolLayout {
  std::vector<TPoint> Positions;  // top-left corners, one per item in the order given
  int Height = 0;                 // the tool bar's height that holds every row
};

// Lays out `items`, given in placing order (lists, own buttons, other children).
TToolLayout LayOutToolControls(std::span<const TToolLayoutItem> items, const TToolLayoutFrame& frame);

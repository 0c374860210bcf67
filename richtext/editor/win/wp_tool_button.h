#pragma once

#include <cstdint>
#include <string>

#include "richtext/editor/win/wp_speed_button.h"

// A speed button that stands for one tool-bar command outside a tool bar: a style name (also its
// glyph's resource name), a group and a number, sent to the bound editor when clicked. Without a
// style name it is a plain speed button.
class TWPToolButton : public TWPSpeedButton {
 public:
  using TWPSpeedButton::TWPSpeedButton;

  const std::string& StyleName() const { return StyleName_; }
  // Loads the glyph of that name unless UseOwnGylph; an alignment button joins the one group of
  // alignments (the first alignment down), any other toggles alone. An empty name makes a plain
  // button again.
  void SetStyleName(const std::string& value);
  int StyleGroup() const { return StyleGroup_; }
  // Group and number are set once: a value is taken only while the current one is 0.
  void SetStyleGroup(int value);
  int StyleNumber() const { return StyleNumber_; }
  void SetStyleNumber(int value);
  // Keeps the glyph given by the form instead of loading the style name's.
  bool UseOwnGylph = false;

  void Click() override;
  // The tool messages: bind the editor `second` (47105), press or enable (47106, 47107) when
  // `second` names this button's group + number, by `first` not 0.
  void ToolMessage(int message, std::intptr_t first, std::intptr_t second);

 private:
  std::string StyleName_;
  int StyleGroup_ = 0;
  int StyleNumber_ = 0;
};

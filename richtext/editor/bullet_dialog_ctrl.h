#pragma once

#include <array>
#include <vector>

#include "richtext/model/wp_types.h"

class TWPRTFTextIo;
class TWPSetModeControl;

// The bullet dialog's six choices, in the order of its buttons: bullets, arabic digits, upper-case
// letters, lower-case letters, upper-case and lower-case roman numbers.
inline constexpr std::array<TWPNumberStyle, 6> kBulletChoices = {wp_bullet, wp_1,    wp_lg_a,
                                                                 wp_a,      wp_lg_i, wp_i};

// The choice a numbering style opens with (its value taken modulo 128); bullets for every style that
// is none of the six, no numbering included.
int BulletChoiceOf(int style);

// The dialog between opening and closing. It opens with the caret paragraph's style; when every
// selected paragraph is numbered in the chosen style they are left as they are, so OK on an
// untouched dialog changes nothing, and otherwise every selected paragraph gets the style. A
// paragraph without numbering opens with bullets chosen, which OK then gives it.
class TBulletDialogCtrl {
 public:
  // `doc` is the facade's document, whose selected paragraphs the facade changes.
  void Load(const TWPSetModeControl& facade, const TWPRTFTextIo& doc);
  int Choice() const { return Choice_; }
  // Gives the selected paragraphs the choice's numbering through the facade (asking the text's
  // Changing and announcing a change) unless all of them have it already; a choice outside the six
  // changes nothing.
  void Apply(TWPSetModeControl& facade, int choice);

 private:
  int Choice_ = 0;
  // The styles of the selected paragraphs, one entry per paragraph.
  std::vector<TWPNumberStyle> Styles_;
};

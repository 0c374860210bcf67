#pragma once

#include <string>
#include <vector>

class TCustomForm;

// Whether a shown form looks right to a user: every caption fits its control (measured with the
// control's own font, wrapped where the control wraps, with the room the platform's buttons and
// check boxes take; a disabled check box's or radio button's caption as the platform draws it, in
// black and white, where its letters may run wider than they measure), no two visible sibling controls
// overlap unless one holds the other, every control lies inside its parent's client area (a scroll box's
// children at least across it unless it scrolls sideways), every item of a report list fits its column, push
// buttons keep a gap between them, every tab of a tab row is in view, no two controls of the form share an
// access key, no key sits under a descender and a control with a key in one language has one in every
// language. Asked for, every item of a combo box shows whole in its field (unless the field is owner-drawn).
namespace wintest {

// Captions that share an access key on purpose: the texts are given with the form as they are, and
// the clash is allowed only between these captions of the named form.
struct TAllowedKeyClash {
  std::string Form;
  std::vector<std::string> Captions;
  std::string Why;
};

struct TLayoutCase {
  std::string Form;
  std::string Language;
  std::vector<TAllowedKeyClash> AllowedClashes;
  // The form sizes its combo boxes for their items (rather than for names of any length the user
  // brings), so each item must fit its field.
  bool ListItemsFit = false;
  // Captions given with the form whose access key sits under a letter's descender.
  std::vector<std::string> AllowedDescenderKeys = {};
};

// One line per defect, each naming the form, the language and the control.
std::vector<std::string> LayoutDefects(TCustomForm& form, const TLayoutCase& layoutCase);

// Checks the form as it shows now (adding a test failure per defect) and writes its picture to the
// screenshot folder as "<form>-<language>[-<suffix>].bmp".
void ExpectGoodLayout(TCustomForm& form, const TLayoutCase& layoutCase, const std::string& suffix = {});

}  // namespace wintest

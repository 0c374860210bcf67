#pragma once

#include <cstdint>
#include <vector>

#include <string>

#include "richtext/editor/dialog_field_range.h"
#include "richtext/editor/tab_list_text.h"
#include "richtext/editor/unit_value_text.h"

// What the tab stops dialog changes in the text: the rich-text component, which asks the text's
// Changing for each change and announces what changed.
class TTabStopTarget {
 public:
  virtual ~TTabStopTarget() = default;
  // Adds (or removes) a stop on the selected or current paragraphs; true when the text changed,
  // false when the text may not change or the stop lies outside the text's width.
  virtual bool ChangeTab(int position, std::uint8_t kind, bool remove) = 0;
  // Removes every tab stop of the selected or current paragraphs.
  virtual void ClearTabs() = 0;
  // The document's default tab width; false when the text may not change.
  virtual bool SetDefaultTab(int twips) = 0;
};

// The default tab width a user may set: narrower than a tenth of an inch makes every tab a blank.
inline constexpr TFieldRange kDefaultTabRange{144, kMaxParagraphTwips};
// The message that refuses a default tab width outside kDefaultTabRange.
inline constexpr int kDefaultTabRangeString = 52081;

enum class TTabInsert { Added, NoPosition, Duplicate, NotAdded };

enum class TDefaultTabApply { Kept, Stored, OutOfRange, Refused };

// The dialog between opening and closing: the list of the current paragraph's tab stops, which
// shows only what the text really holds. Inserting and deleting change the text at once; the default
// tab width is stored on OK.
class TTabDialogCtrl {
 public:
  void Load(const TTextHeader& header, TTabSet tabs);
  // Ordered by position.
  const std::vector<TTabStopItem>& Items() const { return Items_; }
  // The default tab width the field shows: the document's, also when a file set one narrower than
  // the dialog lets a user choose, so that a value typed over it is compared with what the
  // document really holds.
  int DefaultTab() const { return DefaultTab_; }

  // A position of 0 or less, or one the list holds already (in any kind), asks the text nothing; a
  // stop the text did not take (outside its width, or a text that may not change) is not listed.
  TTabInsert Insert(TTabStopTarget& target, int position, std::uint8_t kind);
  // Leaves the list when the text let it go.
  bool Delete(TTabStopTarget& target, const TTabStopItem& item);
  void DeleteAll(TTabStopTarget& target);
  // The document's width asks nothing (Kept); another one outside kDefaultTabRange is not applied
  // (OutOfRange), and the dialog shows RangeText.
  TDefaultTabApply ApplyDefaultTab(TTabStopTarget& target, int twips);
  // "The default tab stop must be between 0.10 in and 22.76 in." in the field's unit.
  static std::string RangeText(TWPEditUnit unit, char separator);

 private:
  std::vector<TTabStopItem> Items_;
  int DefaultTab_ = 0;
};

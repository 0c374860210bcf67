#pragma once

#include <optional>

#include "richtext/editor/dialog_field_range.h"
#include "richtext/editor/page_margin_check.h"

class TTextHeader;

// The page dialog's fields: the paper as it lies in portrait (as the document's header keeps it),
// the orientation, and the margins of the page as it lies, all in twips.
struct TPageFields {
  int Width = 0;
  int Height = 0;
  bool Landscape = false;
  TPageMargins Margins;

  friend bool operator==(const TPageFields&, const TPageFields&) = default;
};

// The paper a page may have: at least an inch each way, at most what the header's 16-bit fields
// hold.
inline constexpr TFieldRange kPaperRange{1440, kMaxParagraphTwips};
inline constexpr TFieldRange kMarginRange{0, kMaxParagraphTwips};

// What the page dialog changes: the document's page, through the rich-text component's change
// protocol. kKeepValue keeps a size or margin, and a landscape of -1 the orientation; false when the
// text may not change.
class TPageTarget {
 public:
  virtual ~TPageTarget() = default;
  virtual bool SetPage(int landscape, int width, int height, int left, int right, int top, int bottom) = 0;
};

enum TPageField { pgWidth, pgHeight };

// What a printer tells of its paper, in its device units: the paper's size, the printable area's
// offset and size, and its resolution.
struct TPrintableArea {
  int PhysicalWidth = 0;
  int PhysicalHeight = 0;
  int OffsetX = 0;
  int OffsetY = 0;
  int HorzRes = 0;
  int VertRes = 0;
  int PixelsX = 0;
  int PixelsY = 0;
};

// The unprintable edges in twips, each at least 0; all 0 for a printer that tells no resolution.
TPageMargins PrinterMinimumMargins(const TPrintableArea& area);

// The dialog between opening and closing. It opens with the header's page, its margins raised to
// the printer's unprintable edges, and hands the document only what differs from the header, so an
// untouched OK changes nothing (unless a margin had to be raised to the printer's edge).
class TPageDialogCtrl {
 public:
  void Load(const TTextHeader& header, const TPageMargins& minimum);
  const TPageFields& Shown() const { return Shown_; }
  const TPageMargins& Minimum() const { return Minimum_; }

  // The fields with a paper of the page table (index above 0; the custom entry 0 and an index
  // outside the table keep the size).
  static TPageFields WithPaper(TPageFields fields, int index);
  // The margins raised to the printer's edges and cut back so a text area remains, on the page as
  // it lies; run after a paper or orientation change and on OK.
  TPageFields Checked(TPageFields fields) const;

  // A paper size outside kPaperRange refuses the apply (answers that field); otherwise the checked
  // fields that differ from the document's go to the target, and count as the document's.
  std::optional<TPageField> Apply(TPageTarget& target, const TPageFields& fields);

 private:
  TPageFields Document_;
  TPageFields Shown_;
  TPageMargins Minimum_;
};

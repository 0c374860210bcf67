#pragma once

// The page dialog's checks of a page: which named paper a size is, and margins that fit the page as
// it lies. Sizes come as the document's header keeps them, the paper as it lies in portrait; a
// landscape page is that paper turned, so its left and right margins share the paper's height.

struct TPageMargins {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  friend bool operator==(const TPageMargins&, const TPageMargins&) = default;
};

// What a margin check leaves between opposite margins at least, twips: a text area that holds a
// character rather than none or a negative one.
inline constexpr int kMinTextExtent = 144;

// The paper-table index of a size (through the document engine's page-size hook); 0, the custom
// entry, when none matches.
int PaperIndexOf(int width, int height);

// Each margin raised to its minimum (the printer's unprintable edge) and then cut back so the text
// area keeps kMinTextExtent, in the order left, top, right, bottom, on the page as it lies; never
// below 0.
TPageMargins CheckMargins(const TPageMargins& margins, const TPageMargins& minimum, int width, int height,
                          bool landscape);

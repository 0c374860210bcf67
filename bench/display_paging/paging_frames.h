#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Reads of a document area while keys page through it, and what they show of each key.

// One read of the area: which pixels are ink (the dark text on the light page; a spelling mark, a
// selection's or a page's colour is not, so a picture with the page's text and without its marks
// yet counts as the page shown).
using TInk = std::vector<std::uint8_t>;

TInk InkOf(std::span<const std::uint32_t> pixels);

// Pixels inked in one read and not the other, within columns [left, right) of rows `width` wide.
int InkDifference(const TInk& a, const TInk& b, int width, int left, int right);

// More changed pixels than a caret's blink or a moved caret make: a scrolled text changes far more.
constexpr int kCaretPixels = 200;

struct TFrame {
  double Time = 0;
  TInk Ink;
};

// When one key showed, each from the key; -1 where it never did.
struct TKeyShown {
  // The first read in which the area shows the page the key ends on: its text as it stands once the
  // area is still again, not the first erased or half-drawn picture.
  double Shown = -1;
  // The first read that differs from the picture before the key, whatever it shows.
  double FirstChange = -1;
  // The first change of a band across the area's middle.
  double BandChanged = -1;
  // The last change before the area stood still.
  double LastChange = -1;
};

// Times one key's reads against the still picture before it; all unset when the key changed nothing.
TKeyShown KeyShown(const TInk& before, const std::vector<TFrame>& frames, int width);

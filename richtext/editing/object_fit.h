#pragma once

#include <cstdint>

// Sizes of an object placed in the text. Object sizes come from documents and pictures, so they
// are outside input: every product is taken in 64 bits and every result kept within its field.

struct TTwipsSize {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TTwipsSize&, const TTwipsSize&) = default;
};

// The size shrunk, keeping its aspect ratio, first to the usable width, then to the usable height.
// A page without usable width or height (margins as large as the page) leaves the size as it is:
// shrinking to nothing would lose the object's shape for good.
TTwipsSize FitToPrintableArea(TTwipsSize size, int usableWidth, int usableHeight);

// Twips in device units at `resolution` per inch, kept within the 16-bit cached size of a character.
std::int16_t CachedDeviceSize(int twips, int resolution);

// A page margin in twips as screen pixels at `pixelsPerInch` and a zoom in percent. Margins are read
// from documents: the product of the three exceeds 32 bits long before the result does.
int MarginPixels(int marginTW, int pixelsPerInch, int zoomPercent);

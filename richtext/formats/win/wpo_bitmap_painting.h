#pragma once

#include "base/geometry.h"
#include "richtext/formats/wpo_image.h"
#include "win/bitmap.h"
#include "win/canvas.h"

// The bitmap painting of picture objects where plain stretching is not enough: transparent bitmaps on
// the screen and every bitmap on a printer. Both stretch with halftoning over a halftone palette; the
// device context's stretch mode, brush origin and palette come back afterwards, also when drawing
// fails.
//
// On the screen a transparent bitmap leaves out the colour of its bottom-right pixel (the outcome
// tells which). On a printer the bitmap's device-independent bits are stretched into the rectangle,
// which is filled white first unless the bitmap is transparent: printers get no transparency.
TWPOPaintOutcome PaintHalftoneBitmap(TBitmap& bitmap, TCanvas& canvas, const TRect& rect, bool transparent,
                                     bool printer);

// Whether the canvas draws on a raster printer or a plotter.
bool IsPrinterCanvas(TCanvas& canvas);

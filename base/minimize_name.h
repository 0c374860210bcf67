#pragma once

#include <string>
#include <string_view>

#include "base/custom_canvas.h"

// A file path shortened to fit `maxWidth` pixels in the canvas's font: folders after the drive give
// way, one at a time from the left, to "..." ("C:\...\Letters\May.rtf"); when even that is too wide
// the drive goes too, then the "...", leaving the file name, which is never cut.
std::string MinimizeName(std::string_view fileName, TCustomCanvas& canvas, int maxWidth);

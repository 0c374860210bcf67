#pragma once

#include <memory>

class TWPGraphic;
class TWPObject;

// Engine messages about objects given for insertion.
constexpr int kNotAnObjectMessage = 56521;
constexpr int kNoPictureClassMessage = 56522;

// Raises Exception with the engine message `id` (its English text when no translation is loaded).
[[noreturn]] void RaiseObjectMessage(int id);

// A picture object for a bitmap or metafile: an object of the class registered for ".BMP" or
// ".WMF" takes a copy of the graphic and its size in twips at the screen's pixels per inch (an inch
// for a side of 0 or less). A metafile without units per inch that is larger than 1000 units either
// way is taken to be in screen pixels. Raises the no-picture-class message when no picture class is
// registered for the extension.
std::unique_ptr<TWPObject> MakePictureObject(TWPGraphic& graphic, int screenPixelsPerInch);

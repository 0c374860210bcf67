#pragma once

#include <string>

#include "base/win/windows_api.h"
#include "win/gdi_object.h"

class TPicture;
class TWPObject;
class TWPOImageObject;

// The picture a picture object holds, null for other objects and pictures of other kinds.
TPicture* PictureOf(TWPObject& object);

// The handle of a bitmap showing the object: a bitmap picture's own handle, or, for a metafile, a
// new 24-bit bitmap of the object's size (96 pixels per inch, each side capped) into which the
// metafile is stretched; `toFree` then owns that bitmap. 0 for objects without a picture or when
// the system cannot make the bitmap.
HBITMAP GetBitmapHandle(TWPObject& object, TGdiBitmap& toFree);

// A name for a new picture file in the folder: "PIC" and a number the system chooses, with the
// extension given (".BMP", ".WMF"), for which no file exists yet. Leaves no file behind; raises Exception
// when the folder has no free name.
std::string MakeTempPictureName(const std::string& directory, const std::string& extension);

// Saves the object's picture for HTML export under a new name in the folder, a bitmap as ".BMP", a
// metafile as ".WMF", once: later exports reuse the name the object remembers (HTMLImageFile).
// Nothing for objects without a picture.
void CreatePictureImageFile(TWPOImageObject& object, const std::string& directory);

#pragma once

#include "richtext/formats/wpo_image.h"
#include "win/picture.h"

// An image object's picture and the class library's pictures, each way. The image keeps its
// picture as the bytes of its file; the class library's picture is what the Windows helpers of
// picture objects (clipboard data, bitmap handles, picture files) and the program's own pictures
// work with.

// The picture the class library's graphic holds, as an image keeps it: its bitmap file, placeable
// metafile or enhanced metafile. Empty for an empty graphic or one that cannot be saved.
TWPOPicture PictureOfGraphic(const TGraphic& graphic);

// Decodes an image's picture into the class library's picture. Pictures GDI does not decode (PNG,
// JPEG) and damaged data leave it empty.
void LoadPicture(TPicture& target, const TWPOPicture& picture);

// The image takes a copy of the bitmap or metafile the picture holds; an empty picture leaves the
// image without one.
void AssignPicture(TWPOImage& image, const TPicture& picture);

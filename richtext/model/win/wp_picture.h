#pragma once

#include "base/object.h"
#include "win/picture.h"

// The picture of a picture object as the portable object classes see it (TWPOImageObject's
// GetPicture): the class library's picture, a bitmap or a metafile.
class TWPPicture : public TObject {
 public:
  TPicture Picture;
};

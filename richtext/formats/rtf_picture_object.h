#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/memory_stream.h"
#include "richtext/model/object_factory.h"
#include "richtext/model/wp_object_base.h"

// What the RTF reader collected for one picture: its sizes and scales, the kind of its data, where
// it is anchored and the data itself.
struct TRtfPictureState {
  enum TKind : std::uint8_t { pkMetafile, pkEnhancedMetafile, pkDib, pkBitmap, pkBitmapFile, pkPng, pkJpeg };

  std::int32_t GoalWidth = 0;  // twips
  std::int32_t GoalHeight = 0;
  std::int32_t PicWidth = 0;
  std::int32_t PicHeight = 0;
  std::int32_t ScaleX = 0;  // percent, 0 = none
  std::int32_t ScaleY = 0;
  TMemoryStream Data;
  TKind Kind = pkDib;
  std::uint8_t Anchor = 0;  // 0 in the line, 1 its paragraph, 2 the page
  std::int32_t RelX = 0;
  std::int32_t RelY = 0;
  std::uint8_t Wrap = 0;
  std::int32_t BitsPerPixel = 0;
  std::int32_t Planes = 0;
  std::int32_t WidthBytes = 0;
  std::int32_t MetafileMode = 0;
};

// What an in-text object class adds to take a picture from RTF; picture classes implement it beside
// TWPObjectBase, register under a class name and that name under the extensions they stand for
// (RegisterObjectExtension).
class TWPRtfPictureObject {
 public:
  virtual ~TWPRtfPictureObject() = default;
  // Takes the picture; false when the data is no picture of this class, which leaves no object.
  virtual bool ReadRTFPicture(const TRtfPictureState& picture) = 0;
};

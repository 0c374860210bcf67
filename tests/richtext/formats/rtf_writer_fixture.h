#pragma once

#include <string>

#include "richtext/model/wprtf_text_io.h"
#include "tests/richtext/formats/rtf_fixture.h"
#include "tests/richtext/formats/rtf_write.h"

// The document read back from the RTF written for it.
inline TRtfRead ReadBack(TWPRTFText& doc) {
  const std::string rtf = WriteRtf(doc);
  EXPECT_TRUE(BracesBalance(rtf)) << rtf;
  return ReadRtf(rtf, 0, doc.ExtendedColorMode);
}

#pragma once

#include <string>

#include "base/object.h"

// The class names of the readers and writers that the format names stand for. One instance exists
// per program; changing a name changes the class every later load or save of that role uses.
class TDefaultReaderWriter : public TObject {
 public:
  std::string TextWriterName = "TWPTextWriter";
  std::string RTFWriterName = "TWPRTFWriter";
  std::string HTMLWriterName = "TWPHTMLWriter";
  std::string TextReaderName = "TWPTextReader";
  std::string RTFReaderName = "TWPRTFReader";
  std::string HTMLReaderName = "TWPHTMLReader";
};

TDefaultReaderWriter& DefaultReaderWriter();

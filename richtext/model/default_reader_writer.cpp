#include "richtext/model/default_reader_writer.h"

TDefaultReaderWriter& DefaultReaderWriter() {
  static TDefaultReaderWriter names;
  return names;
}

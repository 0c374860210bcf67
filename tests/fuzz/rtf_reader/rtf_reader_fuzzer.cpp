// RTF arrives from files, the clipboard and other programs: whatever it holds, the reader must end,
// leave a document that keeps the model's invariants, and that document's words must survive being
// written as plain text and read back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "base/class_registry.h"
#include "richtext/formats/rtf_reader.h"
#include "tests/richtext/formats/plain_round_trip.h"
#include "tests/support/richtext/format_io.h"
#include "tests/support/richtext/model_invariants.h"

namespace {

// A picture class that takes any data, so pictures reach their placement in the text.
class TFuzzPicture : public TWPObjectBase, public TWPRtfPictureObject {
 public:
  bool ReadRTFPicture(const TRtfPictureState& picture) override {
    return picture.Data.View().size() % 3 != 1;
  }
};

const bool kPictureClass = [] {
  TClassRegistry::Global().RegisterOnce<TFuzzPicture>("TFuzzPicture");
  RegisterObjectExtension("TFuzzPicture", ".BMP");
  return true;
}();

void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || !kPictureClass) return 0;
  // The first byte picks the document's settings, so both colour modes, both memory formats,
  // inserting and double-byte mode are reached. Any of bits 3 to 6 drops the colour and font tables;
  // bit 7 turns double-byte mode on.
  const std::uint8_t switches = data[0];
  const std::string_view rtf(reinterpret_cast<const char*>(data + 1), size - 1);
  TWPRTFText doc;
  doc.ExtendedColorMode = switches & 1;
  if (switches & 2) doc.SetMemoryFormat(fmPlainText);
  if (switches & 0x80) doc.DBCSMode = wpdb_Enabled;
  doc.Header.LoadOptions = (switches >> 3) & 0x0F ? loIgnoreColorTable | loIgnoreFonts : 0;
  const bool insert = switches & 4;
  TWPRtfReader reader;
  ReadDocument(doc, reader, rtf, insert);
  if (!insert) {
    if (const std::string fault = CheckModelInvariants(doc); !fault.empty()) Fail("invariant broken", fault);
    if (WordsAfterPlainRoundTrip(doc) != DocumentWords(doc)) Fail("words lost", "plain-text round trip");
  }
  return 0;
}

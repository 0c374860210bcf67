// Plain text arrives from files, the clipboard and other programs' windows: whatever bytes it holds,
// the reader must end, the document must keep the model's invariants, and its words must survive
// being written and read again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/richtext/formats/plain_round_trip.h"
#include "tests/support/richtext/format_io.h"
#include "tests/support/richtext/model_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TWPRTFText doc;
  // The first byte, read as text too, also picks the memory format and double-byte mode.
  if (size > 0 && (data[0] & 1)) doc.SetMemoryFormat(fmPlainText);
  if (size > 0 && (data[0] & 2)) doc.DBCSMode = wpdb_Enabled;
  ReadWhole<TWPTextReader>(doc, text);
  if (const std::string fault = CheckModelInvariants(doc); !fault.empty()) {
    std::fprintf(stderr, "invariant broken: %s\n", fault.c_str());
    std::abort();
  }
  if (WordsAfterPlainRoundTrip(doc) != DocumentWords(doc)) {
    std::fprintf(stderr, "words lost in the plain-text round trip\n");
    std::abort();
  }
  return 0;
}

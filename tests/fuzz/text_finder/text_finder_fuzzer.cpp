// Any text searched for any search text with any settings: every match lies inside its paragraph
// and reads back as long as it says, forward walks move forward and backward walks backward, and a
// replace-all ends with a sound document.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "richtext/editor/text_finder.h"
#include "richtext/model/wprtf_text.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/model_invariants.h"

namespace {

// Few characters, so that matches, delimiters, wildcards and apostrophes meet often.
constexpr const char* kTextPieces[] = {"a", "b", "A", " ", "'", "-", "*", "|", "/", "{H:a}", "{O1}"};
constexpr char kSearchChars[] = {'a', 'b', 'A', ' ', '\'', '-', '*', '\r'};
constexpr int kMaxPieces = 400;

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

std::string RandomNotation(FuzzedDataProvider& data) {
  std::string text;
  const int pieces = data.ConsumeIntegralInRange(0, kMaxPieces);
  for (int i = 0; i < pieces; ++i)
    text += kTextPieces[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kTextPieces) - 1)];
  return text;
}

std::string RandomSearch(FuzzedDataProvider& data) {
  std::string text;
  // Now and then longer than the finder keeps.
  const int length =
      data.ConsumeBool() ? data.ConsumeIntegralInRange(250, 300) : data.ConsumeIntegralInRange(0, 6);
  for (int i = 0; i < length; ++i)
    text += kSearchChars[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kSearchChars) - 1)];
  return text;
}

void CheckMatch(const TWPTextFinder& finder) {
  Check(finder.FoundLength() > 0, "empty match");
  Check(static_cast<int>(finder.FoundText().size()) == finder.FoundLength(), "match outside its paragraph");
  Check(finder.FoundPosition() == finder.ParagraphStart + finder.PositionInParagraph, "match misplaced");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  TWPRTFText doc;
  BuildDocument(doc, RandomNotation(data));
  TWPTextFinder finder;
  finder.Bind(&doc);
  finder.Wildcard = data.ConsumeBool() ? '*' : 0;
  finder.WholeWord = data.ConsumeBool();
  finder.CaseSensitive = data.ConsumeBool();
  finder.EndChar = data.ConsumeBool() ? ' ' : (data.ConsumeBool() ? '-' : 0);
  finder.EndAtWord = data.ConsumeBool();
  finder.IgnoreHidden = data.ConsumeBool();
  const std::string search = RandomSearch(data);
  const std::string replacement = RandomSearch(data);
  const int total = static_cast<int>(DumpDocument(doc).size()) + 2;

  finder.SetStartPosition(data.ConsumeIntegralInRange(-2, total));
  int last = -1;
  for (int budget = total; finder.FindNext(search); --budget) {
    Check(budget > 0, "forward walk does not end");
    CheckMatch(finder);
    Check(finder.FoundPosition() > last, "forward walk went back");
    last = finder.FoundPosition();
  }
  finder.SetStartPosition(data.ConsumeIntegralInRange(-2, total));
  last = total + 1;
  for (int budget = total; finder.FindPrior(search); --budget) {
    Check(budget > 0, "backward walk does not end");
    CheckMatch(finder);
    Check(finder.FoundPosition() < last, "backward walk went forward");
    last = finder.FoundPosition();
  }
  finder.SetStartPosition(data.ConsumeIntegralInRange(-2, total));
  finder.ReplaceAll(search, replacement);
  const std::string fault = CheckModelInvariants(doc);
  if (!fault.empty()) std::fprintf(stderr, "%s\n", fault.c_str());
  Check(fault.empty(), "replacing broke the document");
  return 0;
}

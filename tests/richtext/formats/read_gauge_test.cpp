// Every reader reports its progress through the document's gauge: rising with the bytes read, at
// its end when the read ends, and back to nothing afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/component.h"
#include "richtext/formats/html_reader.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/formats/text_reader.h"
#include "tests/support/richtext/format_io.h"

namespace {

struct TReaderCase {
  const char* Name;
  std::function<std::unique_ptr<TWPTextReader>()> Make;
  std::string Text;
};

TEST(ReadGauge, EveryReaderReportsItsProgress) {
  std::string lines;
  for (int i = 0; i < 20000; ++i) lines += "a line of text " + std::to_string(i) + "\r\n";
  const TReaderCase kCases[] = {
      {"plain", [] { return std::make_unique<TWPTextReader>(); }, lines},
      {"RTF", [] { return std::make_unique<TWPRtfReader>(); }, "{\\rtf1 " + lines + "}"},
      {"HTML", [] { return std::make_unique<TWPHTMLReader>(); }, "<p>" + lines},
  };
  for (const TReaderCase& c : kCases) {
    TWPRTFText doc;
    TComponent editor(nullptr);
    doc.EditorControl = &editor;
    std::vector<int> reported;
    doc.OnSetGaugeValue = [&reported](TObject*, int value) { reported.push_back(value); };
    const std::unique_ptr<TWPTextReader> reader = c.Make();
    EXPECT_EQ(ReadDocument(doc, *reader, c.Text), kReadDone) << c.Name;
    ASSERT_GE(reported.size(), 10u) << c.Name;
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end() - 1)) << c.Name;
    EXPECT_EQ(reported[reported.size() - 2], 100) << c.Name;
    EXPECT_EQ(reported.back(), 0) << c.Name;
    EXPECT_LE(reported.size(), 300u) << c.Name << ": reports no one can tell apart";
  }
}

}  // namespace

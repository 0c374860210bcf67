// Every reader and writer reports its progress through the document's gauge: rising with the bytes
// read or the characters written, at its end when the work ends, and back to nothing afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/component.h"
#include "base/memory_stream.h"
#include "richtext/formats/html_reader.h"
#include "richtext/formats/html_writer.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/formats/rtf_writer.h"
#include "richtext/formats/text_reader.h"
#include "richtext/formats/text_writer.h"
#include "tests/support/richtext/format_io.h"

namespace {

struct TReaderCase {
  const char* Name;
  std::function<std::unique_ptr<TWPTextReader>()> Make;
  std::string Text;
};

// A document whose gauge is watched, as the editor's is.
struct TWatchedDocument {
  TWatchedDocument() {
    Doc.EditorControl = &Editor;
    Doc.OnSetGaugeValue = [this](TObject*, int value) { Reported.push_back(value); };
  }
  TWPRTFText Doc;
  TComponent Editor{nullptr};
  std::vector<int> Reported;
};

void ExpectProgress(const std::vector<int>& reported, const char* name) {
  ASSERT_GE(reported.size(), 10u) << name;
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end() - 1)) << name;
  EXPECT_EQ(reported[reported.size() - 2], 100) << name;
  EXPECT_EQ(reported.back(), 0) << name;
  EXPECT_LE(reported.size(), 300u) << name << ": reports no one can tell apart";
}

std::string Lines() {
  std::string lines;
  for (int i = 0; i < 20000; ++i) lines += "a line of text " + std::to_string(i) + "\r\n";
  return lines;
}

TEST(ProgressGauge, EveryReaderReportsItsProgress) {
  const std::string lines = Lines();
  const TReaderCase kCases[] = {
      {"plain", [] { return std::make_unique<TWPTextReader>(); }, lines},
      {"RTF", [] { return std::make_unique<TWPRtfReader>(); }, "{\\rtf1 " + lines + "}"},
      {"HTML", [] { return std::make_unique<TWPHTMLReader>(); }, "<p>" + lines},
  };
  for (const TReaderCase& c : kCases) {
    TWatchedDocument watched;
    const std::unique_ptr<TWPTextReader> reader = c.Make();
    EXPECT_EQ(ReadDocument(watched.Doc, *reader, c.Text), kReadDone) << c.Name;
    ExpectProgress(watched.Reported, c.Name);
  }
}

template <class TWriter>
void ExpectWriterProgress(const char* name) {
  TWatchedDocument watched;
  TWPTextReader reader;
  ASSERT_EQ(ReadDocument(watched.Doc, reader, Lines()), kReadDone);
  watched.Reported.clear();
  TMemoryStream out;
  EXPECT_EQ(WriteWhole<TWriter>(watched.Doc, out), kWriteDone) << name;
  ExpectProgress(watched.Reported, name);
}

TEST(ProgressGauge, EveryWriterReportsItsProgress) {
  ExpectWriterProgress<TWPTextWriter>("plain");
  ExpectWriterProgress<TWPRTFWriter>("RTF");
  ExpectWriterProgress<TWPHTMLWriter>("HTML");
}

}  // namespace

#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "richtext/model/wprtf_text.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/model_invariants.h"

// One operation on a document, written in the notation of document_notation.h: the document it
// starts from, what is done, and the document that must result.
struct TModelCase {
  const char* Start;
  std::function<void(TWPRTFText& doc)> Operation;
  const char* Expected;
};

// Runs each case on a fresh document and checks the result and the model's invariants.
inline void RunModelCases(std::initializer_list<TModelCase> cases,
                          const std::function<void(TWPRTFText& doc)>& setUp = nullptr) {
  for (const TModelCase& c : cases) {
    TWPRTFText doc;
    if (setUp) setUp(doc);
    BuildDocument(doc, c.Start);
    // Checking first also numbers the paragraphs, so the operation has numbers to keep right.
    EXPECT_EQ(CheckModelInvariants(doc), "") << "start " << c.Start;
    c.Operation(doc);
    EXPECT_EQ(DumpDocument(doc), c.Expected) << "from " << c.Start;
    EXPECT_EQ(CheckModelInvariants(doc), "") << "from " << c.Start;
  }
}

class ModelTest : public ::testing::Test {
 protected:
  void Build(std::string_view notation) {
    BuildDocument(doc, notation);
    ASSERT_EQ(CheckModelInvariants(doc), "");
  }
  std::string Dump() const { return DumpDocument(doc); }
  std::string Check() { return CheckModelInvariants(doc); }
  TParagraph* Par(int n) const { return doc.ParagraphByIndex(n); }
  TLine* Line(int par, int line) const {
    TLine* l = Par(par)->FirstLine;
    while (line-- > 0) l = l->Next;
    return l;
  }

  TWPRTFText doc;
};

// A dump with runs of eight or more equal characters written as "c*N", for documents with long lines.
inline std::string Squeezed(const std::string& dump) {
  std::string out;
  for (std::size_t i = 0; i < dump.size();) {
    std::size_t j = i;
    while (j < dump.size() && dump[j] == dump[i]) ++j;
    out += j - i >= 8 ? std::string(1, dump[i]) + "*" + std::to_string(j - i) : dump.substr(i, j - i);
    i = j;
  }
  return out;
}

// A paragraph chain in the memory format of `owner`, to hand over to it.
inline TParagraphChain TakeChain(const TWPRTFText& owner, std::string_view notation) {
  return BuildChain(notation, owner.PlainText);
}

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "base/memory_stream.h"
#include "richtext/model/par_object_table.h"
#include "tests/richtext/formats/html_round_trip.h"
#include "tests/richtext/formats/rtf_fixture.h"

// A document read from HTML, with the reader's result and the model's invariants checked.
struct THtmlRead {
  std::unique_ptr<TWPRTFText> Doc = std::make_unique<TWPRTFText>();
  std::uint8_t Result = 0;
  // Paragraph properties and text in the document notation.
  std::string Text() const { return DumpChain(Doc->FirstPar); }
};

struct THtmlReadOptions {
  TStoreHTMLComment Comments = shcOFF;
  int DefaultSize = 10;
  bool ExtendedColors = false;
  std::string BasePath;
  std::string DefaultFont = "Times New Roman";  // font 0 of the document
};

inline THtmlRead ReadHtml(std::string_view html, const THtmlReadOptions& options = {}) {
  THtmlRead read;
  read.Doc->ExtendedColorMode = options.ExtendedColors;
  read.Doc->Header.AddFontName(options.DefaultFont);
  read.Doc->CurrentAttr.Size = static_cast<std::uint8_t>(options.DefaultSize);
  TWPHTMLReader reader;
  reader.HTMLCommentMode = options.Comments;
  reader.BasePath = options.BasePath;
  read.Result = ReadDocument(*read.Doc, reader, html);
  EXPECT_EQ(CheckModelInvariants(*read.Doc), "") << html.substr(0, 200);
  return read;
}

// The body of written HTML: what stands between "<BODY>" and "</BODY>", without line ends.
inline std::string BodyOf(const std::string& html) {
  const std::size_t start = html.find("<BODY>");
  const std::size_t end = html.find("</BODY>");
  std::string body = html.substr(start == std::string::npos ? 0 : start + 6,
                                 end == std::string::npos ? std::string::npos : end - start - 6);
  std::erase(body, '\r');
  std::erase(body, '\n');
  return body;
}

// The cell object of each paragraph, "width@left" and "+span" when it has one, or "-" for none;
// paragraphs separated by "/".
inline std::string Cells(const TWPRTFText& doc) {
  std::string out;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    if (par != doc.FirstPar) out += '/';
    const TParObjectTable* cell = nullptr;
    for (const TParObject* object = par->ParObjects; object != nullptr && cell == nullptr;
         object = object->Next)
      cell = dynamic_cast<const TParObjectTable*>(object);
    if (cell == nullptr) {
      out += '-';
      continue;
    }
    out += std::to_string(cell->Width) + "@" + std::to_string(cell->CellLeft);
    if (cell->Span != 0) out += "+" + std::to_string(cell->Span);
  }
  return out;
}

// Everything the notations show of a document: paragraphs, runs and cells.
inline std::string Everything(const TWPRTFText& doc) {
  return DumpChain(doc.FirstPar) + "\n" + Runs(doc) + "\n" + Cells(doc);
}

// The text of each paragraph, separated by "/": a line break character shows as "|", a no-break
// space as "~", an object placeholder as "#".
inline std::string Texts(const TWPRTFText& doc) {
  std::string out;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    if (par != doc.FirstPar) out += '/';
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; i < line->Length; ++i) {
        const auto c = static_cast<unsigned char>(line->Text[static_cast<std::size_t>(i)]);
        out += c == 10 ? '|' : c == 160 ? '~' : c == 1 ? '#' : static_cast<char>(c);
      }
  }
  return out;
}

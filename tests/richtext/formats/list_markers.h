#pragma once

// The markers a document shows before its list items, read into a document that numbers its
// paragraphs as the editor does.
#include <memory>
#include <string>
#include <string_view>

#include "richtext/model/wp_defs.h"
#include "richtext/model/wprtf_text_io.h"
#include "tests/richtext/formats/html_fixture.h"

// `text` read by a `TReader` into a numbered document.
template <class TReader>
std::unique_ptr<TWPRTFTextIo> ReadNumbered(std::string_view text) {
  auto doc = std::make_unique<TWPRTFTextIo>();
  doc->Header.AddFontName("Times New Roman");
  TReader reader;
  ReadDocument(*doc, reader, text);
  doc->UpdateNumbering();
  return doc;
}

// Each paragraph's marker, "*" for a bullet of any shape, "/" between paragraphs; with `withText`, each
// marker followed by a blank and the paragraph's text.
inline std::string Markers(TWPRTFTextIo& doc, bool withText = false) {
  std::string out;
  for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    if (par != doc.FirstPar) out += '/';
    const std::string marker = doc.GetNumberText(par);
    const bool bullet = doc.LastNumberLevel != nullptr && doc.LastNumberLevel->Style == wp_bullet;
    out += bullet ? "*" : marker;
    if (!withText) continue;
    if (!marker.empty()) out += ' ';
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      out.append(line->Text.get(), static_cast<std::size_t>(line->Length));
  }
  return out;
}

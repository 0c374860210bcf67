// Every RTF file the tests hold, read, saved and read again, is the same document: the same text and
// line ends, the same cells and widths, the same fonts and sizes, the same paragraph words.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "richtext/formats/rtf_reader.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/wprtf_text_io.h"
#include "tests/richtext/formats/libreoffice_peer.h"
#include "tests/richtext/formats/rtf_write.h"

namespace {

namespace fs = std::filesystem;

const fs::path kTests = fs::path(KESTO_SOURCE_DIR) / "tests";

std::vector<fs::path> RtfFiles() {
  std::vector<fs::path> files;
  for (const fs::path& folder :
       {kTests / "richtext" / "formats" / "fixtures", kTests / "fuzz" / "rtf_reader" / "seeds",
        kTests / "fuzz" / "page_geometry" / "seeds"})
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".rtf") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The document as its reader sees it: per paragraph its words, its cell's place and width in the
// row, and its text with a line end as "\n" and a change of font or size as {font size}.
std::string Described(const TWPRTFText& doc) {
  std::string out;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    out += "<" + std::to_string(par->Align) + " " + std::to_string(par->LeftIndent) + " " +
           std::to_string(par->FirstIndent) + " " + std::to_string(par->RightIndent) + " " +
           std::to_string(par->SpaceBefore) + " " + std::to_string(par->LineSpacing) + " " +
           std::to_string(par->Flags & ~parNeedsReformat) + ">";
    if (const TParObjectTable* cell = FindTableObject(par))
      out += "[" + std::to_string(cell->CellLeft) + "+" + std::to_string(cell->Width) + "]";
    std::string look;
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; i < line->Length; ++i) {
        if (line->Attrs) {
          const TAttr& attr = line->Attrs[static_cast<std::size_t>(i)];
          const std::string now =
              "{" + doc.Header.Font(attr.Font).Name + " " + std::to_string(attr.Size) + "}";
          if (now != look) out += look = now;
        }
        const char c = line->Text[static_cast<std::size_t>(i)];
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
      }
    out += "/\n";
  }
  return out;
}

TEST(RtfFilesRoundTrip, EveryFileComesBackAsItWasRead) {
  const std::vector<fs::path> files = RtfFiles();
  ASSERT_GE(files.size(), 15u);
  for (const fs::path& file : files) {
    TWPRTFTextIo doc;
    ASSERT_LE(ReadWhole<TWPRtfReader>(doc, libreoffice_peer::ReadFile(file)), kReadPartly) << file;
    const std::string read = Described(doc);
    const std::string saved = WriteRtf(doc);
    TWPRTFTextIo again;
    ReadWhole<TWPRtfReader>(again, saved);
    EXPECT_EQ(Described(again), read) << file << "\n" << saved;
  }
}

}  // namespace

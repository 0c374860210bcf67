#include "richtext/editor/paragraph_preview.h"

#include <string>

#include "richtext/model/component_strings.h"
#include "richtext/model/wp_defs.h"
#include "tests/richtext/editing/editing_fixture.h"

namespace {

class ParagraphPreviewTest : public EditingTest {
 protected:
  ParagraphPreviewTest() { Prepare(preview); }

  // Each preview paragraph's text and its number of lines once laid out, "text:lines" apart by " / ".
  std::string Shown() {
    preview.FormatAll();
    std::string shown;
    for (const TParagraph* par = preview.FirstPar; par != nullptr; par = par->Next) {
      std::string text;
      int lines = 0;
      for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next, ++lines)
        text.append(line->Text.get(), line->Length);
      shown += (shown.empty() ? "" : " / ") + text.substr(0, 12) + ":" + std::to_string(lines);
    }
    return shown;
  }

  TWPRTFTextInput preview;
};

// Sixty letters make two lines at forty a line.
const std::string kTwoLines = std::string(30, 'a') + " " + std::string(29, 'b');
constexpr const char* kSample = "This paragra:4 / Here the sam:2";

TEST_F(ParagraphPreviewTest, WholeParagraphsFromTheFirstOnAreFollowedByTheSample) {
  struct TCase {
    std::string Text;
    int First;
    int Count;
    std::string Expected;
  };
  const std::string twoLines = "aaaaaaaaaaaa:2";
  for (const TCase& c : {
           TCase{kTwoLines + "/" + kTwoLines + "/short^/" + kTwoLines, 0, 6,
                 twoLines + " / " + twoLines + " / short:1 / " + twoLines + " / " + kSample},
           TCase{"one/" + kTwoLines + "/" + kTwoLines + "^/four", 1, 2,
                 twoLines + " / " + twoLines + " / " + kSample},
           // An empty text leaves its place to the sample.
           TCase{"^", 0, 6, kSample},
       }) {
    Format(c.Text);
    preview.Clear();
    Prepare(preview);
    const std::string before = Dump();
    const auto cursor = doc.Cursor;
    FillParagraphPreview(preview, doc, Par(c.First), c.Count);
    EXPECT_EQ(Shown(), c.Expected) << c.Text;
    EXPECT_EQ(doc.Cursor.Par, cursor.Par) << c.Text;
    EXPECT_EQ(doc.Cursor.Line, cursor.Line) << c.Text;
    EXPECT_EQ(Dump(), before) << "the edited text is unchanged";
  }
}

// The sample is written in the interface language.
TEST_F(ParagraphPreviewTest, TheSampleSpeaksTheInterfaceLanguage) {
  const struct {
    TSpellLanguageType Language;
    const char* Sample;  // the start of each sample paragraph
  } cases[] = {
      {TSpellLanguageType::ltEnglish, "This paragra / Here the sam"},
      {TSpellLanguageType::ltGerman, "Dieser Absat / Hier setzt s"},
      {TSpellLanguageType::ltFrench, "Ce paragraph / Ici, le text"},
      {TSpellLanguageType::ltSwedish, "Det h\xE4r styc / H\xE4r forts\xE4tt"},
  };
  Format("^");
  for (const auto& c : cases) {
    StringOffset = ComponentStringOffset(c.Language);
    preview.Clear();
    Prepare(preview);
    FillParagraphPreview(preview, doc, Par(0), 1);
    std::string starts;
    for (const TParagraph* par = preview.FirstPar; par != nullptr; par = par->Next)
      if (par->FirstLine != nullptr && par->FirstLine->Length > 0)
        starts += (starts.empty() ? "" : " / ") + std::string(par->FirstLine->Text.get(), 12);
    EXPECT_EQ(starts, c.Sample);
  }
  StringOffset = 0;
}

TEST_F(ParagraphPreviewTest, IndentsAndSpacingThatLeaveNoRoomAreLaidOutWithinReason) {
  Format("<fi=-360,li=720,ri=-360,sb=-120,sa=-60,ls=-300>Negative/<li=9000,ri=9000,ls=5,flags=8>wide^");
  FillParagraphPreview(preview, doc, Par(0), 2);
  KeepPreviewLayoutSane(preview);
  const auto values = [this](int n) {
    const TParagraph& par = *preview.ParagraphByIndex(n);
    return std::to_string(par.FirstIndent) + "," + std::to_string(par.LeftIndent) + "," +
           std::to_string(par.RightIndent) + "," + std::to_string(par.SpaceBefore) + "," +
           std::to_string(par.SpaceAfter) + "," + std::to_string(par.LineSpacing);
  };
  EXPECT_EQ(values(0), "-360,720,0,0,0,-300");
  EXPECT_EQ(values(1), "0,2880,2880,0,0,24");
  EXPECT_EQ(values(2), "0,0,0,0,0,0") << "the sample keeps its own format";
  EXPECT_EQ(Dump().substr(0, 8), "<fi=-360") << "the edited text keeps its values";
}

}  // namespace

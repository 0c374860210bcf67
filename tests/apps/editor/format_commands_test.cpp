// The Format commands on a page's document through its attribute facade: what each command leaves
// in the paragraph and the characters, when the page is marked modified, and a read-only text that
// keeps everything as it was.
#include "apps/editor/format_commands.h"

#include <functional>
#include <string>
#include <vector>

#include "richtext/model/wp_defs.h"
#include "tests/apps/editor/caret_attributes.h"
#include "tests/richtext/editor/dialog_fixture.h"

namespace {

using TFormatCommand = std::function<void(TFormatTarget&)>;

class FormatCommandsTest : public DialogTest {
 protected:
  TFormatTarget Page(bool hasSelection = false, bool readOnly = false) {
    return TFormatTarget{facade, hasSelection, readOnly, [this] { ++Modifications; }};
  }

  // The caret's attributes after the command, and its font.
  std::string State() { return editortest::CaretAttributes(facade) + " font " + facade.FontName(); }

  int Modifications = 0;
};

// Each command once on the word "two" selected in the middle paragraph; the state is read at the
// caret, inside the selection.
TEST_F(FormatCommandsTest, EachCommandLeavesItsAttributeOnTheSelection) {
  struct TCase {
    const char* Name;
    const char* Start;
    TFormatCommand Run;
    const char* Expected;
    int Modifications;
  };
  using namespace FormatCommands;
  const TCase cases[] = {
      {"Bold down", "one/[tw^o]/three", [](auto& p) { ToggleStyle(p, afsBold, true); },
       "B size 11 align 0 indents 0/0/0 outline 0 font Arial", 1},
      {"Italic down", "one/[tw^o]/three", [](auto& p) { ToggleStyle(p, afsItalic, true); },
       "I size 11 align 0 indents 0/0/0 outline 0 font Arial", 1},
      {"Underline down", "one/[tw^o]/three", [](auto& p) { ToggleStyle(p, afsUnderline, true); },
       "U size 11 align 0 indents 0/0/0 outline 0 font Arial", 1},
      {"Superscript down", "one/[tw^o]/three", [](auto& p) { ToggleStyle(p, afsSuper, true); },
       "sup size 11 align 0 indents 0/0/0 outline 0 font Arial", 1},
      {"Subscript down", "one/[tw^o]/three", [](auto& p) { ToggleStyle(p, afsSub, true); },
       "sub size 11 align 0 indents 0/0/0 outline 0 font Arial", 1},
      {"Strikeout down", "one/[tw^o]/three", [](auto& p) { ToggleStyle(p, afsStrikeOut, true); },
       "S size 11 align 0 indents 0/0/0 outline 0 font Arial", 1},
      {"Bold up", "one/[{B:tw}^{B:o}]/three", [](auto& p) { ToggleStyle(p, afsBold, false); },
       "- size 11 align 0 indents 0/0/0 outline 0 font Arial", 1},
      {"Center", "one/[tw^o]/three", [](auto& p) { SetAlignment(p, 1); },
       "- size 11 align 1 indents 0/0/0 outline 0 font Arial", 1},
      {"Justify", "one/[tw^o]/three", [](auto& p) { SetAlignment(p, 3); },
       "- size 11 align 3 indents 0/0/0 outline 0 font Arial", 1},
      {"Font name", "one/[tw^o]/three", [](auto& p) { SetFontName(p, "Courier New"); },
       "- size 11 align 0 indents 0/0/0 outline 0 font Courier New", 1},
      {"Empty font name", "one/[tw^o]/three", [](auto& p) { SetFontName(p, ""); },
       "- size 11 align 0 indents 0/0/0 outline 0 font Arial", 0},
      {"Font size 14", "one/[tw^o]/three", [](auto& p) { SetFontSize(p, "14"); },
       "- size 14 align 0 indents 0/0/0 outline 0 font Arial", 1},
      {"Increase Font Size", "one/[tw^o]/three", [](auto& p) { StepFontSize(p, 1); },
       "- size 12 align 0 indents 0/0/0 outline 0 font Arial", 1},
      {"Decrease Font Size", "one/[tw^o]/three", [](auto& p) { StepFontSize(p, -1); },
       "- size 10 align 0 indents 0/0/0 outline 0 font Arial", 1},
      {"Bullets down", "one/[tw^o]/three", [](auto& p) { SetBullets(p, true); },
       "- size 11 align 0 indents 0/0/0 outline 1 font Arial", 1},
      {"Numbering down", "one/[tw^o]/three", [](auto& p) { SetNumbering(p, true); },
       "- size 11 align 0 indents 0/0/0 outline 6 font Arial", 1},
      {"Indent", "one/[tw^o]/three", [](auto& p) { Indent(p); },
       "- size 11 align 0 indents 0/720/0 outline 0 font Arial", 1},
      {"Undent at 500", "one/<li=500>[tw^o]/three", [](auto& p) { Undent(p); },
       "- size 11 align 0 indents 0/0/0 outline 0 font Arial", 1},
      {"Undent at 1000", "one/<li=1000>[tw^o]/three", [](auto& p) { Undent(p); },
       "- size 11 align 0 indents 0/280/0 outline 0 font Arial", 1},
      {"Format Style 1", "one/<li=500>[tw^o]/three", [](auto& p) { ApplyFormatStyle(p, 1); },
       "B size 11 align 0 indents 0/0/0 outline 0 font Arial", 0},
      {"Format Style 4", "one/[{B:tw}^{B:o}]/three", [](auto& p) { ApplyFormatStyle(p, 4); },
       "- size 11 align 0 indents 0/1080/1440 outline 0 font Arial", 0},
      {"Default Style", "one/<li=500>[{B:tw}^{B:o}]/three", [](auto& p) { ApplyFormatStyle(p, 0); },
       "- size 11 align 0 indents 0/0/0 outline 0 font Arial", 0},
  };
  for (const TCase& c : cases) {
    Start(c.Start);
    Modifications = 0;
    TFormatTarget page = Page(true);
    c.Run(page);
    EXPECT_EQ(State(), c.Expected) << c.Name;
    EXPECT_EQ(Modifications, c.Modifications) << c.Name;
    EXPECT_EQ(CheckModelInvariants(doc), "") << c.Name;
  }
}

// A read-only text keeps its attributes under every command and is never marked modified.
TEST_F(FormatCommandsTest, AReadOnlyTextKeepsItsAttributesAndStaysUnmodified) {
  using namespace FormatCommands;
  const TFormatCommand commands[] = {
      [](auto& p) { ToggleStyle(p, afsBold, true); },
      [](auto& p) { SetAlignment(p, 2); },
      [](auto& p) { SetFontName(p, "Courier New"); },
      [](auto& p) { SetFontSize(p, "20"); },
      [](auto& p) { StepFontSize(p, 1); },
      [](auto& p) { SetNumbering(p, true); },
      [](auto& p) { Indent(p); },
      [](auto& p) { Undent(p); },
      [](auto& p) { ApplyFormatStyle(p, 3); },
      [](auto& p) { SetHighlightColor(p, 0x00FFFF); },
  };
  for (std::size_t n = 0; n < std::size(commands); ++n) {
    Start("one/<li=1000>[tw^o]/three");
    const std::string before = State();
    const std::string dump = Dump();
    host.Allow = false;
    Modifications = 0;
    TFormatTarget page = Page(true, true);
    commands[n](page);
    host.Allow = true;
    EXPECT_EQ(State(), before) << "command " << n;
    EXPECT_EQ(Dump(), dump) << "command " << n;
    EXPECT_EQ(Modifications, 0) << "command " << n;
  }
}

// Without a selection, a character command sets the typing attribute only and does not mark the
// page modified; paragraph commands still change the caret's paragraph and do. Highlighting needs
// a selection.
TEST_F(FormatCommandsTest, WithoutASelectionOnlyParagraphCommandsMarkThePageModified) {
  using namespace FormatCommands;
  const struct {
    const char* Name;
    TFormatCommand Run;
    int Modifications;
  } cases[] = {
      {"Bold", [](auto& p) { ToggleStyle(p, afsBold, true); }, 0},
      {"Font name", [](auto& p) { SetFontName(p, "Courier New"); }, 0},
      {"Font size", [](auto& p) { SetFontSize(p, "20"); }, 0},
      {"Font colour", [](auto& p) { SetFontColor(p, 0x0000FF); }, 0},
      {"Align Right", [](auto& p) { SetAlignment(p, 2); }, 1},
      {"Indent", [](auto& p) { Indent(p); }, 1},
      {"Highlight", [](auto& p) { SetHighlightColor(p, 0x00FFFF); }, 0},
  };
  for (const auto& c : cases) {
    Start("one tw^o");
    Modifications = 0;
    TFormatTarget page = Page(false);
    c.Run(page);
    EXPECT_EQ(Modifications, c.Modifications) << c.Name;
  }
  Start("one tw^o");
  TFormatTarget page = Page(false);
  SetHighlightColor(page, 0x00FFFF);
  EXPECT_EQ(facade.BKColor(), 0) << "no selection, no highlight";
}

TEST_F(FormatCommandsTest, AFontSizeTextIsReadAsANumberWithinOneToTwoHundredFifty) {
  const struct {
    const char* Text;
    int Size;
  } cases[] = {{"12", 12},
               {"0", 1},
               {"-5", 1},
               {"abc", 10},
               {"12pt", 10},
               {"300", 250},
               {"99999999999999999999", 250},
               {" 14 ", 14},
               {"250", 250},
               {"1", 1}};
  for (const auto& c : cases) EXPECT_EQ(FormatCommands::FontSizeOf(c.Text), c.Size) << c.Text;

  Start("[tw^o]");
  TFormatTarget page = Page(true);
  EXPECT_EQ(FormatCommands::SetFontSize(page, "300"), "250") << "the list shows the corrected size";
  EXPECT_EQ(FormatCommands::SetFontSize(page, ""), "") << "an empty text applies nothing";
  EXPECT_EQ(facade.Size(), 250);
  FormatCommands::StepFontSize(page, 1);
  EXPECT_EQ(facade.Size(), 250) << "no larger than 250";
  FormatCommands::SetFontSize(page, "1");
  FormatCommands::StepFontSize(page, -1);
  EXPECT_EQ(facade.Size(), 1) << "no smaller than 1";
}

// Black highlights as a black entry of the colour table (asked for as 0x010101), never as entry 0,
// which is no highlight at all; removing the highlight gives entry 0 back.
TEST_F(FormatCommandsTest, BlackHighlightsAsNearBlackAndRemovingTheHighlightLeavesNone) {
  Start("one [tw^o] three");
  doc.ExtendedColorMode = true;
  TFormatTarget page = Page(true);
  FormatCommands::SetHighlightColor(page, 0x000000);
  State();
  ASSERT_NE(facade.BKColor(), 0);
  const TColor shown = facade.IndexToColor(facade.BKColor());
  EXPECT_TRUE(shown == 0x000000 || shown == 0x010101) << std::hex << shown << ": a black highlight";
  FormatCommands::RemoveHighlight(page);
  State();
  EXPECT_EQ(facade.BKColor(), 0);
  FormatCommands::SetFontColor(page, 0x0000FF);
  State();
  EXPECT_EQ(facade.IndexToColor(facade.Color()), TColor{0x0000FF});
}

// A colour that no longer fits in the document's colour table is refused with the component's
// message, and the text keeps its colour.
TEST_F(FormatCommandsTest, AFullColourTableRefusesANewColourWithItsMessage) {
  Start("one [tw^o] three");
  doc.ExtendedColorMode = true;
  for (int n = 1; n < 256; ++n) {
    doc.Header.ColorEntry(n) = {static_cast<std::uint8_t>(n), 0x80, 0x80, true};
  }
  TFormatTarget page = Page(true);
  for (const auto& apply :
       std::vector<TFormatCommand>{[](auto& p) { FormatCommands::SetFontColor(p, 0x123456); },
                                   [](auto& p) { FormatCommands::SetHighlightColor(p, 0x123456); }}) {
    try {
      apply(page);
      ADD_FAILURE() << "a colour went into a full table";
    } catch (const EInvalidWPColor& error) {
      EXPECT_EQ(error.Message, "All colors in palette in use");
    }
  }
  State();
  EXPECT_EQ(facade.Color(), 0);
  EXPECT_EQ(Modifications, 0);
}

}  // namespace

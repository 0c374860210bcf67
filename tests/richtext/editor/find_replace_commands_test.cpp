#include "richtext/editor/find_replace_commands.h"

#include <string>
#include <vector>

#include "richtext/editor/text_access.h"
#include "richtext/editor/text_finder.h"
#include "richtext/editor/text_finder_search.h"
#include "richtext/model/component_strings.h"
#include "richtext/model/wp_defs.h"
#include "tests/richtext/editing/editing_fixture.h"

namespace {

// An editor over the fixture's document: selection and caret through the text access, messages
// recorded, and a switch that refuses changes as a read-only editor does.
class FindReplaceCommandsTest : public EditingTest, public TFindTarget {
 protected:
  TWPRTFText* SearchedDocument() override { return &doc; }
  int CaretPosition() override { return access.GetCaretPosition(); }
  int SelStart() override { return access.GetSelStart(); }
  int SelLength() override { return access.GetSelLength(); }
  void SelectMatch(int start, int length) override { access.SelectRange(start, length); }
  bool Changing() override { return !ReadOnly; }
  bool ReplaceSelection(const std::string& text) override {
    if (ReadOnly || !doc.HasSelection()) return false;
    const int start = access.GetSelStart();
    doc.DeleteSelection();
    doc.InputString(text, false);
    access.Positions().Forget();
    access.SelectRange(start, static_cast<int>(text.size()));
    return true;
  }
  void TextReplaced() override {
    access.Positions().Forget();
    access.SelectRange(0, 0);
  }
  void Report(const std::string& message) override { Messages.push_back(message); }

  void Start(std::string_view text, int caret, int selLength = 0) {
    Format(text);
    access.Positions().Forget();
    if (selLength > 0) {
      access.SelectRange(caret, selLength);
    } else {
      access.SetCaretPosition(caret);
    }
    Messages.clear();
  }
  // "start:selected text", or "-" without a selection.
  std::string Selection() {
    if (access.GetSelLength() <= 0) return "-";
    return std::to_string(access.GetSelStart()) + ":" + access.GetSelText();
  }

  TTextAccess access{doc};
  TWPTextFinder finder;
  TFindReplaceCommands commands{finder, *this};
  bool ReadOnly = false;
  std::vector<std::string> Messages;
};

TEST_F(FindReplaceCommandsTest, FindSelectsEachMatchFromTheCaretWithoutWrapping) {
  struct TCase {
    const char* Text;
    int Caret;
    TFindRequest Request;
    int Presses;
    const char* Selections;  // after each press, "|" between presses
    int NotFound;            // messages "Text not found"
  };
  auto down = [](const char* text) { return TFindRequest{text, "", true, false, false, false}; };
  auto up = [](const char* text) { return TFindRequest{text, "", false, false, false, false}; };
  for (const TCase& c : {
           TCase{"the cat the dog", 0, down("the"), 3, "0:the|8:the|8:the", 1},
           TCase{"the cat the dog", 15, up("the"), 3, "8:the|0:the|0:the", 1},
           TCase{"the cat the dog", 5, down("the"), 1, "8:the", 0},
           // Upwards from the very start there is nothing.
           TCase{"the cat", 0, up("the"), 1, "-", 1},
           TCase{"THE the", 0, TFindRequest{"the", "", true, false, true, false}, 1, "4:the", 0},
           TCase{"other the", 0, TFindRequest{"the", "", true, true, false, false}, 1, "6:the", 0},
           TCase{"abcxd/abc/d", 0, down("b*d"), 2, "1:bcxd|1:bcxd", 1},
           TCase{"one/two three", 0, down("three"), 1, "8:three", 0},
           TCase{"nothing here", 0, down("absent"), 1, "-", 1},
       }) {
    Start(c.Text, c.Caret);
    std::string selections;
    for (int i = 0; i < c.Presses; ++i) {
      commands.Find(c.Request);
      selections += (i > 0 ? "|" : "") + Selection();
    }
    EXPECT_EQ(selections, c.Selections) << c.Text << " " << c.Request.FindText;
    EXPECT_EQ(static_cast<int>(Messages.size()), c.NotFound) << c.Text;
    for (const std::string& message : Messages) EXPECT_EQ(message, "Text not found");
  }
}

// A search text is cut to 255 characters on either side of the wildcard and searched for as cut.
TEST_F(FindReplaceCommandsTest, ALongSearchTextIsCutPerPart) {
  Start(std::string(260, 'x'), 0);
  EXPECT_TRUE(commands.Find({std::string(300, 'x'), "", true, false, false, false}));
  EXPECT_EQ(Selection(), "0:" + std::string(kMaxSearchPart, 'x'));
  EXPECT_TRUE(Messages.empty());

  // The tail after the wildcard is cut to 255 too.
  const std::string head(200, 'a');
  const std::string tail(300, 'b');
  Start("c" + head + "middle" + tail, 0);
  EXPECT_TRUE(commands.Find({head + "*" + tail, "", true, false, false, false}));
  EXPECT_EQ(access.GetSelStart(), 1);
  EXPECT_EQ(access.GetSelLength(), 200 + 6 + kMaxSearchPart);
  EXPECT_TRUE(Messages.empty());
}

TEST_F(FindReplaceCommandsTest, ReplaceReplacesOnlyTheSelectedMatchAndReplaceAllSaysNothing) {
  struct TCase {
    const char* Name;
    const char* Text;
    int Caret;
    int SelLength;
    TFindRequest Request;
    bool ReadOnlyText;
    const char* After;
    const char* Selection;
    const char* Message;
  };
  auto replace = [](const char* find, const char* with) {
    return TFindRequest{find, with, true, false, false, false};
  };
  auto all = [](const char* find, const char* with) {
    return TFindRequest{find, with, true, false, false, true};
  };
  for (const TCase& c : {
           TCase{"selected match replaced, next found", "a cat a cat", 2, 3, replace("cat", "dog"), false,
                 "a dog a cat", "8:cat", ""},
           TCase{"last match replaced", "a cat", 2, 3, replace("cat", "dog"), false, "a dog", "2:dog", ""},
           TCase{"no selection: only finds", "a cat a cat", 0, 0, replace("cat", "dog"), false, "a cat a cat",
                 "2:cat", ""},
           TCase{"other text selected: only finds", "a cat a cat", 0, 2, replace("cat", "dog"), false,
                 "a cat a cat", "2:cat", ""},
           TCase{"a match of another case", "a CAT", 2, 3,
                 TFindRequest{"cat", "dog", true, false, true, false}, false, "a CAT", "2:CAT",
                 "Text not found"},
           TCase{"read only", "a cat a cat", 2, 3, replace("cat", "dog"), true, "a cat a cat", "2:cat", ""},
           TCase{"replace all", "aaa", 0, 0, all("a", "aa"), false, "aaaaaa", "-", ""},
           TCase{"replace all from the caret on", "a cat a cat/cat", 4, 0, all("cat", "dog"), false,
                 "a cat a dog/dog", "-", ""},
           TCase{"replace all, none", "a cat", 0, 0, all("dog", "cat"), false, "a cat", "-", ""},
           TCase{"replace all, read only", "a cat", 0, 0, all("cat", "dog"), true, "a cat", "-", ""},
       }) {
    Start(c.Text, c.Caret, c.SelLength);
    ReadOnly = c.ReadOnlyText;
    commands.Replace(c.Request);
    EXPECT_EQ(PlainText(doc), c.After) << c.Name;
    EXPECT_EQ(Selection(), c.Selection) << c.Name;
    EXPECT_EQ(Messages.empty() ? "" : Messages.back(), std::string(c.Message)) << c.Name;
  }
}

TEST(FindReplaceMessagesTest, FollowTheInterfaceLanguage) {
  struct TLanguageCase {
    TSpellLanguageType Language;
    const char* NotFound;
  };
  for (const TLanguageCase& c : {
           TLanguageCase{TSpellLanguageType::ltEnglish, "Text not found"},
           TLanguageCase{TSpellLanguageType::ltGerman, "Text nicht gefunden"},
           TLanguageCase{TSpellLanguageType::ltSpanish, "No se encontr\xF3 el texto"},
       }) {
    StringOffset = ComponentStringOffset(c.Language);
    EXPECT_EQ(TFindReplaceCommands::NotFoundText(), c.NotFound);
  }
  StringOffset = 0;
}

}  // namespace

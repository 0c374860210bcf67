#include "richtext/editor/wp_editor_parser.h"

#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/scoped_value.h"
#include "richtext/editor/spell_marks.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/text_stepping.h"
#include "tests/richtext/editing/editing_fixture.h"
#include "tests/spell/spell_component_fixture.h"

namespace {

using TCommand = std::function<void(TVerbaSpell3Base&)>;

// The parser over the test's document, as the editor control drives it: replacements go in through
// the document's character processor, and a read-only editor refuses every change.
class TDocumentParser : public TWPEditorParser {
 public:
  explicit TDocumentParser(TWPRTFTextInput& doc) : Access_(doc) {}
  void AttachTo(void*) override { Attached(); }
  void ControlScreenRect(TScreenRect&) override {}
  void SelectionScreenRect(TScreenRect& R) override { R.Left = -1; }

  bool ReadOnly = false;

 protected:
  TTextAccess* Access() override { return &Access_; }
  void ReplaceSelectedText(const std::string& Text) override {
    if (ReadOnly) return;
    TWPRTFTextInput& doc = Access_.Doc();
    Access_.ReplaceSelection(Text, [&doc](std::string_view typed) {
      const TScopedValue programmatic(doc.ProgrammaticInsertion, true);
      doc.InputText(typed);
    });
  }

 private:
  TTextAccess Access_;
};

class EditorParserTest : public EditingTest {
 protected:
  EditorParserTest() {
    Spell.MakeMain("Main.adm", {"the", "cat", "sat", "on", "mat", "a", "dog"});
    Spell.UseMain({"Main.adm"});
    Spell.Spell.ConfigDefaultActiveCustom = "";
    Spell.Spell.ConfigData().EnsureLoaded();
    Spell.Spell.ConfigData().SetActiveCustom("User.adu");
  }

  // Checks the whole text with the engine, each prompt answered from the script.
  void Check(bool readOnly) {
    auto parser = std::make_unique<TDocumentParser>(doc);
    parser->ReadOnly = readOnly;
    parser->AttachTo(nullptr);
    Spell.Spell.CheckNewParser(std::move(parser), TVerbaSpell3Base::cmWholeText);
  }

  TSpellComponentFixture Spell;
};

TCommand Cancel() {
  return [](TVerbaSpell3Base& spell) { spell.Cancel(); };
}
TCommand Undo() {
  return [](TVerbaSpell3Base& spell) { spell.Undo(); };
}
TCommand Change(std::string text) {
  return [text](TVerbaSpell3Base& spell) { spell.Change(text); };
}
TCommand ChangeAll(std::string text) {
  return [text](TVerbaSpell3Base& spell) { spell.ChangeAll(text); };
}
TCommand AutoCorrect(std::string text) {
  return [text](TVerbaSpell3Base& spell) { spell.AutoCorrect(text); };
}
TCommand Ignore() {
  return [](TVerbaSpell3Base& spell) { spell.Ignore(); };
}
TCommand IgnoreAll() {
  return [](TVerbaSpell3Base& spell) { spell.IgnoreAll(); };
}
TCommand Add() {
  return [](TVerbaSpell3Base& spell) { spell.Add(); };
}

// The engine's answers arrive as text and spell marks: replaced, ignored and added words are
// marked checked and no longer misspelled; an undo takes the text and the marks back so checking
// while typing judges the word again; a read-only editor keeps its text and the word's marks.
TEST_F(EditorParserTest, EngineAnswersLeaveTextAndMarks) {
  struct TCase {
    const char* Name;
    bool ReadOnly;
    std::vector<TSpellComponentFixture::TAnswer> Answers;
    const char* Expected;
  };
  const char* start = "{M:teh} cat {M:teh} zzq";
  const std::vector<TCase> cases = {
      {"replace", false, {{"teh", Change("the")}, {"teh", Cancel()}}, "{W:the} cat {M:teh} zzq"},
      {"change all", false, {{"teh", ChangeAll("the")}, {"zzq", Cancel()}}, "{W:the} cat {W:the} zzq"},
      {"ignore", false, {{"teh", Ignore()}, {"teh", Cancel()}}, "{W:teh} cat {M:teh} zzq"},
      {"ignore all", false, {{"teh", IgnoreAll()}, {"zzq", Cancel()}}, "{W:teh} cat {W:teh} zzq"},
      {"add", false, {{"teh", Add()}, {"zzq", Cancel()}}, "{W:teh} cat {W:teh} zzq"},
      {"auto-correct", false, {{"teh", AutoCorrect("the")}, {"zzq", Cancel()}}, "{W:the} cat {W:the} zzq"},
      {"longer replacement",
       false,
       {{"teh", Change("these")}, {"teh", Cancel()}},
       "{W:these} cat {M:teh} zzq"},
      {"undo replace",
       false,
       {{"teh", Change("the")}, {"teh", Undo()}, {"teh", Cancel()}},
       "teh cat {M:teh} zzq"},
      {"undo change all",
       false,
       {{"teh", ChangeAll("the")}, {"zzq", Undo()}, {"teh", Cancel()}},
       "teh cat teh zzq"},
      {"undo ignore", false, {{"teh", Ignore()}, {"teh", Undo()}, {"teh", Cancel()}}, "teh cat {M:teh} zzq"},
      {"undo ignore all",
       false,
       {{"teh", IgnoreAll()}, {"zzq", Undo()}, {"teh", Cancel()}},
       "teh cat teh zzq"},
      {"undo add", false, {{"teh", Add()}, {"zzq", Undo()}, {"teh", Cancel()}}, "teh cat teh zzq"},
      {"undo auto-correct",
       false,
       {{"teh", AutoCorrect("the")}, {"zzq", Undo()}, {"teh", Cancel()}},
       "teh cat teh zzq"},
      // The refused word stays misspelled, and the check goes on after it.
      {"read-only replace", true, {{"teh", Change("the")}, {"teh", Cancel()}}, "{M:teh} cat {M:teh} zzq"},
      {"read-only change all",
       true,
       {{"teh", ChangeAll("the")}, {"zzq", Cancel()}},
       "{M:teh} cat {M:teh} zzq"},
      // The undo goes through as well, and leaves the word to be judged again.
      {"read-only undo replace",
       true,
       {{"teh", Change("these")}, {"teh", Undo()}, {"teh", Cancel()}},
       "teh cat {M:teh} zzq"},
      {"read-only ignore all", true, {{"teh", IgnoreAll()}, {"zzq", Cancel()}}, "{W:teh} cat {W:teh} zzq"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Format(start);
    Spell.Spell.SessionDictionary().Clear();
    Spell.Spell.ActiveCustomDictionary()->Clear();
    Spell.Events.clear();
    for (const auto& answer : c.Answers) Spell.Answer(answer.Word, answer.Command);
    Check(c.ReadOnly);
    EXPECT_TRUE(Spell.Script.empty()) << "not every expected prompt came";
    for (const std::string& event : Spell.Events)
      EXPECT_EQ(event.find("UNEXPECTED"), std::string::npos) << event;
    EXPECT_EQ(DumpChain(doc.FirstPar), c.Expected);
    EXPECT_EQ(CheckModelInvariants(doc), "");
  }
}

// Replacements move the end mark by what really went in; a refused one moves nothing and the
// parser stands behind the word that stayed.
TEST_F(EditorParserTest, EndMarkAndPositionFollowTheRealReplacement) {
  struct TCase {
    const char* Replacement;
    bool ReadOnly;
    std::int32_t EndMark;
    std::int32_t Behind;
    const char* Expected;
  };
  for (const TCase& c :
       {TCase{"the", false, 10, 3, "{W:the} cat sat"}, TCase{"thee", false, 11, 4, "{W:thee} cat sat"},
        TCase{"", false, 7, 0, " cat sat"}, TCase{"thee", true, 10, 3, "teh cat sat"}}) {
    SCOPED_TRACE(c.Replacement);
    Format("teh cat sat");
    TDocumentParser parser(doc);
    parser.ReadOnly = c.ReadOnly;
    parser.AttachTo(nullptr);
    parser.MoveTo(10, 0, TControlParser::mkEndMark);
    parser.MoveTo(3, 0, TControlParser::mkPosition);
    parser.SelectBack(3);
    parser.ReplaceSelection(c.Replacement, TControlParser::raChange);
    EXPECT_EQ(parser.EndMark(), c.EndMark);
    std::int32_t x = -1, y = -1;
    parser.ReadXY(x, y);
    EXPECT_EQ(x, c.Behind);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(DumpChain(doc.FirstPar), c.Expected);
  }
}

TEST_F(EditorParserTest, StepsStopAtTheEndMarkAndComeBackFromPastTheEnd) {
  Format("abcdefghijkl/mn");
  TDocumentParser parser(doc);
  parser.AttachTo(nullptr);
  parser.MoveTo(10, 0, TControlParser::mkEndMark);
  parser.MoveTo(9, 0, TControlParser::mkPosition);
  EXPECT_TRUE(parser.MoveNext()) << "9 to 10";
  EXPECT_FALSE(parser.MoveNext()) << "10 to 11 passes the end mark";
  EXPECT_EQ(parser.CurrentChar(), 'l') << "past the end mark the text is still read";
  EXPECT_FALSE(parser.MoveNext());
  EXPECT_EQ(parser.CurrentChar(), '\r') << "the paragraph end";
  parser.MoveTo(TControlParser::MaxParserCoord, TControlParser::MaxParserCoord, TControlParser::mkEndMark);
  EXPECT_TRUE(parser.MoveNext());
  EXPECT_EQ(parser.CurrentChar(), 'm');
  EXPECT_TRUE(parser.MoveNext());
  EXPECT_TRUE(parser.MoveNext());
  EXPECT_EQ(parser.CurrentChar(), '\r') << "the end of the text";
  EXPECT_FALSE(parser.MoveNext());
  EXPECT_EQ(parser.CurrentChar(), 0) << "past the end of the text";
  std::int32_t x = 0, y = 0;
  parser.ReadXY(x, y);
  EXPECT_EQ(x, 16);
  EXPECT_TRUE(parser.MovePrior());
  EXPECT_EQ(parser.CurrentChar(), '\r') << "one step back undoes the step past the end";
  parser.ReadXY(x, y);
  EXPECT_EQ(x, 15);
}

// Whole words only, ended by the word-delimiter table or the line's ends, compared without regard
// to case, however long.
TEST_F(EditorParserTest, WordOccurrencesAreMarkedAsWholeWords) {
  const std::string longWord(300, 'q');
  struct TCase {
    std::string Start;
    std::string Word;
    bool Checked;
    std::string Expected;
  };
  const std::vector<TCase> cases = {
      {"{M:cat} {M:Cat}. {M:cat}, {M:cats} {M:concat}", "cat", true,
       "{W:cat} {W:Cat}. {W:cat}, {M:cats} {M:concat}"},
      {"({M:teh}) {M:teh}; \"{M:teh}\" {M:teh}", "teh", true, "({W:teh}) {W:teh}; \"{W:teh}\" {W:teh}"},
      {"{W:teh} {W:tehx} {W:xteh} {W:TEH}", "teh", false, "teh {W:tehx} {W:xteh} TEH"},
      {"{M:teh}/{M:teh}", "teh", true, "{W:teh}/{W:teh}"},
      {"{M:" + longWord + "} {M:" + longWord + "q}", longWord, true,
       "{W:" + longWord + "} |{M:" + longWord + "q}"},
      {"{M:ab}", "abc", true, "{M:ab}"},
      {"{M:teh}", "", true, "{M:teh}"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Start.substr(0, 60));
    SetTextWidth(400);
    Format(c.Start);
    MarkWordOccurrences(doc, c.Word, c.Checked);
    EXPECT_EQ(DumpChain(doc.FirstPar), c.Expected);
  }
}

TEST_F(EditorParserTest, StoppingAndResettingMarks) {
  Format("{WM:teh} {W:cat} zzq");
  ClearMisspelledMarks(doc);
  EXPECT_EQ(DumpChain(doc.FirstPar), "{W:teh} {W:cat} zzq") << "the checked marks stay";
  doc.OnLexivetWord = [](TObject*, const std::string& word, TLexivetResult& result, TLexivetHyphen&) {
    result = word == "cat" ? 0 : TWPRTFTextPaint::kLexivetMisspelled;
  };
  ResetSpellMarks(doc);
  EXPECT_EQ(DumpChain(doc.FirstPar), "{WM:teh} {W:cat} {WM:zzq}") << "every word judged anew";
}

// The text and marks of a plain-string model: every character of every line and a CR for each
// paragraph end, with its misspelled and checked bits.
struct TFlatText {
  std::string Text;
  std::vector<WrtStyle> Marks;
  bool operator==(const TFlatText&) const = default;
};

TFlatText Flatten(const TWPRTFTextInput& doc) {
  TFlatText flat;
  TParagraph* par = doc.FirstPar;
  TLine* line = par != nullptr ? par->FirstLine : nullptr;
  int pos = 0;
  do {
    if (line == nullptr) break;
    flat.Text += CharAtPosition(line, pos);
    const bool hasChar = line->Attrs && pos < line->Length;
    flat.Marks.push_back(hasChar ? line->Attrs[pos].Style & (afsMisSpelled | afsWasChecked) : 0);
  } while (NextTextPosition(par, line, pos));
  return flat;
}

// A random document of words, blanks, hidden runs, objects, marked words, paragraphs and a table.
std::string RandomNotation(std::mt19937& random) {
  static const char* const kPieces[] = {"teh",  "cat",     "zzq",     " ",        " ", "{H:hid}",
                                        "{O1}", "{M:teh}", "{W:cat}", "{WM:zzq}", "/", "Mat"};
  std::string notation;
  const int pieces = std::uniform_int_distribution<int>(1, 40)(random);
  for (int i = 0; i < pieces; ++i)
    notation += kPieces[std::uniform_int_distribution<std::size_t>(0, std::size(kPieces) - 1)(random)];
  if (random() % 3 == 0) notation += "/<cell,next,w=128,l=0>ab cd/<cell,prev,w=127,l=128>ef/gh";
  return notation;
}

// The parser's operations on random documents against the plain-string model: characters read,
// positions, steps at the end mark and past the end, selections, replacements and skips with
// their marks, also while undoing.
TEST_F(EditorParserTest, OperationsMatchAPlainStringModel) {
  std::mt19937 random(20261214);
  constexpr WrtStyle kChecked = afsWasChecked;
  for (int round = 0; round < 150; ++round) {
    const std::string notation = RandomNotation(random);
    SCOPED_TRACE(notation);
    doc.Clear();
    Format(notation);
    TDocumentParser parser(doc);
    parser.AttachTo(nullptr);
    TFlatText model = Flatten(doc);
    auto last = [&] { return static_cast<std::int32_t>(model.Text.size()) - 1; };
    std::int32_t pos = 0, beyond = 0, selStart = 0, selLength = 0, endMark = 0;
    bool endSet = false, undoing = false;
    for (int step = 0; step < 60; ++step) {
      const int op = std::uniform_int_distribution<int>(0, 9)(random);
      const auto x = std::uniform_int_distribution<std::int32_t>(0, last() + 2)(random);
      if (op == 0) {
        parser.MoveTo(x, 0, TControlParser::mkPosition);
        pos = std::min(x, last());
        beyond = 0;
      } else if (op == 1) {
        parser.MoveTo(x, 0, TControlParser::mkEndMark);
        endMark = x;
        endSet = true;
      } else if (op <= 4) {
        bool expected = false;
        if (beyond > 0 || pos == last()) {
          ++beyond;
        } else {
          ++pos;
          expected = !(endSet && pos > endMark);
        }
        ASSERT_EQ(parser.MoveNext(), expected) << "step " << step;
      } else if (op == 5) {
        const bool expected = beyond > 0 || pos > 0;
        if (beyond > 0) {
          --beyond;
        } else if (pos > 0) {
          --pos;
        }
        ASSERT_EQ(parser.MovePrior(), expected) << "step " << step;
      } else if (op == 6) {
        // Back over part of the current paragraph, as the engine selects a word it read.
        const std::int32_t p = pos + beyond;
        std::int32_t count = 0;
        while (count < 5 && p - count - 1 >= 0 && p - count - 1 <= last() &&
               model.Text[p - count - 1] != '\r')
          ++count;
        parser.SelectBack(count);
        selStart = p - count;
        selLength = std::min(count, last() - selStart);
        pos = std::min(selStart, last());
        beyond = 0;
      } else if (op == 7 && selLength > 0) {
        const std::string word = random() % 2 ? "the" : "mats";
        parser.ReplaceSelection(word, TControlParser::raChange);
        model.Text.replace(selStart, selLength, word);
        model.Marks.erase(model.Marks.begin() + selStart, model.Marks.begin() + selStart + selLength);
        model.Marks.insert(model.Marks.begin() + selStart, word.size(), undoing ? 0 : kChecked);
        if (endSet && endMark != TControlParser::MaxParserCoord)
          endMark += static_cast<std::int32_t>(word.size()) - selLength;
        pos = selStart + static_cast<std::int32_t>(word.size());
        beyond = 0;
        selLength = static_cast<std::int32_t>(word.size());
        // Typing has the document judge the words round the new text again: which of them lose
        // their checked mark is the document's business, not the parser's.
        const TFlatText flat = Flatten(doc);
        for (std::size_t k = 0; k < flat.Marks.size() && k < model.Marks.size(); ++k) {
          if (static_cast<std::int32_t>(k) >= selStart && static_cast<std::int32_t>(k) < pos) continue;
          model.Marks[k] = (model.Marks[k] & ~kChecked) | (flat.Marks[k] & kChecked);
        }
      } else if (op == 8 && selLength > 0) {
        parser.SkipSelection(TControlParser::saIgnore);
        for (std::int32_t k = selStart; k < selStart + selLength; ++k)
          if (model.Text[k] != '\r') model.Marks[k] = undoing ? 0 : kChecked;
        pos = selStart + selLength;
        beyond = 0;
      } else if (op == 9) {
        std::int32_t data = 0;
        undoing = random() % 2 == 0;
        parser.UndoNotify(undoing ? TControlParser::unBeforeUndo : TControlParser::unAfterUndo,
                          TControlParser::uaChange, data);
      }
      std::int32_t rx = 0, ry = 0;
      parser.ReadXY(rx, ry);
      ASSERT_EQ(rx, pos + beyond) << "step " << step << " op " << op;
      ASSERT_EQ(parser.CurrentChar(), beyond > 0 ? 0 : model.Text[pos]) << "step " << step << " op " << op;
      if (endSet) {
        ASSERT_EQ(parser.EndMark(), endMark) << "step " << step;
      }
      const TFlatText flat = Flatten(doc);
      ASSERT_EQ(flat.Text, model.Text) << "step " << step << " op " << op;
      for (std::size_t k = 0; k < flat.Marks.size(); ++k)
        ASSERT_EQ(flat.Marks[k], model.Marks[k])
            << "step " << step << " op " << op << " at " << k << " sel " << selStart << "+" << selLength
            << ": " << DumpChain(doc.FirstPar);
    }
    EXPECT_EQ(CheckModelInvariants(doc), "");
  }
}

}  // namespace

#include "richtext/editor/text_positions.h"

#include "richtext/editor/text_access.h"

#include <random>
#include <string>

#include "tests/richtext/editing/editing_fixture.h"

namespace {

// The anchored answers must be the document's own walk from the start, on texts of a few hundred
// paragraphs (many anchors) of wrapped lines, empty paragraphs and line breaks, before and after
// edits.
class TextPositionsTest : public EditingTest {
 protected:
  // Paragraphs of 0 to 99 letters (40 a line), some with a line break, from a fixed seed.
  void BuildRandomText(unsigned seed, int paragraphs) {
    std::mt19937 random(seed);
    std::string notation;
    for (int p = 0; p < paragraphs; ++p) {
      if (p > 0) notation += '/';
      const int length = static_cast<int>(random() % 100);
      for (int i = 0; i < length; ++i) notation += static_cast<char>('a' + random() % 26);
      if (random() % 8 == 0) notation += "\\\nz";
    }
    Format(notation);
  }

  TTextPositions::TInfo Walked(const TTextPosition& place) const {
    TTextPositions::TInfo info;
    doc.GetPositionInfo(info.Absolute, info.LinesBefore, info.ParIndex, info.PosInPar, place.Par, place.Line,
                        place.Pos);
    return info;
  }
  TTextPosition WalkedPlace(int position) {
    const TTextPosition saved = doc.Cursor;
    doc.SetCursorPosition(position);
    const TTextPosition place = doc.Cursor;
    doc.Cursor = saved;
    return place;
  }
  int WalkedLength() const {
    const TParagraph* last = doc.FirstPar;
    while (last->Next != nullptr) last = last->Next;
    return Walked({const_cast<TParagraph*>(last), LastLine(last), LastLine(last)->Length}).Absolute;
  }

  // Every line's places at random, and random positions around the text's range.
  void ExpectWalkedAnswers(std::mt19937& random, int questions) {
    std::vector<TTextPosition> lines;
    for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
      for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) lines.push_back({par, line, 0});
    const int length = WalkedLength();
    ASSERT_EQ(positions.TextLength(), length);
    for (int q = 0; q < questions; ++q) {
      TTextPosition place = lines[random() % lines.size()];
      place.Pos = static_cast<int>(random() % (place.Line->Length + 1));
      ASSERT_EQ(positions.InfoOf(place), Walked(place)) << "question " << q;
      const int position = static_cast<int>(random() % (length + 7)) - 3;
      ASSERT_EQ(positions.PlaceAt(position), WalkedPlace(position)) << "position " << position;
    }
  }

  TTextPositions positions{doc};
};

TEST_F(TextPositionsTest, AnswersEqualTheWalkFromTheStart) {
  for (unsigned seed : {1u, 2u, 3u}) {
    BuildRandomText(seed, 300);
    std::mt19937 random(seed);
    ExpectWalkedAnswers(random, 400);
  }
}

TEST_F(TextPositionsTest, AnswersFollowEditsAtTheCursor) {
  BuildRandomText(7, 300);
  std::mt19937 random(7);
  ExpectWalkedAnswers(random, 50);
  for (int edit = 0; edit < 30; ++edit) {
    doc.Cursor = WalkedPlace(static_cast<int>(random() % static_cast<unsigned>(WalkedLength())));
    // Typing, Enter and deletions: lines rewrap, paragraphs come and go.
    static const char* const kEdits[] = {"xyz", "\r", "\b\b", "\x7f\x7f\x7f", "q\rr"};
    doc.InputText(kEdits[random() % std::size(kEdits)]);
    positions.ChangedFrom(doc.Cursor.Par);
    ExpectWalkedAnswers(random, 20);
  }
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST_F(TextPositionsTest, ChangesAwayFromTheCursorAreSeenAfterForgetAndNewParagraphsByThemselves) {
  BuildRandomText(11, 200);
  std::mt19937 random(11);
  ExpectWalkedAnswers(random, 20);
  // Text put into an early line without a layout, as under the control's format lock.
  TParagraph* early = Par(3);
  doc.InsertChar(early, early->FirstLine, 'k', 0);
  positions.Forget();
  ExpectWalkedAnswers(random, 50);
  // An empty paragraph put in early without a layout moves every anchor after it.
  TParagraph* after = Par(5);
  doc.InsertParagraph(after, 1);
  ExpectWalkedAnswers(random, 50);
}

// Keys at the cursor lay the text out from the cursor's paragraph on: the next question walks from
// the anchor before it, not from the text's start (a key that frees a paragraph still drops the
// anchors); a layout of the whole text is seen by itself.
TEST_F(TextPositionsTest, AnEditAndItsLayoutCountAgainOnlyFromTheEditedParagraph) {
  BuildRandomText(13, 300);
  std::mt19937 random(13);
  for (const char* keys : {"x", "\r", "y\b"}) {
    doc.Cursor = {Par(250), Par(250)->FirstLine, 0};
    ASSERT_EQ(positions.InfoOf(doc.Cursor), Walked(doc.Cursor)) << keys;
    const std::uint64_t counted = positions.ParagraphsCounted();
    doc.InputText(keys);
    positions.ChangedFrom(doc.Cursor.Par);
    ASSERT_EQ(positions.InfoOf(doc.Cursor), Walked(doc.Cursor)) << keys;
    EXPECT_LT(positions.ParagraphsCounted() - counted, 2u * TTextPositions::kStep) << keys;
    ExpectWalkedAnswers(random, 20);
  }
  SetTextWidth(25);
  doc.FormatAll();
  ExpectWalkedAnswers(random, 50);
}

TEST_F(TextPositionsTest, SelectingARangeEqualsTheDocumentsOwnSelection) {
  BuildRandomText(5, 300);
  TTextAccess access(doc);
  std::mt19937 random(5);
  const int length = WalkedLength();
  for (int q = 0; q < 100; ++q) {
    const int start = static_cast<int>(random() % (length + 4)) - 2;
    const int count = static_cast<int>(random() % 300) - 10;
    doc.SelectRange(start, count);
    const std::string walked = Dump();
    int walkedStart = 0;
    int walkedLength = 0;
    const bool selected = doc.GetSelection(walkedStart, walkedLength);
    doc.SetSelectionPoint();
    access.SelectRange(start, count);
    ASSERT_EQ(Dump(), walked) << start << " " << count;
    EXPECT_EQ(access.GetSelStart(), selected ? walkedStart : 0);
    EXPECT_EQ(access.GetSelLength(), selected ? walkedLength : 0);
  }
}

TEST_F(TextPositionsTest, AnEmptyTextHasOnePosition) {
  for (const char* text : {"", "/"}) {
    Format(text);
    EXPECT_EQ(positions.TextLength(), WalkedLength()) << text;
    EXPECT_EQ(positions.PlaceAt(5), WalkedPlace(5)) << text;
    EXPECT_EQ(positions.InfoOf(doc.Cursor), Walked(doc.Cursor)) << text;
  }
  EXPECT_EQ(positions.InfoOf({}), TTextPositions::TInfo{});
}

}  // namespace

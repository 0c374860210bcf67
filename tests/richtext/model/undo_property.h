#pragma once

// Random edits in groups, then everything undone and everything redone: undoing gives back the
// starting document and redoing the edited one.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "richtext/model/wprtf_text.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/model_invariants.h"
#include "tests/support/richtext/recorded_edits.h"

namespace undo_property {

constexpr int kSeeds = 150;
constexpr int kGroups = 8;

inline const char* const kStarts[] = {
    "ab^c/de|f/<li=5,brd>gh/<brdx>i",
    "^",
    "<cell>a/<cell>b/c^d/<pb>e",
    "{P:ab}c^d/{B:ef}/gh",
};

class TRandomEdits {
 public:
  TRandomEdits(TWPRTFText& doc, unsigned seed) : Doc_(doc), Random_(seed) {}

  void Group() {
    const int edits = Pick(1, 4);  // groups of one step and of several
    for (int i = 0; i < edits; ++i) Edit();
  }

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Random_); }

  void MoveCursor() {
    int count = 0;
    for (const TParagraph* p = Doc_.FirstPar; p != nullptr; p = p->Next) ++count;
    TParagraph* par = Doc_.ParagraphByIndex(Pick(0, count - 1));
    TLine* line = par->FirstLine;
    while (line->Next != nullptr && Pick(0, 1) == 1) line = line->Next;
    Doc_.Cursor = {par, line, Pick(0, line->Length)};
  }

  void Edit() {
    MoveCursor();
    switch (Pick(0, 6)) {
      case 0:
        recorded::TypeChar(Doc_, static_cast<char>('k' + Pick(0, 5)));
        break;
      case 1:
        recorded::DeleteChar(Doc_);
        break;
      case 2:
        recorded::SplitParagraph(Doc_);
        break;
      case 3: {
        const TTextPosition anchor = Doc_.Cursor;
        MoveCursor();
        Doc_.SelAnchor = anchor;
        Doc_.SelEnd = Doc_.Cursor;
        recorded::DeleteSelection(Doc_);
        break;
      }
      case 4:
        recorded::PasteChain(Doc_, BuildChain(Pick(0, 1) ? "X/<li=7>Y" : "<cell>Z", Doc_.PlainText));
        break;
      default:
        recorded::SetProperty(Doc_, static_cast<std::uint8_t>(Pick(ukIndents, ukTabs)), Pick(0, 300));
    }
  }

  TWPRTFText& Doc_;
  std::mt19937 Random_;
};

// Runs the property for documents of type `Document`, whose stream operations the undo snapshots
// go through.
template <class Document>
void UndoAndRedoEverything(TWPEditOptions mode) {
  for (unsigned seed = 0; seed < kSeeds; ++seed) {
    Document doc;
    std::uint32_t now = 0;
    doc.TickClock = [&] { return now; };
    doc.EditOptions |= wpActivateUndo | wpActivateRedo | mode;
    BuildDocument(doc, kStarts[seed % std::size(kStarts)]);
    const std::string start = DumpChain(doc.FirstPar);
    TRandomEdits edits(doc, seed);
    for (int g = 0; g < kGroups; ++g) {
      doc.NewUndoGroup();
      // Half of the runs start a group within half a second of the one before, where the streaming
      // mode's snapshots take in the next groups' edits.
      now += (seed / std::size(kStarts)) % 2 == 0 ? 1000 : 300;
      edits.Group();
      ASSERT_EQ(CheckModelInvariants(doc), "") << "seed " << seed;
    }
    const std::string edited = DumpChain(doc.FirstPar);
    while (doc.UndoHead() != nullptr) doc.Undo();
    ASSERT_EQ(DumpChain(doc.FirstPar), start) << "seed " << seed;
    ASSERT_EQ(CheckModelInvariants(doc), "") << "seed " << seed;
    while (doc.RedoHead() != nullptr) doc.Redo();
    ASSERT_EQ(DumpChain(doc.FirstPar), edited) << "seed " << seed;
    ASSERT_EQ(CheckModelInvariants(doc), "") << "seed " << seed;
  }
}

}  // namespace undo_property

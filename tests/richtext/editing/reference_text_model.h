#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "richtext/editing/wprtf_text_input.h"

// What editing plain text must do, told by a string: the text with one separator per paragraph end
// (so offsets count as the document's absolute positions do), each paragraph's page break and
// numbering, the cursor and the selection as offsets. The random editing driver applies each step
// to it as well as to the document, and after every step both must agree.
//
// It speaks only for unprotected plain text: documents without tables, protected or hidden text,
// fields, insert points or objects (Predicts). Steps whose outcome depends on the layout (lines,
// pages, clicks) or on the undo groups are not foretold: the reference takes the document's cursor
// and selection after them (Follow), or the whole document after an undo (Take); the text must
// still agree.
class TReferenceText {
 public:
  static bool Predicts(const TWPRTFTextInput& doc);

  // The document's text, paragraph marks, cursor and selection.
  void Take(const TWPRTFTextInput& doc);
  // The document's cursor and selection only.
  void Follow(const TWPRTFTextInput& doc);

  void Keys(std::string_view keys);
  void SelectRange(int start, int length);
  void DeleteSelection();
  // Moves whose place the text alone decides (character, document and selection edges); false for
  // the others, which the caller then follows.
  bool Move(int code, bool extend);

  // Empty when the document agrees; otherwise both sides.
  std::string Difference(const TWPRTFTextInput& doc) const;

 private:
  struct TMarks {
    bool PageBreak = false;
    bool Numbered = false;
    friend bool operator==(const TMarks&, const TMarks&) = default;
  };
  static constexpr char kParagraphEnd = '\r';

  int ParagraphOf(int offset) const;
  int ParagraphStart(int paragraph) const;
  int ParagraphEnd(int paragraph) const;
  bool ParagraphEmpty(int paragraph) const { return ParagraphStart(paragraph) == ParagraphEnd(paragraph); }
  bool HasSelection() const { return Anchor_ >= 0; }
  void ClearSelection() { Anchor_ = End_ = -1; }

  void Type(char c);
  void Backspace();
  void Delete();
  void Enter(bool pageBreak);
  void PageBreak();
  // Removes [from, to); the paragraph at `from` keeps its marks unless it goes as a whole.
  void Erase(int from, int to);
  // Joins paragraph `paragraph` with the next one.
  void JoinWithNext(int paragraph);

  std::string Render() const;

  std::string Text_;
  std::vector<TMarks> Marks_;
  int Cursor_ = 0;
  int Anchor_ = -1;
  int End_ = -1;
};

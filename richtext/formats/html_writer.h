#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/memory_stream.h"
#include "richtext/formats/text_writer.h"

// Writes a document, or a part of it, as HTML in the vocabulary the HTML reader understands. Block
// elements (paragraphs, list items, lists, tables, rows, cells, headings) open as a paragraph starts
// and close through a stack of pending closers; inline elements (bold, fonts, spans, anchors) open
// before each run and close before the next, so markup always nests. A hyperlink's visible text is
// held back until its hidden target has been seen, then written inside one anchor.
//
// Text and attribute values are escaped; characters outside ASCII are written as entities on the
// Western code page (whose charset the head declares) and as numeric references to their Unicode
// code points on any other.
class TWPHTMLWriter : public TWPTextWriter {
 public:
  static constexpr int kBaseSize = 10;

  TWPHTMLWriter();

  void Init() override;
  std::uint8_t WriteHead(TStream& stream) override;
  std::uint8_t WriteTail(TStream& stream) override;
  std::uint8_t WriteAttributes() override;
  std::uint8_t WriteChars(int count) override;
  std::uint8_t WriteLineEnd() override;
  std::uint8_t WriteParEnd() override;
  std::uint8_t WriteParStart() override;
  std::uint8_t WriteObject(std::uint16_t number, TWPObjectBase* object) override;
  // A footnote kept from a page (its HTML) is written as it was read; any other as a comment.
  std::uint8_t WriteFootnote(std::uint16_t number) override;
  std::uint8_t WriteLoneLead(std::string_view lead) override;
  // Writes the pending hyperlink: the anchor tag, the held-back text and "</A>".
  std::uint8_t WriteAnchors();

  std::int32_t OpenLists = 0;
  std::int32_t ListLevel = 0;
  std::int32_t ListStyle = -1;  // none yet
  std::int32_t ListIndent = 0;  // left indent of the items of the list opened last
  std::int32_t HtmlSize = 3;
  std::uint8_t LinkState = 0;  // 0 none, 1 collecting the visible text, 2 its hidden target
  std::string LinkTarget;
  std::string LinkText;
  std::string AnchorName;
  std::int32_t LastBookmark = -1;
  bool HrParagraph = false;

 protected:
  enum TBlockKind : std::uint8_t { bkListItem = 1, bkList = 2, bkOther = 4 };
  struct TBlock {
    TBlockKind Kind = bkOther;
    bool InTable = false;
    bool Heading = false;
    std::string Closer;
    std::int32_t SavedLevel = 0;
    std::int32_t SavedStyle = -1;
    std::int32_t SavedIndent = 0;
  };

  // Block structure (html_writer_blocks.cpp).
  void PushBlock(TBlockKind kind, std::string closer, bool inTable, bool heading = false);
  void PopBlock(std::string& out);
  void CloseLists(std::string& out);
  // Closes the innermost list and what stands open in it; the list around it is the current one.
  void CloseInnerList(std::string& out);
  void TableCell(std::string& out, int colSpan);
  void TableStart(std::string& out);
  int ColumnSpan() const;
  // A paragraph of a named format; false when it is written as a plain one.
  bool StyledParagraph(std::string& out);
  void NumberedParagraph(std::string& out);
  void PlainParagraph(std::string& out);
  bool InTable() const { return !Blocks_.empty() && Blocks_.back().InTable; }
  bool InHeading() const { return !Blocks_.empty() && Blocks_.back().Heading; }

  // Inline markup and output (html_writer.cpp).
  void CloseInline(std::string& out);
  void StartLink();
  void EndLinkText();
  std::uint8_t FontTags(std::string& out, const TAttr& attr);
  std::string ColorText(int index) const;
  static std::string RgbText(TColor color);
  std::uint8_t Flush(std::string& out);

  std::vector<TBlock> Blocks_;
  bool OwnBlock_ = false;  // the paragraph being written opened an element of its own
  std::vector<std::string> Inline_;
  TMemoryStream LinkBuffer_;
  TStream* LinkStream_ = nullptr;
};

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/color.h"
#include "richtext/formats/html_scanner.h"
#include "richtext/formats/html_shared_tables.h"
#include "richtext/formats/html_style_sheet.h"
#include "richtext/formats/html_tag_table.h"
#include "richtext/formats/text_reader.h"
#include "richtext/model/footnote_rec.h"

class TWPObjectBase;
class TWPHTMLObject;
class TWPLoadedBitmap;

// What the column look-ahead found for one table: its largest row and whether a table lies inside.
struct THtmlTableScanResult {
  int Columns = 0;
  bool Nested = false;
};

// Reads HTML into the document in one pass: each tag is looked up in the tag table
// (html_tag_table.h) and acts at once on the current attribute and paragraph; text between tags is
// added with its whitespace collapsed. It is no validating parser: what it does not know it drops.
//
// Trust rule: the page is outside input. Tags keep a bounded part of their attributes
// (html_scanner.h); the attribute stack, the list depth and the table columns are capped, and
// openers beyond a cap are counted so that their closers do not close what is real; a table's column
// look-ahead reads each byte of the page at most once for all tables together; comments and kept tag
// texts grow with the input and no more. Linked files are only looked for in the page's own folder
// and never on the network.
class TWPHTMLReader : public TWPTextReader {
 public:
  static constexpr int kMaxListDepth = 15;
  static constexpr int kMaxAttrStack = 256;
  static constexpr int kMaxColumns = 100;
  // What a cell's span byte holds: 15 further columns, and 14 further rows (15 marks "covered").
  static constexpr int kMaxColSpan = 16;
  static constexpr int kMaxRowSpan = 15;
  static constexpr int kListIndent = 576;
  // How far a quotation and a definition are indented, as other readers show them.
  static constexpr int kQuoteIndent = 567;
  // The first-line room of paragraphs the reader makes.
  static constexpr int kLineRoom = 60;

  TWPHTMLReader();
  ~TWPHTMLReader() override;

  void AddChar(std::uint8_t c) override;
  int Parse(TStream& stream, TParagraph*& first) override;
  const char* GetAttribute(std::string_view name) override;

  // A picture the page names (a body background): the bitmap-request event answers first, else the
  // file in the page's folder is loaded; null when there is none or it names the network.
  virtual std::unique_ptr<TWPLoadedBitmap> LoadImage(const std::string& fileName);
  // The path a file named in the page stands for: absolute names as they are, relative ones in the
  // page's folder (never the current folder); empty for UNC paths and URLs, which stay unloaded.
  std::string LinkedFilePath(std::string_view fileName) const;

  // Asked first for every picture the page names; may leave the bitmap null.
  std::function<void(const std::string& fileName, std::unique_ptr<TWPLoadedBitmap>& bitmap)>
      OnHTMLBitmapRequest;

 protected:
  struct TListRecord {
    std::uint8_t Kind = 0;     // 0 division, 1 bullets, else the TWPNumberStyle
    std::int32_t Counter = 0;  // items so far since the count last started
    std::uint16_t Start = 1;   // the number of the first
    std::int32_t LeftIndent = 0;
    std::int32_t FirstOffset = 0;
    std::int32_t RightIndent = 0;
    TParAlign Align = paralLeft;  // of the paragraphs it holds
    TTabSet Tabs = 0;
    // The look its style rules changed, to be put back at its end.
    bool RestoresAttr = false;
    TAttr OuterAttr;
  };

  // Byte loop and text (html_reader.cpp).
  void ReadLoop();
  void StartBodyText();
  // The page's character set (html_reader_charset.cpp): a byte-order mark first, else the first
  // declaration the page makes (a meta tag or the XML declaration); until one comes, text that is
  // UTF-8 is read as UTF-8.
  void ReadByteOrderMark();
  void DetectUtf8();
  void MetaTag();
  // Follows the language an opening tag names for the East Asian letters after it: the page's own
  // (on html or body) holds until a block names another, and the next block goes back to it.
  void FollowLanguage(const THtmlTagEntry* tag);
  void ProcessingInstruction();
  void DeclareCharset(std::string_view name);
  void TextChar(std::uint8_t c);
  // A character of the text by its Unicode value, in a font whose code page holds it.
  void TextCodePoint(char32_t codePoint);
  void AddTextCodePoint(char32_t codePoint);
  void FlushSpaces();
  // Puts a character that stands for more than itself (a kept comment's footnote mark, an object's
  // placeholder) into the text. Like a typed one it is the paragraph's content: a break or a block
  // start waiting for content no longer waits.
  void StoreMarkChar(std::uint8_t c, const TAttr& attr);
  void LineEnd();
  void LessThan();
  void ParseTag(int first);
  void DispatchTag(const THtmlTagEntry& tag);
  bool ParagraphHasText() const;
  // Drops the paragraph the last block's end started when no text followed the block.
  void DropUnusedBlockEndParagraph();
  // A block's end: the text after it starts a paragraph, or in a cell a line, of its own.
  void EndBlock();
  void AddLineBreak();
  // In a cell, the line a block's end asked for, put in once text follows: a block at the cell's
  // end leaves no empty last line.
  void PutPendingCellBreak();
  void NewParagraph();
  void PushAttr();
  void PopAttr();
  void SetAlignFromAttribute();

  // Paragraphs, headings, lists, rules and the head (html_reader_blocks.cpp).
  void DocumentTag(const THtmlTagEntry& tag);
  void BlockTag(const THtmlTagEntry& tag);
  void Paragraph();
  void ListItem();
  // Whether a list around the current one numbers its items.
  bool NestedInNumberedList() const;
  void ForgetEmptyItem();
  // A cell is one paragraph, so its items are lines that carry their marker as text.
  void CellItemMarker(TListRecord& list);
  // Whether the cell's text is empty or ends with a line break.
  bool AtCellLineStart() const;
  // The outline level whose numbers have the style (the last level when none has).
  int OutlineLevelOf(std::uint8_t style) const;
  // dt and dd: a paragraph each, the description indented.
  void Definition(int level);
  void Heading(int level);
  void HeadingEnd();
  void BreakTag();
  void ListTag(const THtmlTagEntry& tag);
  void ListOpen(const THtmlTagEntry& tag);
  void DivisionOpen(const THtmlTagEntry& tag);
  // The alignment the tag's ALIGN attribute names, else `inherited`.
  TParAlign AlignOfAttribute(TParAlign inherited);
  void ListClose();
  void Rule();
  void CharacterTag(const THtmlTagEntry& tag);
  void StyleBit(WrtStyle bit);

  // Tables (html_reader_tables.cpp).
  void TableTag(const THtmlTagEntry& tag);
  void TableOpen();
  void TableClose();
  void RowOpen();
  void CellOpen(bool header);
  void CompleteRow();
  void CoveredCells();
  void PlainCell(bool covered);
  void CellParagraph();
  bool InCell() const { return TableOpen_ && CellIndex_ > 0; }

  // Style rules (html_reader_styles.cpp): the alignment and the look of characters that the page's
  // <style> blocks and the tag's STYLE attribute give it, in the forms pages write them.
  std::vector<THtmlDeclaration> StyleOfTag() const;
  static bool StyledAlign(const std::vector<THtmlDeclaration>& style, TParAlign& align);
  // Whether the style changed any of the character look.
  bool ApplyCharacterStyle(const std::vector<THtmlDeclaration>& style, TAttr& attr);
  // After a block's start: its alignment and, until the block ends, its characters' look.
  void BlockStyle(const THtmlTagEntry& tag);
  void EndBlockStyle();

  // Fonts, colours, links and entities (html_reader_inline.cpp).
  void FontAttributes(TAttr& attr);
  void SetTextColor(TAttr& attr, int index) const;
  void SetBackgroundColor(TAttr& attr, int index) const;
  int ColorIndex(std::string_view value, int& last);
  // The colour a COLOR or BGCOLOR value names; none for a name the reader does not know.
  static std::optional<TColor> ColorValue(std::string_view value);
  void LinkTag(bool closing);
  void ReadEntity();

  // Objects, comments and the background (html_reader_objects.cpp).
  bool ObjectTag();
  void PlaceObject(std::unique_ptr<TWPObjectBase> object, TWPHTMLObject* html);
  void SkipComment();
  void UnknownTag();
  // Script and style hold no text for the reader: their content is passed over to the element's end.
  static bool IsRawTextElement(std::string_view name);
  void SkipRawTextElement();
  // The bytes up to the element's end tag ("</", its name in any case, up to its ">"), which is read
  // too and handed back in `endTag` (empty when the page ends first).
  std::string ReadRawContent(std::string_view name, std::string& endTag);
  // <listing>, <xmp> and <plaintext>: preformatted blocks of their own; the content of the latter two
  // is text, tags and all.
  static bool IsPreformattedBlock(std::string_view name);
  void PreformattedBlock(bool closing);
  void StartPreformatted();
  void SkipLineEndAfterTag();
  void EndPreformatted();
  void PreformattedByte(char c);
  void PlaceTagField(const std::string& code, const std::string& tag, bool noLeftCorners,
                     bool noRightCorners);
  // The page's background colour and picture (html_reader_background.cpp).
  void BodyBackground();
  std::string BackgroundBitmapFile(const std::string& fileName);
  // Footnotes of kept comments (html_reader_notes.cpp).
  void CommentFootnote(const std::string& comment);
  // A "!" footnote numbered by the comment counter, its character put into the text.
  TFootnoteRec* AddCommentFootnote();

  // Puts an object's placeholder into the text; false when the document has no room for its record.
  bool PlaceInText(std::unique_ptr<TWPObjectBase> object);

  const THtmlTagTable& Tags_;
  THtmlTagScanner Scanner_;
  bool CharsetDeclared_ = false;
  // An entity, in the text or in a tag, stood for a character the code page lacks.
  bool EntitiesLossy_ = false;

  int PendingSpaces_ = 0;
  bool AtLineStart_ = true;
  bool AfterCR_ = false;
  bool InHead_ = false;
  int PageEastAsianPage_ = 0;  // the double-byte page the page's language names
  bool InTitle_ = false;
  bool Preformatted_ = false;
  int PreDepth_ = 0;
  bool SuppressNextPar_ = false;
  bool BreakPending_ = false;
  bool CellBreakPending_ = false;
  THtmlStyleSheet StyleSheet_;
  // The look before the current block's style rules changed it.
  bool BlockAttrSaved_ = false;
  TAttr BlockAttr_;
  // The paragraph a block's end started for the text after the block.
  TParagraph* BlockEndPar_ = nullptr;
  // The paragraph the last item outside a cell opened: empty, it is still an item when its list ends.
  TParagraph* ItemPar_ = nullptr;
  int ItemDepth_ = 0;  // the list it is an item of
  bool NumberedParAsked_ = false;
  // Where the last marker of a cell's item ended: a paragraph opened right there is the item's text.
  const TLine* MarkerLine_ = nullptr;
  int MarkerEnd_ = -1;

  std::vector<TAttr> AttrStack_;
  int AttrOverflow_ = 0;  // pushes past the cap, whose pops change nothing

  int BaseSizeIndex_ = kDefaultHtmlSize;
  TAttr BaseAttr_;

  // Heading state.
  bool HeadingOpen_ = false;
  bool RestoreHeading_ = false;
  TAttr HeadingAttr_;
  TParagraph HeadingPar_;

  std::array<TListRecord, kMaxListDepth + 1> Lists_{};
  int ListDepth_ = 0;
  int ListOverflow_ = 0;  // list openers past the cap
  std::int32_t ListIndent_ = 0;

  // Tables.
  bool TableOpen_ = false;
  bool TableBorder_ = false;
  int Columns_ = 0;
  int CellWidth_ = 0;
  int CellIndex_ = 0;
  int CellLeft_ = 0;
  bool RowHasCells_ = false;
  std::array<std::uint8_t, kMaxColumns + 1> RowSpans_{};
  bool FirstCell_ = false;
  bool MakingCell_ = false;
  int CellListDepth_ = 0;  // the lists open around the table
  // What the look-ahead found for each table, by the stream position behind its tag.
  std::unordered_map<std::int64_t, THtmlTableScanResult> TableScans_;

  // Links.
  bool LinkOpen_ = false;
  std::string LinkTarget_;

  // The object that collects text and tags.
  TWPHTMLObject* Collector_ = nullptr;

  int CommentCounter_ = 0;
};

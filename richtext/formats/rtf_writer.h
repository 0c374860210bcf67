#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "richtext/formats/rtf_writer_lists.h"
#include "richtext/formats/text_writer.h"
#include "richtext/model/paragraph.h"

class TWPRTFTextIo;
class TWPObject;
class TWPSpecialTextProperty;
class TParObjectTable;
struct TTextObj;

// Writes a document, or a part of it, as RTF with the private words the RTF reader understands, so
// that what a document holds comes back from its RTF exactly (undo snapshots travel this way).
//
// Paragraph properties that many paragraphs share (tab stops, borders, numbering, a table row's
// definition) are written once in a brace group and stay open while they hold; the group stack
// mirrors the reader's group stack, so every brace the writer opens is one it closes. Every text
// that reaches the file (names, field instructions, numbering and footnote texts, the document
// information) is escaped; nothing is cut to a fixed buffer. Every write is checked and the first
// failure is the result.
class TWPRTFWriter : public TWPTextWriter {
 public:
  // What a group on the stack holds.
  enum TGroupKind : std::uint8_t { gkBase = 0, gkTabs = 1, gkRow = 2, gkBorder = 3, gkNumbering = 4 };

  static constexpr int kMaxRowCells = 50;

  TWPRTFWriter();

  void Init() override;
  std::uint8_t WriteHead(TStream& stream) override;
  std::uint8_t WriteBody(TStream& stream) override;
  std::uint8_t WriteTail(TStream& stream) override;
  std::uint8_t WriteAttributes() override;
  std::uint8_t WriteChars(int count) override;
  std::uint8_t WriteLineEnd() override;
  std::uint8_t WriteParEnd() override;
  std::uint8_t WriteParStart() override;
  std::uint8_t WriteObject(std::uint16_t number, TWPObjectBase* object) override;
  std::uint8_t WriteFootnote(std::uint16_t number) override;

  virtual void ResetAutomaticText() { AutomaticOpen = false; }
  virtual void ResetBorderGroup() { BorderGroupOpen = false; }

  // The text with backslash, braces and the bytes outside printable ASCII escaped (";" too, which
  // ends a table entry); blanks stay as they are.
  static std::string EscapeText(std::string_view text);

  // State of the body walk, as the paragraph and run steps leave it.
  bool BorderGroupOpen = false;
  std::int32_t RowWidth = 0;
  std::int32_t TableId = 0;
  std::int32_t WhiteIndex = -1;
  std::array<std::uint8_t, 256> ColorMap{};
  // The colour of each entry of the written colour table, in order.
  std::vector<TColor> WrittenColors_;
  bool InRtfCode = false;
  bool InsertFieldOpen = false;
  bool InsertPointPlain = false;
  bool AutomaticOpen = false;
  bool LastRunHidden = false;
  std::int32_t ShadingOpen = 0;
  std::string BookmarkName;
  bool BookmarkOpen = false;
  bool InSpecialText = false;

 protected:
  // The lists other readers number the paragraphs by (rtf_writer_lists.cpp).
  TRtfWrittenLists Lists_;

  struct TGroup {
    TGroupKind Kind = gkBase;
    bool Brace = true;  // the base group of a header or footer text opens no brace of its own
    bool TableGroup = false;
    std::int16_t FirstIndent = 0, LeftIndent = 0, RightIndent = 0;
    std::int16_t SpaceBefore = 0, SpaceAfter = 0, LineSpacing = 0;
    TParAlign Align = paralLeft;
    TTabSet Tabs = 0;
    TParBorder Border;
    std::uint32_t Flags = 0;
    std::uint8_t NumberStyle = 0;
    std::uint8_t NumberLevel = 0;
  };

  // The cell properties that decide whether a row shares the row definition written before it.
  struct TRowCell {
    TParBorder Border;
    std::uint8_t Shading = 0;
    std::uint8_t ShadingColor = 0;
    std::uint8_t Left = 0;
    std::uint8_t Width = 0;
    std::uint8_t Span = 0;
    friend bool operator==(const TRowCell&, const TRowCell&) = default;
  };

  // Group stack (rtf_writer.cpp).
  void OpenGroup(TGroupKind kind, bool brace = true);
  void CloseGroup();
  // Writes "}" for every group with a brace and empties the stack.
  void CloseAllGroups();
  // Closes groups, newest first, down to and including the newest of the kind (or the last group).
  void CloseDownTo(TGroupKind kind);
  bool HasGroup(TGroupKind kind) const;
  TGroup* Top() { return Groups_.empty() ? nullptr : &Groups_.back(); }

  // Head (rtf_writer.cpp).
  void FontTable();
  void ColorTable();
  // Writes the colours shading below the full colour shows that the table lacks.
  void ShadingFills(int& written);
  // The written colour-table entry of a colour the page shows behind a paragraph or cell.
  std::uint8_t ShadingFillEntry(TColor fill, bool extended) const;
  // The colour the page shows behind a paragraph or cell; clNone without shading.
  TColor ShadingFillOf(const TParagraph& par) const;
  void PageFormat();
  std::uint8_t PageBackground();
  void PageColor();
  void DocumentInfo();
  void OutlineLevels();
  // The list table of the document's numbered paragraphs (rtf_writer_lists.cpp).
  void ListTables();
  std::uint8_t SpecialTexts();
  std::uint8_t SpecialText(std::string_view word, const TWPSpecialTextProperty* text, std::uint8_t kind);
  TWPRTFTextIo* Io() const;
  // The document's line breaks are written (\wpformatted1, \wplin).
  bool StoresLineBreaks() const;

  // Paragraphs and rows (rtf_writer_paragraphs.cpp).
  void CloseGroupsBefore(const TParagraph& par);
  // Writes what starts a cell up to its paragraph words (rtf_writer_paragraphs.cpp).
  bool CellStart(TParagraph& par);
  bool RowChanged(TParagraph* par) const;
  void TableDefinition(const TParObjectTable* cell);
  void RowDefinition(TParagraph* par);
  void MergeDownWord(std::uint8_t span);
  void BorderLine(const TParBorder& border, TBorderSide side);
  void BorderSides(const TParBorder& border, bool cell);
  void ParagraphBorder(const TParagraph& par);
  void Shading(const TParagraph& par, bool cell);
  void TabStops(TTabSet tabs);
  void Numbering(TParagraph* par);
  // Opens the group a list's paragraphs share, outside tables, unless the paragraph's list has it
  // open already; false then (its words are in force).
  bool EnterNumberingGroup(const TParagraph& par);
  void ParagraphWords(const TParagraph& par);
  void LineSpacingWords(const TParagraph& par);
  bool IsCopyInCell() const { return CopyInsideCell; }
  std::uint8_t MappedColor(std::uint8_t index) const;
  std::uint8_t BorderColor(const TParBorder& border, TBorderSide side) const;
  static std::string_view NumberStyleWord(std::uint8_t style);

  // Runs, fields and objects (rtf_writer_runs.cpp).
  // Closes a pending insert point unless the run at hand is its automatic text, or always with
  // `force`; true when it wrote.
  bool CloseInsertPointField(bool force = false);
  void Bookmarks(const TAttr& attr);
  void CharacterWords(const TAttr& attr);
  void InsertPoint(const TAttr& attr);
  void AutomaticTextWord(const TAttr& attr, const char* word);
  // Whether the run's words are those in force: the run goes on where the layout wrapped a line
  // or a record ended, and its words are not written again.
  bool RunWordsInForce(const TAttr& attr) const;
  // After anything that may end the words in force (a paragraph's start and end, a field, an
  // object, a footnote), the next run writes its own.
  void EndRunWords() { RunWordsWritten_ = false; }

  // Hyperlinks (rtf_writer_links.cpp). A link's text followed by its address as hidden text, as the
  // readers leave a link, goes out as the result of a field other programs follow, and the address
  // goes into the field's instruction instead of the text.
  // The address after the link text that starts at the current character, within the paragraph
  // and the range written; none when the text is not followed by hidden text or holds a field,
  // object or footnote of its own.
  struct TLinkAddress {
    std::string Text;
    TAttr Attr;  // of its first character
  };
  std::optional<TLinkAddress> LinkAddressAhead() const;
  void OpenLinkField();
  void CloseLinkField();
  // Whether the run is all address the closed field holds, which goes out neither as words nor text.
  bool SkipsLinkAddress(const TAttr& attr);
  // The characters of a run's start that are the closed field's address, which WriteChars drops.
  int TakeLinkAddress(int count);
  std::uint8_t PrivateObjectForm(TWPObject& object, const TTextObj& placement);

  // Collects output; Flush writes it.
  std::uint8_t Flush();
  void Put(std::string_view text) { Buf_ += text; }
  void PutNumber(std::string_view word, std::int64_t value);
  // One space after a control word that the next text could otherwise extend.
  void Delimit();

  std::vector<TGroup> Groups_;
  std::array<TRowCell, kMaxRowCells> RowCells_{};
  int RowCellCount_ = 0;
  bool PardWritten_ = false;
  const TParagraph* WordsCell_ = nullptr;  // the cell whose paragraph words hold in the open row
  TAttr RunWords_{};                       // the run whose words were written last
  bool RunWordsWritten_ = false;
  bool RestartGroups_ = false;  // the paragraph before left properties no group holds
  bool LinkFieldOpen_ = false;
  bool HiddenBeforeLink_ = false;  // LastRunHidden where the link field opened, which its close restores
  int LinkAddressLength_ = 0;
  int LinkAddressLeft_ = 0;  // characters of the closed field's address still to leave out
  std::string Buf_;
};

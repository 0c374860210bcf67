#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/picture_format.h"
#include "richtext/formats/rtf_list_table.h"
#include "richtext/formats/rtf_picture_object.h"
#include "richtext/formats/rtf_style_block.h"
#include "richtext/formats/rtf_unmarked_end.h"
#include "richtext/formats/text_reader.h"
#include "richtext/model/footnote_rec.h"
#include "richtext/model/text_obj.h"
#include "richtext/model/wp_list.h"

class TParObjectTable;
namespace rtf {
struct TControlWord;
}  // namespace rtf

// Reads RTF into the document: the byte loop, control words (rtf_control_words.h), groups and their
// saved state, destinations, and the character, paragraph, tab, border, shading, page and table
// properties.
//
// Trust rule: the file is outside input. Group depth is capped, so a file of nested braces cannot
// exhaust memory; numeric parameters saturate at 32 bits and every value is clamped to the field it
// lands in; every index the file names (colour, font, cell) is checked against its table before
// use; \bin counts are only trusted to skip bytes that are there. Bad bytes are dropped and reading
// goes on; what has been read always stays in the document.
class TWPRtfReader : public TWPTextReader {
 public:
  // Deeper nesting than any real file has; groups past it are counted, not saved
  // (rtf_reader_deep_groups.cpp).
  static constexpr int kMaxGroupDepth = 3000;
  static constexpr int kFontMapSize = 100;         // RTF font numbers 0..98 are mapped
  static constexpr int kFormatDefaultPoints = 12;  // text that sets no size, as RTF defines it
  static constexpr int kMaxCells = 50;
  static constexpr int kFirstLineRoom = 400;
  static constexpr int kLineRoom = 60;
  // Room of the further records a paragraph goes on in once its first is full. The layout lays the
  // text out in lines of its own, so these records only hold the text until then; a few large ones
  // cost far fewer allocations than many small ones, and the last is trimmed to its text.
  static constexpr int kContinuedLineRoom = 1000;

  // What the current group's text is for.
  enum TDestination : std::uint8_t {
    dsBody = 0,
    dsSkip = 1,
    dsFontTable = 2,
    dsColorTable = 3,
    dsPictureData = 4,
    dsPictureFile = 5,
    dsTitle = 6,
    dsComment = 7,
    dsSubject = 8,
    dsFootnote = 9,
    dsFieldResult = 11,
    dsFieldInstruction = 12,
    dsBookmarkName = 13,
    dsHeader = 15,
    dsFooter = 16,
    dsStyleSheet = 17,
    dsNumberTextAfter = 18,
    dsNumberTextBefore = 19,
    dsTableName = 20,
    dsMergeText = 21,
    dsInitCode = 22,
    dsDatabases = 23,
    dsCellName = 28,
    dsCellComment = 29,
    dsInfo = 30,       // characters dropped, the title, subject and comment inside read
    dsPageColor = 31,  // the page's background shape: characters dropped, its fill colour read
    dsShapeName = 32,
    dsShapeValue = 33,
    dsListTable = 34,  // words define lists; characters dropped
    dsListOverrides = 35,
    dsLevelText = 36,
  };

  TWPRtfReader();

  int Parse(TStream& stream, TParagraph*& first) override;

  // The most bytes one picture's data may have; a larger picture is dropped and the read counts as
  // partial. Lowered by tests.
  std::size_t MaxPictureBytes = kMaxPictureBytes;

  // Acts on a property word; 0 to go on.
  virtual int DoProperty(std::string_view word, int action, int value);
  // Called once at the end of every read, also after a failure.
  virtual void ParseFinished(TParagraph* first) { (void)first; }

 protected:
  enum TInputState : std::uint8_t { isNormal, isBinary, isHex, isQuotedFile };

  // A cell's border record marks itself as belonging to a cell with the bit paragraphs use to close a
  // bordered group.
  static constexpr std::uint16_t kBorderCell = 0x2;

  struct TGroup {
    TAttr Attr;
    TParagraph Template;
    std::uint8_t Destination = dsBody;
    std::uint8_t InputState = isNormal;
    bool InTable = false;
    bool TabReset = false;
    bool NoText = false;
    int UnicodeFallback = 1;
    int EastAsianPage = 0;
    bool RowStarted = false;  // a row began inside this group
  };

  // The page settings a whole load writes back to the header at its end.
  struct TPageBlock {
    int Width = 0, Height = 0, Left = 0, Right = 0, Top = 0, Bottom = 0;
    int DefaultTab = 0, MarginHeader = 0, MarginFooter = 0;
    bool Facing = false, Landscape = false;
    // A landscape page lies with its long side across, whichever order the file gave the sides in.
    int LaidOutWidth() const { return Landscape ? std::max(Width, Height) : Width; }
    int PortraitWidth() const { return Landscape ? std::min(Width, Height) : Width; }
    int PortraitHeight() const { return Landscape ? std::max(Width, Height) : Height; }
  };

  // What a table definition keeps of a row: the room right of it, its left offset and its gap.
  struct TRowShape {
    int Right = 0, Left = 0, Gap = 0;
    friend bool operator==(const TRowShape&, const TRowShape&) = default;
  };

  struct TCellDef {
    TParBorder Border;
    std::uint8_t ShadingColor = 0;
    std::uint8_t Shading = 0;
    int Merge = 0;
    int Right = 0;
    std::uint8_t MergeDown = 0;  // as \clvmgf and \clvmrg give it
  };

  void ReadLoop();
  // Finishes the paragraphs read and hands the page settings to the header.
  void Finish(bool pageToHeader);
  int ReadInstructionEscape();
  int PushGroup();
  int PopGroup();
  // Groups past the depth limit (rtf_reader_deep_groups.cpp).
  bool PastDepthLimit() const;
  void OpenDeepGroup();
  void CloseDeepGroup();
  // Drops the rest of the deep group; `leftOut`: the document loses what it held.
  void SkipDeepGroup(bool leftOut);
  // A control word past the depth limit: characters and breaks are read, words whose effect a closing
  // group would undo are left out.
  int DeepControlWord(const rtf::TControlWord* entry, std::string_view word, int value, bool given);
  int ReadControlWord();
  int DoControlWord(std::string_view word, int value, bool given);
  // \u: the character in the code page of the run's font, or of a font of the same name whose page
  // holds it; the bytes written for other readers skipped. Where no page holds it, those bytes stand
  // instead.
  int UnicodeChar(int value);
  // A character named by its Unicode value, where the destination sends characters; `placed` false,
  // with nothing sent, where no page of the document holds it.
  int PutCodePoint(char32_t codePoint, bool& placed);
  int PercentEncodedInstruction(char32_t codePoint);
  int DoSpecialChar(int c);
  int DoSpecial(int action);
  int BeginDestination(int action, int value);
  int EndDestination(std::uint8_t destination);
  void PutChar(int c);
  // The attribute text is stored with, after the load options.
  TAttr TextAttr() const;
  bool TextRunFollows(int c) const;
  void PutTextRun();
  // A byte of text, where the destination sends characters. A font with a character set of its own
  // has its bytes in that set; other text is in the code page the file declares (\ansicpg), and
  // becomes the document's byte for the same character in a font whose page holds it: "?" where no
  // page holds it, which makes the read lossy.
  int FileChar(int c);
  bool BytesAsTheyAre() const;

  // Fields and bookmarks (rtf_reader_fields.cpp).
  // fkTextField: a text field object goes into the text unless the field brings a result.
  // fkHyperlink: the result is the link's text, the target follows it hidden.
  enum TFieldKind : std::uint8_t { fkNone, fkMerge, fkDropResult, fkOther, fkTextField, fkHyperlink };
  // A field's result may hold fields of its own (a page number in a link's text): the outer field's
  // state waits while they are read.
  // What the reader keeps of the field whose result it reads; a field inside that result puts it
  // aside until it ends.
  struct TFieldState {
    TFieldKind Kind = fkNone;
    TAttr Attr;
    std::string Display;  // what a reference field shows in place of its result
    std::size_t DisplayPos = 0;
    std::uint16_t MergeKey = 0;
    bool MergeFirst = false;
    bool MergeTrail = false;  // the next byte of the result finishes its first letter, a pair
    std::string TextFieldName;
    std::string TextFieldMask;
    std::string LinkTarget;
    bool LinkShown = false;  // the hyperlink's result brought text
  };
  struct TOuterField {
    std::size_t Depth = 0;  // of the inner field's group
    TFieldState State;
  };
  void StartField();
  void EndField();
  void EndInnerField();
  void StartFieldInstruction();
  std::string LinkAddress(std::string_view instruction) const;
  void InstructionChar(int c);
  void EndFieldInstruction();
  void ReadField();
  void StartMergeField(std::string_view name);
  void ReadSymbolField(std::string_view rest);
  void StartTextField(std::string_view instruction);
  void PlaceTextField();
  void EndHyperlink();
  void FieldResultChar(int c);
  void StartBookmark();
  void BookmarkChar(int c);
  void EndBookmarkName();
  void EndBookmark();
  void MarkBookmark(TAttr& attr) const;

  // Pictures (rtf_reader_pictures.cpp).
  void StartPicture();
  void PictureHexDigit(int digit);
  bool DoPictureProperty(int action, int value);
  void ReadPicture();
  // The object's record, null when the document has no room for one.
  static void KeepPictureForOtherReaders(TWPObjectBase& object);
  TTextObj* PlacePicture(std::unique_ptr<TWPObjectBase> object, const TRtfPictureState& picture);
  // A record of the given size for the object, with the picture's anchor, offsets and wrap mode;
  // null when the document has no room for one (the caller still owns a new object then).
  TTextObj* PlaceObject(TWPObjectBase* object, const TRtfPictureState& picture, int widthTW, int heightTW);
  // A record for the object where the reader stands, its placeholder in the text when it stands in
  // a line; null when the document has no room for one (the caller still owns a new object then).
  TTextObj* AddPlacement(TWPObjectBase* object, std::uint8_t anchor);

  // Linked pictures and objects in their own stream (rtf_reader_objects.cpp).
  void StartPictureFile();
  void PictureFileChar(int c);
  // True when the file made a picture in the text.
  bool ReadLinkedPicture(std::string_view fileName);
  void ReadPictureField(std::string_view rest);
  void ReadObjectData(TRtfPictureState& picture);
  // Whether the picture that follows is the one an object just read was written with for other
  // programs; the question drops that picture.
  bool DropsSubstitute();

  // Footnotes (rtf_reader_notes.cpp).
  void StartFootnote();
  void FootnoteChar(int c);
  void FootnoteMarkWord();

  // The page's colour from its background shape (rtf_reader_page_color.cpp). True when the
  // destination belongs to that shape, or is one only that shape reads.
  bool BeginPageColorDestination(int action);
  void ShapeTextChar(int c);
  void EndShapeProperty(std::uint8_t destination);

  // Header and footer texts (rtf_reader_texts.cpp).
  void StartSpecialText(bool header, int value);
  void EndSpecialText();
  void CloseKeepState();

  // The style sheet and styles applied (rtf_reader_styles.cpp).
  void StartStyleSheet();
  void StartStyleEntry();
  void StyleSheetChar(int c);
  void EndStyleEntry();
  void EndStyleSheet();
  // \s, \cs, \ds, \sbasedon and \snext; true when the word was one of them.
  bool DoStyleProperty(int action, int value);
  void ApplyStyle(int number);

  // Property families (rtf_reader_properties.cpp, rtf_reader_tables.cpp).
  bool DoCharacterProperty(int action, int value);
  bool DoParagraphProperty(int action, int value);
  bool DoPageProperty(int action, int value);
  bool DoBorderProperty(int action, int value);
  bool DoTableProperty(int action, int value);
  bool DoNumberingProperty(int action, int value);
  void DoShadingProperty(int action, int value, bool cell);
  void SetBorderColor(TParBorder& border, std::uint8_t color);
  void SetBorderWordMetrics(TParBorder& border, int action, int value);
  void StoredLineBreak(int value);
  // The properties a paragraph takes from the template when it ends.
  void TakeTemplate(TParagraph* par, bool cellEnd, const TParagraph& from);
  // The last paragraph's properties at the end of the file, when no paragraph mark ended it.
  void TakeTemplateAtFileEnd();
  // The empty paragraph after the file's last mark, when nothing was read into it.
  void DropInheritedNumbering();
  int Depth() const;  // the number of open groups
  void EndParagraph(bool cellEnd);
  void PageBreak();
  void AddTab(int position);
  void CloseKeepChain();
  void EndCell();
  // A character of the cell's name or comment.
  void CellTextChar(int c);
  const TCellDef& CurrentCell() const;
  static constexpr std::uint8_t kMergeDownFirst = 1, kMergeDownContinued = 2;
  void MergeDown(const TCellDef& def, TParagraph& par, TParObjectTable& cell);
  // The cell's width in 255ths of the row, from the left position reached so far.
  int CellWidth(const TCellDef& def) const;
  void EndRow();
  // Twips between the row's right edge and the right margin.
  int RowRemainder() const;
  TRowShape RowShape() const;
  bool RowNeedsDefinition() const;
  // Gives a row that follows another in its table a definition of its own when its shape differs.
  void SeparateRowOfOtherShape();
  void StartRow();
  void EndNumberingGroup();
  // Lists of the list table (rtf_reader_lists.cpp): the table's words, and a paragraph's \ls and
  // \ilvl, which give it the marker of its list's level; true when the word was one of them.
  void BeginListDestination(int action);
  void ListTableWord(int action, int value);
  bool DoListProperty(int action, int value);
  void ApplyListMarker();
  void BulletLook(const TRtfListTable::TBullet& bullet, TNumberLevel& marker);
  void FontTableChar(int c);
  void NumberTextChar(int c);
  void AddTableDefinition();
  void UpdateTableDef();
  void ColorTableEntry();
  TParBorder& WorkBorder();
  std::uint8_t MappedColor(int value) const;
  int MatchRtfCodeEnd(std::uint8_t c);

  // Reader state.
  std::uint8_t Destination_ = dsBody;
  std::uint8_t InputState_ = isNormal;
  std::int64_t BinaryCount_ = 0;
  std::int32_t LastParameter_ = 0;
  bool LastParameterGiven_ = false;
  bool Ignorable_ = false;
  // The saves of the open groups, with the calls of a standard container. Each save has a record of
  // its own, never moved; a closed group's record waits for the next group at its depth, so that
  // opening and closing groups allocates nothing once a file's depth is reached.
  class TGroupStack {
   public:
    bool empty() const { return Open_ == 0; }
    std::size_t size() const { return Open_; }
    TGroup& back() { return *Saves_[Open_ - 1]; }
    // A save as new: of a kept record only what PushGroup does not set is set again.
    TGroup& emplace_back() {
      if (Open_ == Saves_.size()) Saves_.push_back(std::make_unique<TGroup>());
      TGroup& group = *Saves_[Open_++];
      group.RowStarted = false;
      return group;
    }
    void pop_back() { --Open_; }
    void clear() { Open_ = 0; }

   private:
    std::vector<std::unique_ptr<TGroup>> Saves_;
    std::size_t Open_ = 0;
  };
  TGroupStack Groups_;
  bool GroupOpened_ = false;
  std::int64_t DeepGroups_ = 0;    // groups open past the depth limit
  std::int64_t DeepSkipFrom_ = 0;  // the deep group whose destination is skipped, 0 for none
  std::uint8_t DeepSkipped_ = dsBody;
  int HexHigh_ = -1;

  std::array<std::int32_t, kFontMapSize> FontMap_{};
  int DefaultFontEntry_ = 0;  // the file's font of text that names none (\deff)
  int FontEntry_ = 0;
  int FontCharset_ = -1;  // -1: the entry names no set
  std::string FontName_;

  int ColorCount_ = 0;
  int Red_ = 0, Green_ = 0, Blue_ = 0;
  std::bitset<256> DefaultColors_;

  TPageBlock Page_;
  bool RtfCodeRun_ = false;
  int RtfCodeMatched_ = 0;
  bool NoText_ = false;
  int UnicodeFallback_ = 1;  // \uc: characters written after each \u for readers without it
  int UnicodeSkip_ = 0;      // of those, still to be skipped
  bool Lossy_ = false;       // a character had no byte in the document's code page, or a picture was dropped
  // The first half of a character beyond the first 65536 whose second half is to come.
  char32_t HighSurrogate_ = 0;
  bool InTable_ = false;
  bool TabReset_ = false;
  TRtfUnmarkedEnd UnmarkedEnd_;
  TParagraph Settled_;  // the last paragraph's properties when its text's group closed
  int TabKind_ = 0;
  bool NewBorder_ = false;  // the next border word starts from no borders
  bool BorderBetween_ = false;
  int BorderSide_ = 0;
  bool SpecialHF_ = false;

  // Keep-with-next chain.
  TParagraph* KeepFirst_ = nullptr;
  int KeepDepth_ = -1;

  // Table row.
  bool RowOpen_ = false;
  bool CellBordersTouched_ = false;
  int CellCount_ = 0;
  std::array<TCellDef, kMaxCells> Cells_{};
  TCellDef SpareCell_;  // takes the words of cells past the last one
  // The first cell of each column's open merge down the column, by the cell's left edge.
  std::vector<std::pair<std::uint8_t, TParagraph*>> MergeDownStarts_;
  int CellIndex_ = 0;
  int CellLeft_ = 0;  // 255ths of the row reached so far
  int RowLeft_ = 0;
  int RowGap_ = 0;
  int RowRight_ = 0;
  int RowAlign_ = 0;  // 0 left, 1 centred, 2 right (\trql, \trqc, \trqr)
  std::int32_t TableKey_ = 0;
  std::string TableName_;
  bool TableDefined_ = false;   // a table definition was read for the next row
  bool TableFromFile_ = false;  // the open row's table has a definition the file gave
  bool RowFollowsRow_ = false;  // the open row shares the definition of the row before it
  TRowShape FormerRow_;         // the shape of that row
  int TableDefLeft_ = 0, TableDefRight_ = 0;

  // Style sheet being read: its group depth (-1 outside it), the entry being defined and the current
  // paragraph's properties from before, which the entries' words change meanwhile.
  int StyleSheetDepth_ = -1;
  std::string StyleName_;
  bool StyleNameDone_ = false;
  TRtfStyleBlock Style_;
  TParagraph BeforeStyleSheet_;

  // Numbering group.
  TNumberLevel Number_{};
  int NumberLevel_ = 0;
  bool NumberGroup_ = false;
  bool OutlineGroup_ = false;
  bool NumberRestart_ = false;     // the group starts a new list (\pnrestart)
  std::uint16_t NumberStart_ = 1;  // the number its list counts from (\pnstart)
  int NumberGroupDepth_ = 0;

  TParagraph* FirstPar_ = nullptr;
  // The paragraphs the read ended, in order: the last walk over the chain fetches the records ahead
  // of it from this list, where the chain's links would fetch them one at a time.
  std::vector<TParagraph*> EndedPars_;
  bool WholeLoad_ = false;

  // Field being read.
  std::string Instruction_;
  bool InstructionQuoted_ = false;
  bool InstructionSwitch_ = false;
  bool SwitchLetterNext_ = false;                  // a backslash began a switch just before
  std::size_t PlaceSwitchAt_ = std::string::npos;  // where the instruction's \l switch stood
  TFieldState Field_;
  std::vector<TOuterField> OuterFields_;

  // Picture being read.
  std::unique_ptr<TRtfPictureState> Picture_;
  std::string PictureBytes_;
  int PictureHigh_ = -1;
  std::string PictureFile_;
  bool ObjectData_ = false;       // the picture's data is an object stream
  bool BackgroundData_ = false;   // the picture's data is the page's background bitmap
  bool PictureTooLarge_ = false;  // the picture's data ran past MaxPictureBytes
  bool ObjectRead_ = false;       // an object was made and no text has followed it yet

  // Shape property of the page's background being read: its name, then its value.
  std::string ShapeName_;
  std::string ShapeText_;

  // Footnote being read, and the blanks and marks skipped before its text.
  TFootnoteRec* Footnote_ = nullptr;
  int FootnoteSkipped_ = 0;

  // Bookmark.
  int BookmarkIndex_ = -1;
  std::string BookmarkName_;
  bool BookmarkActive_ = false;

  // Header or footer text being read, and the body's place meanwhile.
  struct TBodyState {
    TParagraph* Par = nullptr;
    TLine* Line = nullptr;
    std::int32_t LinePos = 0;
    std::int32_t ParCharCount = 0;
    std::int32_t ParNumber = 0;
  };
  TParagraph* SpecialFirst_ = nullptr;
  std::uint8_t SpecialRange_ = 0;
  std::uint8_t SpecialKind_ = 0;
  TBodyState Body_;
  // Lists.
  TRtfListTable ListTable_;
  int ParList_ = 0;  // the paragraph's list override, 0 for none
  int ParListLevel_ = 0;
  // The list and level of the last list paragraph before the current one, which tell whether the
  // current one starts a list or a nested list.
  struct TListItem {
    int List = 0;
    int Level = 0;
  };
  TListItem PreviousItem_, CurrentItem_;
  const TParagraph* CurrentItemPar_ = nullptr;
};

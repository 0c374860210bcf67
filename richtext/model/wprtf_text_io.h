#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "richtext/model/mul_div.h"
#include "richtext/model/wp_events.h"
#include "richtext/model/wprtf_text.h"

// Page-layout bits the editor's layout modes set (normal 0, page gap 64, layout 143, full layout 191).
constexpr std::uint8_t kLayoutHeaderRoom = 0x1;     // room for the header above each page's first line
constexpr std::uint8_t kLayoutFillPages = 0x2;      // each page filled down to its bottom margin
constexpr std::uint8_t kLayoutPaintHeaders = 0x10;  // each page's header painted in its room
constexpr std::uint8_t kLayoutPaintFooters = 0x20;  // each page's footer painted in its room
constexpr std::uint8_t kLayoutPageGap = 0x40;       // a fixed gap between pages
constexpr std::uint8_t kLayoutPageFrames = 0x80;    // pages drawn as sheets on the desktop colour

// Paint-mode bits the input and output layer reads itself; the paint layer names the others.
constexpr std::uint32_t kPaintNoMargins = 0x800000;  // text edges at 0, indents ignored
constexpr std::uint32_t kPaintPrinting = 0x2;        // a page for a printer: the page's own width

// Twips a table cell's text keeps from the cell's edges.
constexpr int kTableCellMargin = 25;
// A justified paragraph whose last line is stretched too.
constexpr std::uint32_t kParJustifyLastLine = 0x10;
// The page-start mark doubles as the mark of a line break kept from a formatted copy.
constexpr std::uint8_t lfKeptBreak = lfPageStart;

class TPropertyTable;
class TStream;
class TWPCustomTextReader;
class TWPCustomTextWriter;
class TWPNumberingField;

// Clipboard options a paste hands over: the pasted paragraphs take these properties of the cursor
// paragraph.
enum TWPClipboardOption : std::uint8_t {
  wpcoPreserveBorders = 0x1,
  wpcoPreserveShading = 0x2,
  wpcoPreserveIndents = 0x4,
};

// Answers whether a paste may go in; `first` is the read chain (an insert) or the cursor paragraph
// (a whole read).
using TWPBeforePasteEvent = std::function<void(TObject* Sender, bool& allow, TParagraph* first)>;
using TWPTextObjectSelectEvent = std::function<void(TObject* Sender, TTextObj* record, bool selected)>;
using TWPNumberingHook = std::function<void(TObject* Sender)>;

// The document with the geometry that does not depend on drawing: line heights and spacing, the
// spread of justified lines, text edges, room taken by floating objects, tab stops and the page
// layout that gives every line its y, page number and page-start mark. Everything is in device
// units of the header's resolutions (XPixelsPerInch, YPixelsPerInch); twips convert with WPMulDiv.
// The paint layer measures characters and breaks lines, then calls LayoutText.
//
// It also loads and saves the document and gives access to its text. It never names a reader or
// writer class: each load or save picks a class name by format name, file extension or content,
// creates the class through the class registry, fills it, runs it once and frees it. LastIOResult
// tells the outcome.
//
// Whole-document reads replace the document or leave it cleared, never half-loaded; inserts either
// go in whole or leave the document as it was. Every temporary state of a load or save is held by a
// scope guard, so an exception never leaves it set.
class TWPRTFTextIo : public TWPRTFText {
 public:
  TWPRTFTextIo();
  ~TWPRTFTextIo() override;

  // ---- Line heights and page layout ----
  // Lays the whole text out (null) or, after `par` changed, the text from the page before it;
  // both give every line its y, page and page-gap room and answer the text height. 0 at once while
  // layout is suppressed or a load runs.
  virtual int LayoutText(TParagraph* par);
  // The whole text's layout after the paragraphs `first` to `last` changed (lines re-broken or
  // re-measured, paragraphs inserted or removed between them) since the last layout: it starts on
  // the page before the change and, past `last`, stops at the first paragraph that lands where it
  // was (same page, same offset on it), shifting the rest. The result equals LayoutText(nullptr);
  // without an earlier complete layout under the same page settings it is one.
  virtual int LayoutChanged(TParagraph* first, TParagraph* last);
  // Lays out a header or footer text's own chain: y from 0 on one endless page, its paragraphs'
  // page breaks dropped. The body's pages, page count and height stay as they are. Answers the
  // chain's height.
  int LayoutSpecialChain(TParagraph* first);
  // Counts the complete layouts and the partial ones; positions cached from a layout are right
  // while it is unchanged.
  std::uint64_t LayoutStamp() const { return LayoutStamp_; }
  // Whether the latest layout reached the text's end under the page settings now in force: while
  // it does, laying the whole text out again would place every line where it stands.
  bool LayoutCurrent();
  // Where the latest layouts started, under their stamps: a layout places every paragraph from its
  // start on and leaves the lines before it where they were. A stamp of 0 marks an unused entry.
  struct TLayoutStart {
    std::uint64_t Stamp = 0;
    TParagraph* From = nullptr;
  };
  static constexpr std::size_t kLayoutStartHistory = 8;
  const std::array<TLayoutStart, kLayoutStartHistory>& LayoutStarts() const { return LayoutStarts_; }
  // Final y of each page's first line, page gap included, from the last layout.
  const std::vector<int>& PageTops() const { return PageTops_; }
  // Height and base line of the line; true when the height changed.
  bool CalcLineHeight(TParagraph* par, TLine* line);
  // Applies the paragraph's line spacing; answers the height added (negative for exact spacing).
  int ApplyLineSpacing(const TParagraph* par, int& height, int& extra, int& base) const;
  // Tab widths and the spread of justified lines of a paragraph with attributes.
  void ComputeLineSpacing(TParagraph* par);
  int GetTextLeft(TParagraph* par, bool ignoreBorder);
  int GetTextRight(TParagraph* par, bool ignoreBorder);
  // The width the text fills from its left edge, device units: the width of the box the paint
  // layer lays the text out for; else, with word wrap at the window and not for a printer, from the
  // window's left offset to the wrap edge (one unit at least); else the page's.
  int TextWidth() const;
  // How far the page stands right of its own place in this view, device units: with word wrap at
  // the window the text starts at the window's left offset instead of the page's left margin, and
  // the page's floating objects go along with it; 0 in the page layouts and for a printer.
  int PageShiftX() const;
  int GetIndentLeft(const TParagraph* par, const TLine* line) const;
  int IndentLeft(const TParagraph* par, bool firstLine) const;
  int GetIndentRight(const TParagraph* par) const;
  // Left position and width of a table cell (or of the page's text for other paragraphs).
  void GetCellRange(TParagraph* par, int& left, int& width);
  // Where a cell's table starts from the left margin and how wide its rows are, device units: the
  // text width less the table definition's left offset and right remainder.
  void GetTableSpan(TParagraph* cell, int& left, int& width) const;
  int GetObjectIntrusion(TParagraph* par, const TLine* line);
  // Room the number text takes in front of a numbered paragraph's first line; the paint layer
  // measures it.
  virtual int GetNumberingWidth(TParagraph* par, TLine* line);
  // Where a line's text starts (text edge, indent, numbering) and the width it may fill up to the
  // right indent, less floating objects; a width below 1 counts as 16.
  int LineLeft(TParagraph* par, bool firstLine);
  int LineAvailable(TParagraph* par, bool firstLine);
  // The room a bordered paragraph keeps between its border and its text on one side, device
  // units; 0 without borders and in table cells, whose byte holds the row's cell gap instead.
  int BorderSpacing(const TParagraph* par, TBorderSide side) const;
  // The spread of a justified line: its blanks after the last tab, but not the ones it ends with,
  // share the room left of `available`. Line breaking and the position-only pass both use it, so
  // they stretch the same lines alike; other lines get no spread.
  void JustifyLine(const TParagraph* par, TLine* line, int available);
  // ---- Floating objects ----
  // Floating objects the text flows around keep a gap of this many twips from it.
  static constexpr int kFloatingObjectGap = 50;
  // Narrows the span [y, y + height) of a line by the floating objects beside it: `rightLimit` (an
  // x) comes down to the left edge of objects on the right, less the gap; `leftIntrusion` (a width
  // from the paragraph's text edge) grows past the right edge of objects on the left, plus the gap.
  // An object is on the left when its left edge lies left of the text's middle. Answers whether
  // any object met the span.
  bool ScanFloatingObjects(TParagraph* par, int y, int& rightLimit, int& leftIntrusion, int height);
  // How far floating objects push a line spanning [y, y + height) in from its left side (left and
  // justified paragraphs only) and from its right side. Table cells stay as they are.
  struct TFloatingRoom {
    int Left = 0;
    int Right = 0;
  };
  TFloatingRoom FloatingRoom(TParagraph* par, bool firstLine, int y, int height);
  // The width the line may fill beside the floating objects: LineAvailable less their room, at
  // least 1.
  int LineAvailableBeside(TParagraph* par, bool firstLine, int y, int height);
  int LineAvailableBeside(TParagraph* par, const TLine* line) {
    return LineAvailableBeside(par, line == par->FirstLine, line->Y, line->Height);
  }
  // A floating record's rectangle, device units from the page's left edge and the text's top:
  // false unless it floats in the current layer and its anchor paragraph exists.
  bool FloatingObjectRect(const TTextObj& record, TRect& rect, TParagraph* near = nullptr);
  // Whether the current layer holds floating objects the text flows around.
  bool HasFlowingObjects() const;
  int ParagraphTop(int number);
  // The x at which text after a tab at `x` continues. `rightKind` tells whether the stop was a
  // right, centred or decimal stop, whose text ends at (or centres on) the stop.
  int TabStop(TParagraph* par, TLine* line, int x, int charIndex, bool* rightKind = nullptr);
  // The same for a tab followed by `after` (with its attributes, or null), x measured from the
  // paragraph's text edge; line breaking asks before the line exists.
  int TabStopBefore(TParagraph* par, bool firstLine, bool earlierTab, int x, std::string_view after,
                    const TAttr* afterAttrs, bool* rightKind);
  // Next and previous tab position of a tab set, in twips.
  int NextTabPosition(int x, TTabSet tabs) const;
  int PriorTabPosition(int x, TTabSet tabs) const;
  // The default tab width in twips and in device units; never 0, whatever the file said.
  int DefaultTabTwips() const;
  int DefaultTabDevice() const;

  // Twips to device units and back, x and y.
  int TwipsToX(int twips) const { return WPMulDiv(twips, XResolution(), kTwipsPerInch); }
  int TwipsToY(int twips) const { return WPMulDiv(twips, YResolution(), kTwipsPerInch); }
  int YToTwips(int units) const { return WPMulDiv(units, kTwipsPerInch, YResolution()); }
  int XResolution() const { return Header.XPixelsPerInch > 0 ? Header.XPixelsPerInch : 96; }
  int YResolution() const { return Header.YPixelsPerInch > 0 ? Header.YPixelsPerInch : 96; }

  // ---- State the layout reads ----
  std::uint8_t PageLayoutBits = 0;
  TWPPrintHeaderFooter PrintHeaderFooter = wprOnAllPages;
  bool PageBreakingOff = false;
  bool KeepPageStarts = false;   // printing from a formatted copy keeps its lines and page starts
  bool KeepTables = false;       // a table that does not fit moves to the next page whole
  bool KeepCellHeights = false;  // a cell's last line is re-measured only while its height is 0
  bool LayoutSuppressed = false;
  bool Loading = false;
  bool IgnoreBorders = false;
  bool KeepAttributes = true;      // lines take their height from their characters' cached heights
  bool FractionalSpacing = false;  // fixed line heights in twips carry their fraction on
  bool RightTabUsed = false;       // a right, centred or decimal stop was used: its text re-measures
  std::int16_t EmptyTableLineHeight = -1;
  TWPViewOptions ViewOptions = 0;
  std::uint32_t PaintMode = 0;
  int XOffset = 0;  // horizontal scroll offset, device units
  bool Printing = false;
  int DefaultBorderWidth = 15;  // twips, for a border without a width
  TMeasurePageEvent OnMeasurePage;
  int TextHeight = 0;  // the last value LayoutText answered

  // ---- Hooks the paint and editing layers give meaning to ----
  virtual void SelectFont(const TAttr& attr) { (void)attr; }
  virtual void ShowObjectFrame(TWPObjectBase* object) { (void)object; }
  // Removes the text selection.
  virtual void SetSelectionPoint() {}

  // Undo and redo may bring marked cells back, drop or delete them: the marked count follows.
  void Undo() override;
  void Redo() override;

  // ---- Loading and saving ----
  // Also forgets the marked cells.
  bool Clear() override;
  // Read with the reader TextLoadFormat, the file extension or the content chooses; false unless
  // LastIOResult ends 0. A failing reader is reported in LastIOResult, never raised.
  bool LoadFromStream(TStream& stream) override;
  // Write with the writer TextSaveFormat, the file extension or the document's content chooses;
  // false unless LastIOResult ends 0. Writer exceptions pass on after the writer is freed.
  bool SaveToStream(TStream& stream) override;
  virtual bool SaveSelectionToStream(TStream& stream);
  // Writes the range with the writer the format name stands for; the writer's result.
  std::uint8_t WriteRangeWithFormat(const std::string& format, TStream& stream, TParagraph* fromPar,
                                    TLine* fromLine, int fromPos, TParagraph* toPar, TLine* toLine,
                                    int toPos);

  virtual std::uint8_t WriteWithWriter(TStream& stream, TWPCustomTextWriter* writer);
  // 0 and nothing written without a selection.
  virtual std::uint8_t WriteSelection(TStream& stream, TWPCustomTextWriter* writer);
  // A missing start is the start of the text, a missing end the end of its last line.
  std::uint8_t WriteRange(TStream& stream, TWPCustomTextWriter* writer, TParagraph* fromPar, TLine* fromLine,
                          int fromPos, TParagraph* toPar, TLine* toLine, int toPos);
  // Reads the whole document (when it is empty) or inserts at the cursor. Sets LastIOResult 6; the
  // caller sets the reader's result.
  virtual void ReadWithReader(TStream* stream, TWPCustomTextReader* reader);

  virtual void SaveToFile(const std::string& fileName);
  virtual void LoadFromFile(const std::string& fileName);
  // Reads `content`, the bytes the file `fileName` holds, as LoadFromFile reads the file itself: the
  // name's extension chooses the reader and its folder is where linked files are looked up.
  void LoadFileContent(TStream& content, const std::string& fileName);

  // ---- Whole documents, header and footer texts ----
  // A copy of another document: its paragraphs, the header settings (unless loIgnorePageSize), the
  // names of insert points and the header and footer texts (unless loIgnoreHeaderFooter); the cursor
  // ends after the copied text. Any other source raises the class library's conversion error.
  void Assign(const TPersistent& source) override;
  // Makes `target` a document holding this document's header or footer text (range, kind) with this
  // document's header settings; a missing text leaves it empty.
  void CopyHeaderFooterTo(std::uint8_t range, std::uint8_t kind, TWPRTFTextIo& target);
  // The text (range, kind) takes the paragraphs of `source`, or is removed for null.
  void ReplaceHeaderFooter(std::uint8_t range, std::uint8_t kind, TWPRTFTextIo* source);
  // The text (range, kind) written in TextSaveFormat, and read in TextLoadFormat. A failed read leaves
  // the text as it was; LastIOResult tells both outcomes.
  void SaveHeaderFooterToStream(std::uint8_t range, std::uint8_t kind, TStream& stream);
  void LoadHeaderFooterFromStream(std::uint8_t range, std::uint8_t kind, TStream& stream);

  // The document as the binary property "Data": RTF followed by four zero bytes.
  virtual void ReadData(TStream& stream);
  virtual void WriteData(TStream& stream);
  // Whether a form file stores "Data" at all.
  bool HasDataProperty() const { return !IsEmpty(); }
  // The document's properties in a form file: "Data" (prefixed with `prefix`, as a component that
  // owns the document stores it), stored only for a document with text.
  void DefineProperties(TPropertyTable& table, const std::string& prefix = {});

  // ---- Positions, pages and text access ----
  int GetCursorPos() const;
  // The characters before a place, each paragraph end counting as one.
  int AbsolutePosition(const TTextPosition& p) const;
  // Absolute position, lines before, paragraph index and position in the paragraph of a place.
  void GetPositionInfo(int& absolute, int& lineCount, int& parIndex, int& posInPar, const TParagraph* par,
                       const TLine* line, int posInLine) const;
  virtual void GetCursorInfo(int& absolute, int& lineCount, int& parIndex, int& posInPar);
  virtual void SetCursorTo(int absolute, int lineNumber, int parIndex, int posInPar);
  // Where page n (from 0) begins; `line` is null past the last page. The lines stepped over.
  int FindPageStart(int page, TParagraph*& par, int& absolute, TLine*& line) const;
  int GetCursorPage() const;
  bool HasSelection() const;
  // The selection's characters (CR at paragraph ends) and attributes; with a character buffer at
  // most `maximum` characters and a closing NUL. Either buffer may be null.
  int GetSelectedText(char* chars, TAttr* attrs, int maximum);
  TColor ShadedColor(int colorIndex, int percent) const;
  // The height the laid-out text takes: the bottom of its last line and one screen pixel (in
  // layout units) below it; 0 without paragraphs.
  int GetTextHeight() const;
  void SelectObject(TTextObj* record) override;
  std::string GetNumberText(TParagraph* par) override;
  void UpdateNumbering();
  // Applies the masked parts of `source` to `attr`; with a character its cached metrics follow.
  void ChangeCharAttr(TLine* lineState, TAttr& attr, std::uint32_t mask, const TAttr& source,
                      const char* character);

  // ---- Table cells ----
  // Marks the block of cells between two cells of one table (each row's cells within the two cells'
  // horizontal range); false, marking nothing, when either is no cell or they lie in different tables.
  bool MarkCellRange(TParagraph* a, TParagraph* b);
  void UnmarkCells();
  // With marked cells: unmarks them and deletes the selection (the editor selects the rows); false
  // when nothing was marked.
  bool DeleteMarked();
  // On the marked cells, or on the cursor's cell when none is marked.
  void SplitCells();
  void CombineCells();
  // Empties each cell and merges it away, which deletes a column of marked cells.
  void DeleteCells();
  // Empties the marked cells and unmarks them.
  void ClearMarkedCells();
  // Each argument 0 keeps, 1 sets, 2 clears that side; `inner` the lines between marked cells.
  void SetCellBorders(int left, int top, int right, int bottom, int inner);
  // A new row after the cell's row with the same cells.
  void InsertRow(TParagraph* cell);
  bool MoveToCellAboveBelow(bool up);
  TParagraph* FirstCellOfPriorRow(TParagraph* cell) const;
  TParagraph* FirstCellOfNextRow(TParagraph* cell) const;
  // Cell n (from 0) of the cell's row; null when the row is shorter.
  TParagraph* CellOfRow(TParagraph* cell, int n) const;
  // Cells before it in its row; -1 outside tables.
  int CellIndex(const TParagraph* par) const;

  // ---- Copying between documents ----
  // The font, tab and colour maps from `source` (identity for null) that the copies below use.
  void PrepareMaps(const TWPRTFTextIo* source);
  // The character at the cursor with its attribute; the cursor advances. At a paragraph end the
  // character is 13, or 12 before a page break, and `record` takes the next paragraph's properties.
  // 0 at the end of the text. A paragraph that is its own successor is cut off and raises.
  virtual int ReadCursorChar(TAttr& attr, char& c, TParagraphRecord& record);
  // Appends at the end of the text; 13 and 12 start a paragraph with the record's properties (12 with
  // a page break). Fonts and tabs go through the maps.
  virtual void AppendChar(const TAttr& attr, char c, const TParagraph& record);
  // Copies paragraphs of CopySource (or of a document without maps for null) to the end of this
  // document: from `source` on, or only `startLine` of it, or the row whose first cell starts there.
  // A copy of this document's own text appends what was there when the copy began.
  void AppendParagraphs(TParagraph* source, TLine* startLine);
  // Appends the source's cursor paragraph from its cursor line and moves the source's cursor to the
  // next line; false when there is none.
  bool TakeParagraph(TWPRTFTextIo& source);
  bool Copying = false;              // a whole copy: hidden insert points and automatic text come along
  bool ForceNewParagraph = false;    // a copy starts a paragraph even after an empty last paragraph
  int CopyYLimit = 0;                // a copy of whole paragraphs stops past this y (0: no limit)
  std::int64_t ForcedParId = -1;     // copied paragraphs take this id when it is 0 or above
  bool ForceProtected = false;       // copied paragraphs are protected, else unprotected
  bool KeepAnchoredObjects = false;  // objects anchored to copied paragraphs stay behind

  // ---- Format choice ----
  std::string FileExtension;  // upper case with its dot, only during a file load or save
  std::uint8_t LastIOResult = 0;

  // ---- Options handed to readers and writers ----
  std::string HTMLFilePath;
  std::string LoadedFilePath;
  TStoreHTMLComment HTMLStoreComment = shcFootnote;
  TWPHTMLCreateImages HTMLCreateImages = wpciDontCreateImages;
  // Asked for the file of a picture without one while HTMLCreateImages is wpciCreateImageEvent.
  THTMLCreateImageEvent OnHTMLCreateImageEvent;
  TWPWriteBitmapMode WriteBitmapMode = wbmBMPFile;
  TWPObjectWriteRTFModeGlobal WriteObjectMode = wobDependingOnObject;
  bool SavingToFile = false;
  bool SelectedObjectOnly = false;
  bool ClipboardCopy = false;
  bool CopyInsideCell = false;
  bool LayoutNoNullChar = false;  // the layout layer's own reason to leave out the closing NUL
  bool NoBorders = false;         // the editor's switch handed to readers

  // ---- Paste state, set by the editor while it pastes ----
  bool Pasting = false;
  TWPUndoKind PasteUndoKind = 0;  // 0: no undo
  std::uint8_t ClipboardOptions = 0;
  TWPBeforePasteEvent OnBeforePaste;
  // The editor's undo hook, fired after a whole read.
  std::function<void(TObject* Sender)> SaveForUNDO;

  // ---- Document switches ----
  TWPRTFTextIo* CopySource = nullptr;  // the document paragraphs are copied from
  bool KeepCursor = false;             // one-shot: a whole read leaves the cursor at the start
  bool HideInsertPoints = false;
  bool HideAutomaticText = false;
  bool UseColorMarks = false;        // only colours the text uses stay marked as used
  bool ReadAlwaysInserts = false;    // even an empty document takes a read as an insert
  bool KeepSelectionOnRead = false;  // an insert does not delete the selection first
  bool LoadingFromForm = false;
  bool TakeTypingTag = false;  // ChangeCharAttr takes the typing attribute's tag
  bool ShowHiddenText = false;
  bool OutlineMode = false;  // numbered paragraphs with a level show their outline number

  // ---- Text fields ----
  TWPGetFieldTextEvent OnTextFieldGetText;
  TWPGetFieldBoundsEvent OnTextFieldGetBounds;
  int PageNumberOffset = 0;
  int PrintPageNumber = 0;  // the page being printed, from 1
  int PrintPageCount = 0;   // the page count taken when printing began

  // ---- Objects and numbering ----
  TTextObj* SelectedObjectRecord = nullptr;
  TWPObjectBase* SelectedObjectComponent = nullptr;
  int SelectedObjectId = 0;
  TWPTextObjectSelectEvent OnTextObjectSelect;
  TWPNumberingHook NumberingHook;
  const TNumberLevel* LastNumberLevel = nullptr;  // the record GetNumberText used last
  TWPNumberingField& NumberingField() { return *NumberingField_; }

  // Reads do nothing until the engine's input and output unit has started.
  static bool& Ready();

 protected:
  // The font-cache values of the paragraph's end attribute, for an empty line; the paint layer
  // selects the font. False when the document has no metrics for it.
  virtual bool EndAttrMetrics(const TParagraph* par, int& height, int& base);
  // The usable height of a page and the room its header and footer take.
  struct TPageFrame {
    int Usable = 1;
    int HeaderRoom = 0;
    int FooterRoom = 0;
    int TopMargin = 0;
    int BottomMargin = 0;
  };
  TPageFrame PageFrame(int page);
  int BoxTextWidth_ = 0;  // above 0 while the text is laid out for a box of its own width
  int WrapRight_ = 0;     // above 0 while word wrap ends the lines at this x of the window
  int WrapLeft_ = 0;      // where such wrapped lines start: the window's left offset

 private:
  struct TLayoutRun;
  // Page settings a layout depends on besides the lines: a change forces a complete layout.
  struct TLayoutKey {
    std::uint8_t Bits = 0;
    TWPPrintHeaderFooter HeaderFooter = wprOnAllPages;
    bool BreakingOff = false;
    bool KeepStarts = false;
    bool Tables = false;
    std::uint8_t Layer = 0;
    int XRes = 0;
    int YRes = 0;
    int Gap = 0;
    int Frames[3][5] = {};  // first, even and odd page frames
    friend bool operator==(const TLayoutKey&, const TLayoutKey&) = default;
  };
  TLayoutKey CurrentLayoutKey();
  int LayoutPass(TParagraph* first, TParagraph* last);
  int RunLayout(TLayoutRun& run, TParagraph* from, TLine* fromLine);
  bool ResumeRun(TLayoutRun& run, TParagraph* first, TParagraph*& from, TLine*& fromLine);
  void OpenPage(TLayoutRun& run, TLine* line);
  void BeginPage(TLayoutRun& run, TLine* line);
  void ClosePage(TLayoutRun& run);
  void LayoutParagraph(TLayoutRun& run, TParagraph* par, TLine* from);
  TParagraph* LayoutRow(TLayoutRun& run, TParagraph* first);
  TParagraph* LayoutRowEnd(TParagraph* first);
  int RowHeight(TParagraph* first, TParagraph* last);
  void PlaceRow(TLayoutRun& run, TParagraph* first, TParagraph* last, int rowHeight);
  void LinesBefore(const TParagraph* par, std::vector<TLine*>& lines) const;
  void ShiftRest(TLayoutRun& run, TParagraph* after, int delta);
  void RepairCellFlags(TParagraph* par);
  int LineSpacingExtra(const TParagraph* par, const TLine* line) const;
  int SpecialTextRoom(int page, std::uint8_t kind);
  int BorderWidth(const TParagraph* par, TBorderSide side) const;
  void HandOver(TWPCustomTextWriter& writer);
  std::uint8_t RunWriter(TStream& stream, TWPCustomTextWriter& writer);
  void ReadWhole(TStream& stream, TWPCustomTextReader& reader);
  void ReadInsert(TStream& stream, TWPCustomTextReader& reader);
  void AfterRead(bool whole, const TAttr& typingAttr);
  void CopySpecialTexts(const TWPRTFTextIo& from);
  void EndCellOperation();
  std::uint8_t MapFont(std::uint8_t font) const;
  TTabSet MapTabs(TTabSet tabs) const;
  // A colour byte through the colour map: one index in the 256-colour mode, two nibbles otherwise.
  std::uint8_t MapColorByte(std::uint8_t colours) const;
  void MapColors(TAttr& attr) const;
  void StartAppendedParagraph(const TParagraph& record, bool pageBreak);
  TParagraph* CopyTarget(bool continueLine);
  // The paragraphs a copy of whole paragraphs takes from `source` on: its row, or up to the end or
  // the y limit.
  std::vector<TParagraph*> CopiedRange(TParagraph* source, bool rowCopy) const;
  void CopyLines(TParagraph* target, const TLine* from, const TLine* end);
  bool TakeCopiedChar(char c, TAttr& attr);
  void CopyObjectOf(char c, TAttr& attr);
  TTextObj* CopyObjectRecord(const TTextObj& record);
  void CopyParagraphValues(TParagraph* target, const TParagraph& source, int& rowLeft);
  void CopyAnchoredObjects(TParagraph& source, TParagraph* target);
  void RecountMarkedCells();
  void SetParagraphBorders(int left, int top, int right, int bottom);
  void SetMarkedCellBorders(int left, int top, int right, int bottom, int inner);
  void SetRowBorders(TParagraph* first, bool firstRow, bool lastRow, int left, int top, int right, int bottom,
                     int inner);

  std::unique_ptr<TWPNumberingField> NumberingField_;
  std::vector<int> PageTops_;
  bool LayoutComplete_ = false;
  TLayoutKey LayoutKey_;
  std::uint64_t LayoutStamp_ = 0;
  std::array<TLayoutStart, kLayoutStartHistory> LayoutStarts_{};
  int LaidHeight_ = 0;  // TextHeight as the last layout left it; drivers store estimates there
  static constexpr std::int8_t kNoTab = -1;
  std::array<std::uint8_t, kFontSlots> FontMap_{};
  std::array<std::int8_t, kTabPoolSize> TabMap_{};
  std::array<std::uint8_t, kColorEntries> ColorMap_{};
};

// Counts font and size use for the writer's base attribute and, with the document's colour marks,
// marks the colours the text uses (header and footer texts included).
void CountFontAndColourUse(TWPRTFTextIo& doc, TWPCustomTextWriter* writer);

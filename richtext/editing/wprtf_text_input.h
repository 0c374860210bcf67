#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "richtext/editing/paragraph_changes.h"
#include "richtext/editing/wp_font.h"
#include "richtext/layout/wprtf_text_paint.h"

class TWPObjectEnv;

// What an editor control offers a neighbouring edit box it is chained to: taking the cursor when
// the user moves out of the other box (up = the cursor comes from the box below), with the
// character that moved it (0 for a cursor key).
class TWPEditBoxNeighbour {
 public:
  virtual ~TWPEditBoxNeighbour() = default;
  virtual void EnterFromNeighbour(bool up, int position, TObject* from, char ch) = 0;
};

// The editing layer of a document, the top of the chain model < input and output < paint < input.
// An editor control owns exactly one and drives it: typed characters and pasted strings go through
// InputText, cursor keys through the cursor operations, mouse clicks through SetCursorToPoint,
// formatting commands through the attribute and paragraph commands.
//
// Every change is announced to the control twice over: hooks called at once (caret, scroll ranges,
// CursorChangedHook) and change bits collected for the one posted refresh message (PostChange).
// Every switch the layer sets around an operation ("typing", "deleting the selection", "moving the
// cursor") is held by a scope guard, so an exception never leaves it set.
class TWPRTFTextInput : public TWPRTFTextPaint {
 public:
  // What ProcessChars asks the caller to repaint.
  enum TRepaintScope : std::uint8_t {
    rsNothing = 0,
    rsChangedLines = 1,  // the lines of the cursor paragraph marked changed
    rsParagraph = 2,     // every line of the cursor paragraph
    rsWindow = 3,
  };
  // Character codes the character processor gives a meaning of their own (and kObjectChar).
  static constexpr char kBackspace = 8;
  static constexpr char kLineBreak = 10;
  static constexpr char kFormFeed = 12;
  static constexpr char kEnter = 13;
  static constexpr char kDelete = 127;

  // Undo kinds the edits record, and the kinds they report to the control.
  static constexpr std::uint8_t kUndoParagraph = 1;  // text and properties come back
  static constexpr std::uint8_t kUndoText = 2;
  static constexpr std::uint8_t kUndoIndents = 3;
  static constexpr std::uint8_t kUndoSpacing = 4;
  static constexpr std::uint8_t kUndoAlign = 5;
  static constexpr std::uint8_t kUndoBorders = 6;
  static constexpr std::uint8_t kUndoInserted = 8;
  static constexpr std::uint8_t kUndoDeletedParagraph = 9;
  static constexpr TWPUndoKind kReportTyping = 2;
  static constexpr TWPUndoKind kReportDeleting = 3;
  static constexpr TWPUndoKind kReportSelectionDeletion = 10;

  TWPRTFTextInput();
  ~TWPRTFTextInput() override;

  // ---- Lifecycle ----
  // The inherited clear, then no selection, view and cursor at the start, the typing attribute
  // from the default font.
  bool Clear() override;
  // The inherited read, then the control hears of the change.
  void ReadWithReader(TStream* stream, TWPCustomTextReader* reader) override;

  // ---- Fonts ----
  // The font Clear takes the typing attribute from.
  TWPFont& DefaultFont() { return *DefaultFont_; }
  // The font linked to this layer: its writers change the typing attribute.
  TWPFont& AttrFont() { return *AttrFont_; }
  // The typing attribute built from a font: its name's font number (added when missing), size,
  // style bits, colour and (with UseBKColor) background, colours found or added in the table.
  void SetAttrFromFont(TWPFont& font);

  // ---- Typing ----
  // Runs the text through the character processor up to its first 0 character; a text of one
  // character repaints what it changed and scrolls the cursor into view at once.
  void InputText(std::string_view text);
  void InputString(std::string_view text, bool repaint);
  // Turns the characters into document changes; answers what must be repainted.
  TRepaintScope ProcessChars(std::string_view text);
  // Calls CursorChangedHook, except for an empty document, an invisible layer or a device pass.
  void NotifyChange();
  // Deletes n characters at the cursor; the answer of the first deletion.
  bool DeleteChars(int n);

  // A paragraph with a numbering style or level.
  static bool IsNumbered(const TParagraph& par) { return par.NumberStyle != 0 || par.NumberLevel != 0; }
  // The sum of the paragraph's line heights: when an edit changes it, the text below moves.
  static int ParagraphHeight(const TParagraph& par);

  // ---- Text positions ----
  // One character forward or back across lines and paragraphs; false at the end or start of the
  // document (the position then stays).
  bool NextTextPosition(TParagraph*& par, TLine*& line, int& position) const;
  bool PriorTextPosition(TParagraph*& par, TLine*& line, int& position) const;

  // ---- Cursor ----
  // The column vertical moves keep (layout units); kLineEndX stands for the line end.
  static constexpr int kLineEndX = 9999;
  int CursorX = 0;

  // ---- Character attributes ----
  // Bits of an attribute change's mode: which parts of the given record apply.
  enum TAttrChange : std::uint32_t {
    acFont = 0x1,
    acSize = 0x2,
    acGrowSize = 0x4,    // size grows by the record's, up to 255 (without acSize)
    acShrinkSize = 0x8,  // size shrinks by the record's, down to 1 (without acSize and acGrowSize)
    acColor = 0x10,
    acBackground = 0x20,
    acAddStyles = 0x40,
    // The record's style bits replace the character styles (bold, italic, hyperlink, super- and
    // subscript, underline, strike-out, hidden, RTF code, bookmark), the same without hidden and RTF
    // code, or only bold, italic, underline and strike-out.
    acReplaceStyles = 0x80,
    acReplaceTextStyles = 0x100,
    acReplaceFontStyles = 0x200,
    acRemoveStyles = 0x400,
  };
  using TWPRTFTextPaint::SetCharAttr;
  using TWPRTFTextPaint::SetCurrentAttr;
  // Applies the parts of `attr` that `mode` selects to the marked table cells, else to the
  // selection, and always to the typing attribute. Paragraphs flagged parNoCharAttrChange keep
  // theirs. Each changed paragraph records undo first.
  void SetCurrentAttr(const TAttr& attr, std::uint32_t mode);
  // on = 1 adds the style bits, anything else removes them; no bits at all clear the character
  // styles (as acReplaceStyles). Nothing while the layer is read-only.
  void ChangeStyle(WrtStyle styles, int on);
  // Merges into the character `index` of `line`; a line without attributes (or none) merges into
  // the typing attribute; an index outside the line's buffer does nothing.
  void SetCharAttr(TLine* line, int index, std::uint32_t mode, const TAttr& attr);
  // The colour of entry `index` of the colour table; 0 outside 0 to 255.
  TColor GetTableColor(int index) const;

  // ---- Paragraph, table and page commands ----
  // Each changes the marked table cells, else the paragraphs of the selection, else the cursor
  // paragraph (ParagraphTargets), records undo for each paragraph it changes and does nothing while
  // the layer is read-only. kKeepValue (-1000) keeps a value.
  // With visibleOnly a selection changes only the paragraphs whose first line is in the window.
  void SetIndents(bool visibleOnly, int first, int left, int right);
  void SetAlignment(TParAlign alignment);
  // Adds the tab set's entries to each paragraph's, or removes them.
  void ChangeTabs(TTabSet tabs, bool remove);
  // A selection or the cursor changes whole table rows.
  void SetParagraphProps(bool relative, int before, int lineSpacing, int after, bool multiple);
  // Also closes the bordered group before the first and after the last changed paragraph where the
  // neighbour's borders differ.
  // Width and spacing go to the sides of `sides` (BorderSideBit); the others keep theirs.
  void SetParBorders(std::uint16_t flags, int width, const std::array<int, 4>& colors, int spacing,
                     std::uint8_t sides = kEveryBorderSide);
  // The values of `record` (a paragraph's layout) and the border record that the change mask
  // selects (TParAttrChange bits), in a fixed order; outline numbers are renumbered afterwards when
  // numbering or indents of numbered paragraphs changed (not for marked cells). The caller rewraps
  // and repaints. False only for a read-only layer.
  bool SetParAttr(const TParagraph& record, const TBorderRecord& borders, std::uint32_t mask);
  // Cell name (mask 1), command text (mask 2) and format number (mask 4) of every target cell.
  void SetCellProps(const std::string& name, const std::string& command, int format, int mask);
  // The left and right offsets of the rows of the target cells.
  void SetRowIndents(bool noRemeasure, int left, int right);
  // Page margins and size in twips; the caller lays the text out again.
  void SetPageLayout(int left, int right, int top, int bottom, int width, int height);

  // ---- Objects ----
  // The object environment frames the object, or hides the frame for null.
  void ShowObjectFrame(TWPObjectBase* object) override;
  // The object frame follows the text when the view moves (pixels); nothing without a shown frame.
  virtual void MoveObjectFrame(int dx, int dy);
  // A record for the object at the given size (twips) placed in the text at the cursor; `id` takes
  // its id. The document takes the object over: when no record can be had (the answer is then
  // null) an object no other record holds is freed. Null for no object; raises for an object that
  // is no TWPObjectBase.
  TTextObj* AddTextObject(int& id, TObject* object, int heightTW, int widthTW);
  // Types the record's placeholder at the cursor, its size fitted to the printable area.
  void InsertObject(TTextObj* record);
  // Deletes the record of the id, its object when no other record uses it, and every placeholder
  // of the id in the text, as one undo step.
  void DeleteObjectEverywhere(int id);
  // Takes every placeholder of the id out of the text (the record stays); true when any was there.
  bool RemoveObjectPlaceholders(int id);
  // Moves an in-line object to `position` characters into `par` (counted with its placeholders
  // there, as the frame finds the place), as one undo step in either undo mode.
  void MoveObjectInText(TTextObj* record, TParagraph* par, int position);

  // ---- Edit fields ----
  // Where the cursor stands among the fields: 0 outside, 1 at a field's start, 2 at its end, 3 in an
  // empty field, 4 inside; keeps the field's tag.
  int EditFieldState();
  // Whether the character may be typed; inside a tagged field the typing attribute takes the tag.
  bool CanTypeChar(char ch);
  // Before a cursor move: where to come back to, and which way to look for a field.
  void SaveFieldCheckPosition(bool forwards, bool search);
  // After a move: true when the cursor may stay (or was moved into the next field that way).
  bool CheckFieldAfterMove();
  // The next field's first position, or the previous field's closing marker; 1 found, -1 none.
  int FindNextEditField(TParagraph*& par, TLine*& line, int& position);
  int FindPriorEditField(TParagraph*& par, TLine*& line, int& position);
  bool SelectionInOneField();
  std::uint16_t EditFieldTag = 0;

  // ---- Deleting the selection ----
  // Deletes the selected range (or has the control empty the marked cells); false when there is no
  // selection, a deletion already runs, or protected text refused it (the cursor then stands on the
  // first protected character).
  bool DeleteSelection() override;
  // Whether DeleteSelection would delete something now: cells are marked, or a selection is there
  // that protection and the edit-field rule let go. Changes nothing, the cursor included.
  bool CanDeleteSelection();
  // Takes the characters flagged `afsDelete` out of every line of the paragraph, whatever protects
  // them, and marks it for reformat.
  void RemoveDeletedChars(TParagraph* par);

  // ---- Cursor movement and selection ----
  virtual void CursorUp(int count, bool extend, bool cellMoves, bool scroll);
  virtual void CursorDown(int count, bool extend, bool cellMoves, bool scroll);
  virtual void CursorLeft(int count, bool extend, bool scroll);
  virtual void CursorRight(int count, bool extend, bool scroll);
  virtual void WordLeft(int count, bool extend, bool scroll);
  virtual void WordRight(int count, bool extend, bool scroll);
  // Codes 0-15: line start and end, page up and down, document start and end, the six moves
  // above, the first and last line fully in the window, the later and the earlier selection end.
  void MoveCursor(int code, bool extend);
  // The cursor at the character under a window point (pixels); false when the point may not take it.
  virtual bool SetCursorToPoint(int x, int y, bool scroll, bool extend);
  void SetCursorTo(int absolute, int lineNumber, int parIndex, int posInPar) override;
  // Without extend: drops the selection and, with a paragraph, sets the anchor there. With extend:
  // moves the selection's end (or marks the table cells between anchor and end).
  void SetSelectionPoint(TParagraph* par, TLine* line, bool repaint, bool extend, int position);
  void SetSelectionPoint() override { SetSelectionPoint(nullptr, nullptr, true, false, 0); }
  void BeginSelecting(bool extend);
  // Absolute start and length of the selection; false without one.
  bool GetSelection(int& start, int& length);
  void SetSelStart(int start);
  void SetSelLength(int length);
  void SelectRange(int start, int length);
  void SkipInvisibleChars();
  // Codes of MoveCursor.
  enum TMoveCode : int {
    mcLineStart = 0,
    mcLineEnd = 1,
    mcPageUp = 2,
    mcPageDown = 3,
    mcDocumentStart = 4,
    mcDocumentEnd = 5,
    mcLeft = 6,
    mcRight = 7,
    mcUp = 8,
    mcDown = 9,
    mcWordLeft = 10,
    mcWordRight = 11,
    mcWindowTop = 12,
    mcWindowBottom = 13,
    mcSelectionEnd = 14,
    mcSelectionStart = 15,
  };

  // ---- Window, zoom and scrolling ----
  // The window's size as the control gives it, in pixels or in layout units (the same in rmNormal).
  void SetHeight(int pixels);
  void SetHeightTW(int height);
  void SetWidth(int pixels);
  void SetWidthTW(int width);
  int HeightPixels() const { return HeightPx_; }
  int WidthPixels() const { return WidthPx_; }
  int HeightTW() const { return HeightTW_; }
  int WidthTW() const { return WidthTW_; }
  // Percentages; 0 or less, or the current value, change nothing.
  void SetResizing(int percent);
  void SetZooming(int percent);
  void SetScreenResMode(TWPScreenResMode mode);
  void SetPaintMode(std::uint32_t mode);
  void SetWordWrap(bool on);
  int GetXPixelsPerInch() const { return Header.XPixelsPerInch; }
  int GetYPixelsPerInch() const { return Header.YPixelsPerInch; }
  // Windows scroll-bar codes: 0 line up (left), 1 line down (right), 2 and 3 pages, 4 and 5 the
  // thumb at `position` (layout units), 6 top (left edge), 7 bottom (right edge).
  void VertScroll(int code, int position);
  void HorzScroll(int code, int position);
  // Move the view by n pixels; the contents move with ScrollDC and only the uncovered band is
  // painted, unless the step is a whole window or the window cannot be moved as it stands.
  void ScrollDown(int pixels);
  void ScrollUp(int pixels);
  void ScrollRight(int pixels);
  void ScrollLeft(int pixels);
  // Brings the cursor line into view with one more line below it, then places the caret.
  void ScrollToCursor() override;
  // Shows the caret where the cursor is, or hides it when the cursor is out of view.
  void ShowCursor();
  // The text-area clip rectangle (window pixels) whose layout copy UpdateClipRect keeps.
  void SetClipRect(const TRect& rect) {
    ClipRect_ = rect;
    UpdateClipRect();
  }
  void UpdateClipRect();
  // The text area's distance from the window's left and right edges (layout units): in the page
  // layouts the page's margins at the current zoom, otherwise only where the page itself starts.
  // With word wrap outside the page layouts the lines end at the window's right edge less the
  // right offset, and a changed edge wraps the text again.
  void CalcPageOffset() override;
  int LeftPageOffset = 0;
  int RightPageOffset = 0;
  static constexpr int kLineScroll = 16;         // pixels of one line step
  static constexpr int kScrollToEnd = 0xFFFFFF;  // a step no text is longer than
  bool CenterCursor = false;                     // one-shot: the next ScrollToCursor centres
  bool NoVertScrolling = false;
  bool NoHorzScrolling = false;
  bool CaretSuppressed = false;

  // ---- Hooks of the editor control ----
  // Asked before a moved object is applied.
  std::function<bool()> CanChangeHook;
  std::function<void(TTextObj* record, TParagraph* par, int position)> ObjectMovedInTextHook;
  std::function<void(TTextObj* record, int x, int y)> FloatingObjectMovedHook;
  // The control's refresh after every cursor or text change.
  std::function<void()> CursorChangedHook;
  // The control empties the marked table cells.
  std::function<void()> DeleteMarkedCellsHook;

  // ---- Events read from the control ----
  std::function<void(TObject* Sender)> OnNewParCreatedEvent;
  std::function<void(TObject* Sender, int y)> OnYPosChanged;
  std::function<void(TObject* Sender, int x)> OnXPosChanged;

  // ---- Switches ----
  bool ReadOnly = false;               // edits are ignored
  bool DevicePass = false;             // measuring for or painting to a device: no repaint, no notices
  bool ProgrammaticInsertion = false;  // the control inserts text itself
  bool ObjectInsertion = false;        // an object is being inserted
  bool JustTyped = false;              // the control's refresh leaves the typing attribute alone
  bool FullRepaint = false;            // the character processor touched numbering or the whole window
  bool RowChanged = false;             // row indents changed; the control reads and clears it
  bool NoBlockMarking = false;         // the selection is not extended
  TWPObjectEnv* ObjectEnv = nullptr;   // made by the control

 protected:
  // Whether the typing flag or the selection-deletion flag is set (input is ignored then).
  bool Typing() const { return Typing_; }
  bool DeletingSelection() const { return DeletingSelection_; }

 private:
  std::unique_ptr<TWPFont> DefaultFont_;
  std::unique_ptr<TWPFont> AttrFont_;
  // One paragraph of SetParAttr; answers whether outline numbers must be renumbered.
  bool ApplyParAttr(TParagraph& par, const TParagraph& record, const TBorderRecord& borders,
                    std::uint32_t mask);
  void ChangeOutlineLevel(TParagraph& par, bool deeper);
  TParagraph* LastSaveForUndoPar_ = nullptr;  // ChangeStyle fired SaveForUNDO for it last
  bool Typing_ = false;
  bool DeletingSelection_ = false;

  // The character processor.
  struct TCharRun {
    TRepaintScope Scope = rsNothing;
    bool Changed = false;
    bool FormFeed = false;
    bool Stop = false;  // the rest of the string is dropped
    // The paragraph typed into whose lines are not broken again yet, and its height before.
    TParagraph* Unwrapped = nullptr;
    int HeightBefore = 0;
    bool LineBreakTyped = false;
  };
  void FireSaveForUndo(bool always);
  void ForgetChecksAroundCursor();
  void NormalizeCursor();
  void Rewrap(TParagraph* par);
  void ProcessEach(std::string_view text);
  void TypeChar(char ch, bool more);
  // Breaks the lines of the paragraph the run typed into, once the run or its typing ends.
  void WrapTyped();
  void Backspace();
  void JoinWithPrevious();
  void CutPreviousLine();
  void DeleteKey();
  void DeleteAtCursor();
  void DeleteCharacter();
  void DeleteEmptyLine();
  void AfterDeletion();
  void FormFeed();
  void Enter(bool pageBreak);
  void InsertParagraphBeforeFirst(TParagraph* first);
  // Splits the paragraph at the cursor, which goes to the new paragraph; null when it cannot.
  TParagraph* SplitAtCursor(TParagraph* par, bool pageBreak);
  void RepaintCursorParagraph(bool everyLine);
  TCharRun Run_;
  bool Input_ = false;
  TParagraph* LastUndoEventPar_ = nullptr;

  // Deleting the selection.
  void HideObjectControls();
  bool DeleteSelectedRange();
  // The selection's earlier and later end, each inside its line; false without both ends.
  bool OrderedSelection(TTextPosition& a, TTextPosition& b) const;
  void AfterSelectionDeletion();
  bool SelectionIsProtected(const TTextPosition& a, const TTextPosition& b);
  bool KeepsTableStructure(const TTextPosition& a, const TTextPosition& b) const;
  // From the start of a row (or of a paragraph before the table) to the end of a paragraph, so
  // that whole rows go with their structure.
  bool CoversWholeRows(const TTextPosition& a, const TTextPosition& b) const;
  void DeleteFloatingObjectsOfRange(const TTextPosition& a, const TTextPosition& b, bool fromParagraphStart);
  void DeleteAcrossParagraphs(TTextPosition a, TTextPosition b);

  // Edit fields.
  bool EditFieldsOnly() const;
  TTextPosition FieldStartBefore(TTextPosition p) const;
  // Whether both positions lie inside one field.
  bool InOneField(const TTextPosition& anchor, const TTextPosition& other);
  TTextPosition FieldFallback_;
  bool FieldForwards_ = false;
  bool FieldSearch_ = false;

  // Cursor moves.
  bool BeginMove(bool forwards);
  bool EndMove(bool extend, bool scroll, bool postParagraph, bool checkField);
  // The control hears of the moved cursor; the view follows it (or only the caret).
  void AnnounceMove(bool scroll, bool postParagraph);
  // Offers the cursor to a chained box; true when the box took it.
  bool HandOverToNeighbour(bool up, char ch);
  bool ZeroWidthAt(const TTextPosition& p) const;
  void MoveByCode(int code);
  void PageMove(bool down);
  void WindowEdgeMove(bool top);
  void ColumnToPosition();
  TTextPosition PositionAt(int absolute);
  void RepaintSelectionLines(const TTextPosition& a, const TTextPosition& b);
  bool Selecting_ = false;
  bool CursorMoving_ = false;
  int PendingSelStart_ = 0;
  int PendingSelLength_ = 0;
  bool PendingSelStartKnown_ = false;
  bool PendingSelLengthKnown_ = false;

  // Window geometry and scrolling.
  TRect TextArea() const;
  bool VerticalScrollingOff() const;
  bool HorizontalScrollingOff() const;
  bool ScrollsByFullRepaint(int step, int window) const;
  void ScrollContents(int dx, int dy);
  void RepaintWindow();
  void AfterHorizontalScroll(int step, int dx);
  // The top of the first line at or below y; near the end, the view that shows the last line in
  // the lower part of the window.
  int SnapToLineBelow(int y);
  void ReportCaretPlace();
  int PageOffset(std::uint8_t layoutBit, int marginTW) const;
  // Where word wrap ends the lines in the window (device units): the window's width less both page
  // offsets; 0 when the lines keep the page's width.
  int WindowWrapRight() const;
  int HeightPx_ = 0;
  int WidthPx_ = 0;
  int HeightTW_ = 0;
  int WidthTW_ = 0;
  TRect ClipRect_;
  TRect ClipRectLayout_;
  bool ClipOffset_ = false;
  bool Scrolling_ = false;
  int LastYReported_ = -1;
  int LastXReported_ = -1;
};

// The attribute facade's way to change character attributes (always true).
bool ApplyCharAttr(TWPRTFTextInput& layer, const TAttr& attr, std::uint32_t mode);

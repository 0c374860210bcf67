#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/win/painted_handover.h"
#include "richtext/editor/win/reference_printer.h"
#include "richtext/editor/win/wp_custom_rtf_edit_print.h"
#include "richtext/layout/caret.h"
#include "richtext/model/par_props.h"
#include "richtext/model/text_obj.h"
#include "richtext/model/wp_events.h"
#include "richtext/model/wp_object.h"
#include "richtext/model/wp_types.h"
#include "richtext/model/wprtf_text_io.h"
#include "win/canvas.h"
#include "win/edit.h"
#include "win/memo.h"

class TWPFrameHost;
class TWPObjectEnv;
class TWPObjectFrameView;
class TWPRTFTextIo;
class TWPRtfStrings;
class TWPEditHost;
class TWPEditInputHost;
class TTextAccess;
class TWinSystemCaret;
class TMouseSelection;
class TWPEditMouseHost;
class TWPTextFinder;
struct TParagraph;
struct TLine;

using THyperLinkEvent =
    std::function<void(TObject* Sender, const std::string& text, const std::string& stamp, int LineNumber)>;
using TWPAfterCompleteWordEvent = std::function<void(TObject* Sender, char& lastchar)>;
using TEditStateEvent = std::function<void(TObject* Sender, bool selection_marked, bool clipboard_not_empty)>;
using TBeforeCopyEvent = std::function<void(TObject* Sender, bool& doIt)>;
using TBeforePasteEvent = TWPBeforePasteEvent;
using TWPOnDropFileEvent = std::function<void(TObject* Sender, const std::string& FileName, bool& Proceed)>;

// What the clipboard operations take and leave out. The three preserve rules (the document's
// TWPClipboardOption bits) are handed to the document when it pastes.
enum TWPClipboardControlOption : std::uint8_t {
  wpcoDontCopyRTF = 0x8,
  wpcoDontCopyANSI = 0x10,
  wpcoDontPasteRTF = 0x20,
  wpcoDontPasteANSI = 0x40,
  wpcoDontPasteGraphics = 0x80,
};
using TWPClipboardOptions = std::uint8_t;
// The word under a right click: its absolute start, length, text and first character's attribute;
// a handler that changes the text or the attribute has the word replaced or restyled.
using TWPMouseDownRightEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y, int pos,
                       int len, std::string& text, TAttr& atr)>;
using TTextObjectMouseEvent = std::function<void(TObject* Sender, PTTextObj pobj, TWPObject* obj,
                                                 TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TTextObjectClickEvent =
    std::function<void(TObject* Sender, PTTextObj pobj, TWPObject* obj, bool& ignore)>;
using TTextObjectResizeEvent = std::function<void(TObject* Sender, PTTextObj pobj, TWPObject* obj)>;
using TWPTextObjectEditEvent = std::function<void(TObject* Sender, PTTextObj pobj, bool Editing)>;

// The window in which a rich-text document is shown and edited. The control owns no text of its
// own: its document (the print base's editing layer) formats, paints and edits; the control tells
// it the window's geometry, turns window messages into calls on it, owns the caret, the object
// environment and the string view, and publishes the document's settings as properties.
//
// Change protocol: every operation that changes the text asks Changing first and does nothing when
// it answers false; Changing only checks (read-only, the edit box's limits) and sets nothing. An
// operation that then changed something fires Change, which sets Modified and the change-pending
// flag and calls OnChange. Loads and work under LockFormat are not asked and never set Modified.
class TWPCustomRtfEdit : public TWPCustomRtfEditPrint {
 public:
  // Posted to the own window: the document's change bits wait (the rich-text component reads them),
  // an automatic zoom waits after a burst of resizes, and the view waits to be shown (ShowViewLater).
  static constexpr UINT kChangeMessage = WM_USER + 5;
  static constexpr UINT kAutoZoomMessage = WM_USER + 6;
  static constexpr UINT kShowViewMessage = WM_USER + 7;
  // The zoom range of the tool bar, which the automatic zoom stays within.
  static constexpr int kMinZoom = 10;
  static constexpr int kMaxZoom = 1000;
  // The character style bit that marks hyperlink text.
  static constexpr WrtStyle kHyperlinkStyle = 4;
  static constexpr TWPEditOptions kDefaultEditOptions = 537597;
  // WM_GETDLGCODE: arrows, all keys and characters; the Tab key too with WantTabs.
  static constexpr LRESULT kDialogCodes = DLGC_WANTARROWS | DLGC_WANTALLKEYS | DLGC_WANTCHARS;

  explicit TWPCustomRtfEdit(TComponent* owner);
  ~TWPCustomRtfEdit() override;
  TWPCustomRtfEdit(const TWPCustomRtfEdit&) = delete;
  TWPCustomRtfEdit& operator=(const TWPCustomRtfEdit&) = delete;

  // ---- Owned objects ----
  TWPObjectEnv& GetObjectEnv() { return *ObjectEnv_; }
  TWPRtfStrings& GetLines() { return *Lines_; }
  TCaret& Caret() { return *Caret_; }
  // Selection, cursor and text operations in absolute positions.
  TTextAccess& TextAccess() { return *Text_; }
  // The canvas on the window's own device context, the document's canvas while the window exists.
  TCanvas& Canvas() { return Canvas_; }

  // ---- Properties of the control ----
  TWPEditBoxModes EditBoxModes() const { return EditBoxModes_; }
  void SetEditBoxModes(TWPEditBoxModes value);
  bool WordWrap() const { return WordWrap_; }
  void SetWordWrap(bool value) override;
  TWPLayoutMode LayoutMode() const { return LayoutMode_; }
  void SetLayoutMode(TWPLayoutMode value);
  TWPScreenResMode ScreenResMode() const { return ScreenResMode_; }
  void SetScreenResMode(TWPScreenResMode value);
  int Zooming() const { return Zooming_; }
  virtual void SetZooming(int value);
  int Resizing() const { return Resizing_; }
  virtual void SetResizing(int value);
  TWPAutoZoom AutoZoom() const { return AutoZoom_; }
  void SetAutoZoom(TWPAutoZoom value);
  int XOffset() const { return XOffset_; }
  void SetXOffset(int value);
  // Half the gap between pages in twips; the header stores the whole gap.
  int YOffset() const;
  void SetYOffset(int value);
  bool WYSIWYG() const { return WYSIWYG_; }
  void SetWYSIWYG(bool value);
  TWPViewOptions ViewOptions() const;
  void SetViewOptions(TWPViewOptions value);
  TWPDBCSMode DBCSMode() const { return DBCSMode_; }
  void SetDBCSMode(TWPDBCSMode value);
  TScrollStyle ScrollBars() const { return ScrollBars_; }
  void SetScrollBars(TScrollStyle value);
  TBorderStyle BorderStyle() const { return BorderStyle_; }
  void SetBorderStyle(TBorderStyle value);
  bool AcceptFiles() const { return AcceptFiles_; }
  void SetAcceptFiles(bool value);
  TColor ColorDesktop() const;
  void SetColorDesktop(TColor value);
  // The paper the text stands on: white while the document prints, else the control's colour, so
  // what takes its colour from the editor prints on white.
  TColor Color() const;
  virtual bool GetReadOnly() const;
  virtual void SetReadOnly(bool value);
  bool Inserting() const;
  void SetInserting(bool value);
  int MaxLength() const;
  void SetMaxLength(int value);
  TWPMemoryFormat MemoryFormat() const;
  void SetMemoryFormat(TWPMemoryFormat value);
  TWPEditOptions EditOptions() const { return EditOptions_; }
  void SetEditOptions(TWPEditOptions value);
  bool NoBlockMarking() const;
  void SetNoBlockMarking(bool value);
  bool CaretDisabled() const;
  void SetCaretDisabled(bool value);
  void SetVisible(bool value) override;
  // The document; writing asks Changing and copies the other document in only when allowed.
  virtual TWPRTFTextInput& GetRtfText() { return Document(); }
  virtual void SetRtfText(const TWPRTFTextIo& value);

  bool WantTabs = true;
  bool OneClickHyperlink = false;
  TCursor HyperLinkCursor = crDefault;
  TCursor TextObjectCursor = crArrow;

  // ---- State ----
  // Set by every change the protocol let through; the control never clears it.
  bool Modified = false;
  // Set beside Modified; the page preview repaints when it finds it set and clears it.
  bool ChangePending = false;

  // ---- Events ----
  TNotifyEvent OnChange;
  TNotifyEvent OnChangeZooming;
  TNotifyEvent OnWorkOnTextChanged;
  TEditStateEvent EditStateEvent;
  THyperLinkEvent HyperLinkEvent;
  TNotifyEvent CtrlTabPressed;
  TNotifyEvent ShiftTabPressed;
  // A typed character ends a word; the handler may change the character.
  TWPAfterCompleteWordEvent AfterCompleteWordEvent;
  // Fired after scrolling and zooming too (the document fires them when the caret moves).
  TNotifyEvent OnXPosChanged;
  TNotifyEvent OnYPosChanged;

  // ---- Change protocol ----
  virtual bool Changing();
  // Changing before an edit that only deletes, which a box over its height limit allows.
  bool ChangingToDelete();
  virtual bool CanModify() { return Changing(); }
  virtual void Change();

  // ---- Locks ----
  // LockFormat stops formatting and painting; the matching UnlockFormat reformats. Both answer the
  // new count; an unlock without a lock is ignored.
  int LockFormat();
  int UnlockFormat();
  // BeginUpdate suspends painting and keeps the scroll offsets; the outermost EndUpdate brings them
  // back with RestoreScroll and paints. An EndUpdate without a BeginUpdate is ignored.
  void BeginUpdate();
  void EndUpdate(bool RestoreScroll);
  int FormatLockCount() const { return FormatLocks_; }
  int UpdateLockCount() const { return UpdateLocks_; }

  // ---- Formatting ----
  void Reformat() { ReformatText(false); }
  void ReformatText(bool KeepTop);
  void RecalcMetrics();
  int GetPageCount() const;

  // ---- Selection, cursor and text access ----
  // Positions are absolute: every character of every line, and one for each paragraph end, from 0.
  // They are found through the anchored positions of TextAccess, which every change here tells.
  // Selection. A length of 0 or less selects nothing; a range past the end ends at the text's end.
  void SetSelection(int Start, int Length);
  void SelectAll();
  int GetSelStart();
  int GetSelLength();
  // A start and a length given one by one select once both are known, until the cursor moves.
  void SetSelStart(int Position);
  void SetSelLength(int Length);
  // The selected characters, paragraph ends as CR.
  std::string GetSelText();
  // Replaces the selection with the whole string and selects what went in; without a selection
  // nothing is inserted.
  void SetSelText(const std::string& text);
  // Removes the selection marks; the text stays.
  virtual void HideSelection();
  // Deletes the selection (with wpNoEditOutsideTable only in a table).
  virtual void ClearSelection();
  // Empties and unmarks the marked table cells; the document calls it while it deletes.
  virtual void DeleteMarkedCells();
  // Cursor.
  int GetCaretPosition();
  // A negative position is the text's start; the cursor is scrolled into view.
  void SetCaretPosition(int Position);
  int GetCaretLine();
  int GetCaretPosInLine() const;
  // The document's move codes (TWPRTFTextInput::TMoveCode); forgets a pending SetSelStart/Length.
  void MoveCursor(int Code, bool Extend);
  int GetCursorPage() const;
  // The cursor to the start of page N (from 0); nothing past the last page.
  void GoToPage(int N);
  // The character at the cursor; CR at or past the end of its line.
  char GetCursorChar();
  // The attribute of the character at the cursor, or the typing attribute at a line's end.
  TAttr& GetCursorAttr();
  bool CursorNextChar();
  bool CursorPriorChar();
  std::string GetCursorLineText() const;
  // Scrolls the cursor into view.
  void ShowCursor();
  // Text. With the format lock held text goes in unasked and unannounced.
  void InsertText(const std::string& text);
  // As InsertText for a zero-terminated string; null inserts nothing.
  void InsertPChar(const char* text);
  // The text as a line of its own at the cursor, in `attr` (the typing attribute for null).
  void InsertLine(const char* text, const TAttr* attr = nullptr);
  // The word at the cursor; while AfterCompleteWordEvent runs it ends at the caret.
  std::string GetCurrentWord();
  // Replaces the current word; an empty text takes the blank before the word too.
  void ReplaceCurrentWord(const std::string& text);
  void Undo();
  void Redo();
  // The edited text: kBodyLayer, or a header or footer layer.
  void SetWorkOnText(std::uint8_t Layer);
  std::uint8_t GetWorkOnText() const;
  // Attributes.
  // Plain text, or every character in the same font, size, colours and styles.
  bool IsUniformCharFormat() const;
  // No paragraph has indents, spacing, numbering, shading, alignment or tab stops.
  bool IsDefaultParFormat() const;
  TAttr GetCurrentAttr() const;
  // Applies the attribute parts `mode` selects (TWPRTFTextInput::TAttrChange) to the selection, or
  // to the typing attribute without one; under the format lock only the typing attribute changes.
  static constexpr std::uint32_t kWholeAttr = TWPRTFTextInput::acFont | TWPRTFTextInput::acSize |
                                              TWPRTFTextInput::acColor | TWPRTFTextInput::acBackground |
                                              TWPRTFTextInput::acReplaceStyles;
  void SetCurrentAttr(const TAttr& attr, std::uint32_t mode = kWholeAttr);
  // Name, size, bold, italic, underline, strike-out and colour of the font to the selection.
  void SetSelectionFont(const TFont& font);
  // The typing attribute as a font.
  const TFont& GetCursorFont();
  // The font whose properties read and write the typing attribute and the selection.
  TWPFont& GetCurrentFont();
  // The font name's slot in the font table, added when missing.
  int GetFontNumber(const std::string& Name);
  // Entry 0 to 254 of the colour table; 0 outside.
  TColor GetColorTableEntry(int Index) const;
  int GetTextHeight() const;
  // The typing attribute follows the text at the cursor (not after it was set by hand there).
  void UpdateCurrentAttr();
  // Kind 4 removes every tab stop from the selected paragraphs; another kind adds (or with Remove
  // removes) the stop at Position twips when it lies within the text width. False when nothing
  // changed.
  bool RulerTabChanged(int Position, std::uint8_t Kind, bool Remove);
  // Set while AfterCompleteWordEvent runs: the current word ends at the caret.
  bool WordEndsAtCaret = false;
  // Empties the document; a load, so not asked.
  void ClearText();

  // ---- Strings, streams, files and appending ----
  // The status of the last load or save, kept in the document: 0 done, 1 cancelled, 3 read in
  // part, 4 refused, 5 failed, 6 nothing written. Callers test it instead of catching exceptions.
  std::uint8_t GetLastIOResult();
  void SetLastIOResult(std::uint8_t value);
  // The whole text in TextSaveFormat; empty, without writing anything, for an empty document.
  virtual std::string GetAsString();
  // Replaces the text by S read in TextLoadFormat; an empty S only clears. A load: not asked,
  // never sets Modified.
  virtual void SetAsString(const std::string& S);
  // The same for the selection: its text, and its replacement by S.
  virtual std::string GetSelectionAsString();
  virtual void SetSelectionAsString(const std::string& S);
  // Replaces the text by S, whose content tells its format, and announces the load with OnChange;
  // a null or empty S only clears and announces nothing.
  void LoadFromPChar(const char* S);
  // Reads the stream at the cursor (callers wanting a replacement clear first) with TextLoadFormat,
  // or the reader Name's extension calls for when the format is "AUTO"; lays the text out. True
  // when the reader finished (status 0).
  virtual bool LoadFromStream(TStream& Stream, const std::string& Name);
  // Replaces the document by the file's text only when it could be read: with status 0 the
  // document takes the file's name; with 3 the part read shows without a name, so that a save
  // cannot overwrite the damaged original; any failure (5, 6, an exception) keeps the previous
  // document, its undo and its name and leaves status 5 or 6. True for status 0.
  bool LoadFromFile(const std::string& FileName);
  // Writes the file through a temporary file that replaces the original only when the writer
  // answered 0; the document then takes the file's name. True for status 0.
  bool SaveToFile(const std::string& FileName);
  // Appends the other editor's cursor paragraph from its cursor line and moves its cursor on;
  // false when it had nothing more. Appending an editor to itself raises.
  bool AppendParagraphFrom(TWPCustomRtfEdit& Source);
  // After the cursor paragraph: one paragraph for one description, a table row of one cell per
  // description for more; nothing for none.
  void AppendParagraphs(std::span<TParProps> Props);
  // A table definition of three numbers under the next free key of the document's list.
  void AddTableDefinition(const std::string& Name, int A, int B, int C);

  // ---- Window geometry, scroll bars and zoom ----
  void AdjustToWindowSize() override;
  virtual void UpdateHorzScrollBar();
  // True when the vertical bar was shown or hidden by this call.
  virtual bool UpdateVertScrollBar();
  void ComputeAutoZoom(bool Width, bool Height);
  // The scroll bars as last set: range, position and page in the bar's units.
  struct TScrollBarState {
    int Range = 0;
    int Position = 0;
    int Page = 0;
    int Shift = 0;  // vertical only: the bar's units are document units shifted right by this
    bool Shown = false;
  };
  const TScrollBarState& VertBar() const { return VertBar_; }
  const TScrollBarState& HorzBar() const { return HorzBar_; }
  // For a run of steps that move the selection and the view with painting held, such as a spelling
  // check answering word after word: the vertical bar is set to the view and the window painted
  // again once, when its messages next run (before anything else of it shows), however many steps
  // asked in between. The bar alone costs the window system milliseconds a step. ShowDeferredView
  // does what is still owed at once, for a caller that returns before the messages run.
  void ShowViewLater();
  void ShowDeferredView();

  // ---- Slots the rich-text component fills ----
  void EnterFromBox(bool AtEnd, int Position, char ch) override;
  void FlowTextOut(bool Clear, TStream& Stream) override;
  void ToolbarCommand(TObject*, TWpSelNr&, const std::string&, int, int, int) override {}
  void ToolbarSelection(TObject*, TWpSelNr&, const std::string&, int) override {}
  bool SaveTextToStream(TStream& Stream) override;
  virtual void Deactivate() {}
  virtual void UpdateStatus(int Flags) { (void)Flags; }
  virtual void DoHyperLinkEvent(const std::string& text, const std::string& stamp, int LineNumber);
  virtual void DoEditState(TObject* Sender, bool selection_marked, bool clipboard_not_empty);
  // A ruler asks for the focus before it changes the text; Flag false when the editor has it.
  virtual void RulerFocus(TObject* Sender, bool& Flag) {
    (void)Sender;
    (void)Flag;
  }
  // A ruler adds (or with Remove removes) the tab stops of the set on the selected paragraphs.
  virtual void RulerTabsChanged(TObject* Sender, bool Remove, TTabSet Tabs) {
    (void)Sender;
    (void)Remove;
    (void)Tabs;
  }
  // True when printing ran, or the printer set-up was confirmed.
  virtual bool PrintDialog() { return false; }
  virtual bool PrinterSetup() { return false; }

  void Invalidate() override;
  void Loaded() override;

  // ---- Clipboard, shell drops and drag and drop ----
  // Every format that goes on the clipboard is written completely first; a refused or empty write
  // offers nothing. Cut deletes only what reached the clipboard; paste and drops ask Changing and
  // replace the selection only with data that was read.
  virtual void CopyToClipboard();
  virtual void CutToClipboard();
  virtual void PasteFromClipboard();
  // Tells EditStateEvent whether a selection exists and whether the clipboard holds anything to paste.
  void UpdateEditState();
  // Whether the window point lies in the selected text.
  bool IsInSelection(int X, int Y);
  // Accepts a drag where a text position lies under the point of an editable control; asks nothing
  // and changes nothing.
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  // Moves or copies (Ctrl) the selection within this control, or takes another editor's selection or
  // another control's text at the drop point.
  void DragDrop(TObject* source, int x, int y) override;
  TWPClipboardOptions ClipboardOptions = 0;
  bool DragAndDropSupport = true;
  // Before a copy, a cut or a drag of the selection; doIt false stops it.
  TBeforeCopyEvent OnBeforeCopyEvent;
  // Handed to the document for each pasted or dropped text.
  TBeforePasteEvent OnBeforePasteEvent;
  // A file dropped from the shell; Proceed false stops its insertion.
  TWPOnDropFileEvent OnDropFile;
  // ---- Mouse ----
  // The horizontal split cursor over a table border that can be dragged.
  static constexpr TCursor crHSplit = -14;
  TWPMouseDownRightEvent OnMouseDownRight;
  TMouseSelection& MouseSelection() { return *Mouse_; }
  // The program's cursor over the text; the control shows others over borders, links and selections.
  void SetCursor(TCursor value) override;
  TCursor NormalCursor() const { return NormalCursor_; }
  // The action of a double click at a window point in layout units; true when it handled it.
  bool ClickAt(int X, int Y);
  // The hyperlink character `index` of `line` belongs to: its visible text and hidden target.
  bool GetHyperlinkAt(int index, TParagraph* par, TLine* line, std::string& stamp, std::string& text);
  // Hands the word under a right click at a window point (pixels) to OnMouseDownRight and applies
  // what the handler returns; a new text asks Changing, is recorded for undo and fires Change.
  virtual void DoMouseDownRight(TMouseButton Button, TShiftState Shift, int X, int Y);
  // Gives the window the focus when it can take it; never throws.
  void TakeFocus();
  // After a mouse event's handler took the focus away (it opened a dialog): handles the messages
  // waiting with the mouse shut off, so the press that closes the dialog only gives the focus back.
  void FlushPendingMessages();
  // ---- In-text objects ----
  // A further click on an object within this many milliseconds of the last one activates it.
  static constexpr std::uint64_t kSecondClickMs = 500;
  // The document asks for every object it creates or loads: events wired, linked data loaded.
  virtual void PrepareTextObject(TWPObjectBase* Obj, bool& CallAgain);
  // The placement of a mouse-sensitive object painted at the window point; text fields are not found.
  PTTextObj TextObjectAt(int X, int Y);
  // An object's in-place control forwards its mouse events here (its Tag names the object).
  virtual void DoTextObjectMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  virtual void DoTextObjectMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void DoTextObjectMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void DoTextObjectClick(TObject* Sender);
  // The user dropped a floating object's move frame at the window point (unzoomed pixels from the
  // page's origin) or moved an object to another text position. Both ask Changing.
  void TextObjectMoved(PTTextObj Placement, int X, int Y);
  void TextObjectReplaced(PTTextObj Placement, TParagraph* Paragraph, int Offset);
  // Deletes the selected object (asks Changing); nothing without one.
  void DeleteSelectedObject();
  // What the control's mouse handling calls for the window point (client pixels): true when an
  // object under it took the event, so the text does not. Over an object, `Cursor` is the one to show.
  bool TextObjectMouseMove(TShiftState Shift, int X, int Y, TCursor& Cursor);
  bool TextObjectMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  bool TextObjectMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  // A click at the point; `EditClick` when it was the second click of a system double click. True
  // when an object was there (the control's own OnClick then does not run).
  bool TextObjectClick(int X, int Y, bool EditClick);
  // A double click on an object that shows itself through a window of its own: the object
  // activates itself where it is painted.
  void ActivateObject(PTTextObj record);
  // The object the last object event concerned, and the one the last object click activated.
  TWPObject* CurrentObject() const { return CurrentObject_; }
  TWPObject* LastActivatedObject() const { return LastActivatedObject_; }
  void SetOnTextObjectSelect(TWPTextObjectSelectEvent handler);
  void SetOnTextObjectEdit(TWPTextObjectEditEvent handler);

  TTextObjectMouseEvent OnTextObjectMouseMove;
  TTextObjectMouseEvent OnTextObjectMouseDown;
  TTextObjectMouseEvent OnTextObjectMouseUp;
  TTextObjectClickEvent OnTextObjectClick;
  TTextObjectResizeEvent OnTextObjectMove;
  TTextObjectCheckPropertiesEvent OnTextObjectCheckProperties;
  TWPTextObjectLoadStreamEvent OnTextObjectLoadStreamEvent;
  THTMLBitmapRequestEvent OnHTMLBitmapRequest;
  // A click that ended a press on an object is the object's click.
  void Click() override;
  // Milliseconds of a steady clock for the second-click window; tests set their own.
  std::function<std::uint64_t()> ObjectClickClock;

  // ---- Background and special texts ----
  // The picture tiled behind the text. Setting a metafile raises "Please use only bitmaps" and keeps
  // the background; null clears it.
  TPicture& BackgroundImage() { return Background(); }
  void SetBackgroundImage(const TPicture* value);
  // The document's background follows the picture (or, transparent, the window's screen).
  void UpdateBackground();
  void ClearBackgroundImage();
  void BackgroundChanged() override;
  bool BackgroundScrolling() const { return BackgroundScrolling_; }
  void SetBackgroundScrolling(bool value);
  // The background set here is saved with the document (one a document brought always is); stored
  // in the document.
  bool BackgroundSaveToFile();
  void SetBackgroundSaveToFile(bool value);
  // The parent shows through where the document paints no paper; the window is made again.
  bool Transparent() const { return Transparent_; }
  void SetTransparent(bool value);
  // Whether insert points and automatic text show as points; reformats when the text has any.
  void SetShowInsertPoints(bool value);
  // The window y of the top of the caret's page (unless AllowBelow, of the page at the window's top
  // when the caret's page is out of sight) and the page's height as it lies, both in layout units.
  void GetCursorPageTop(bool AllowBelow, int& Top, int& PageHeight);

  // ---- Input language ----
  // The typing font becomes the current font family's face for `Charset` (a Windows character
  // set), added to the font table with that character set. Nothing when the control already types
  // in that character set or has no window.
  void SwitchFontCharset(int Charset);

  // ---- Word iteration ----
  // A word-by-word checker walks the text through the control's finder in word mode: words end at
  // delimiters, hidden text and objects are gaps, "don't" is one word. The walk goes on after the
  // last word found (or after its replacement); RestartWordIteration and SelectFoundWord make the
  // next word the first one after the caret.
  // The finder bound to the document and restarted; the walk starts at the text's start.
  virtual TWPTextFinder& GetFinder();
  // The editor's one finder, as it stands: word iteration, find and replace all share it, so that
  // the Escape key stops a replace-all whichever way it was started.
  TWPTextFinder& Finder() { return *Finder_; }
  virtual void RestartWordIteration();
  // The next word, or "" at the end of the text.
  virtual std::string GetNextWord();
  // Selects the word found last, the caret at its end and in view.
  virtual void SelectFoundWord();
  // As SelectFoundWord for a point given in screen pixels: X and Y come back in the window's
  // layout units, then Y as the screen y of the caret line's bottom, where a dialog may go.
  virtual void SelectFoundWordAt(int& X, int& Y);
  // The screen y of the bottom of the line holding the selection's end; without a selection the
  // window's top.
  virtual int GetSelectionScreenBottom();
  // Writes S over the word found last, in its attribute, recorded for undo; asks Changing. The
  // walk goes on after S.
  virtual void ReplaceFoundWord(const std::string& S);

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool DoKeyDown(unsigned short& key, TShiftState shift) override;
  bool DoKeyPress(char& key) override;
  bool TakesTypedUnicode() const override { return true; }
  void ColorChanged() override;
  // ---- Mouse ----
  // Window points in pixels, from the window or passed on by an object's frame.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void DblClick() override;

 private:
  friend class TWPEditHost;
  TPaintedHandover PaintedHandover_;
  // Holds the document's painting off (its paint lock) for a scope and gives back the state found.
  class TPaintSuspension {
   public:
    explicit TPaintSuspension(bool& paintLock) : Lock_(paintLock), Was_(paintLock) { paintLock = true; }
    ~TPaintSuspension() { Lock_ = Was_; }
    TPaintSuspension(const TPaintSuspension&) = delete;
    TPaintSuspension& operator=(const TPaintSuspension&) = delete;

   private:
    bool& Lock_;
    bool Was_;
  };

  // Window messages, one handler each.
  // Paints on `given` when the message brings a device context, else on the window.
  void HandlePaint(HDC given);
  LRESULT HandleSize(UINT message, WPARAM wParam, LPARAM lParam);
  void HandleAutoZoom();
  void HandleVertScroll(int code, int position);
  void HandleHorzScroll(int code, int position);
  bool HandleWheel(WPARAM wParam, LPARAM lParam);
  void HandleSetFocus();
  void HandleKillFocus();
  // Whether the keyboard is on the control's window, as its focus messages told it. The caret asks
  // on every keystroke, several times, and asking the system is a round trip to it on some
  // platforms; the control's own window is the only one of it that takes the focus.
  bool HasKeyboardFocus() const { return KeyboardFocus_ && HandleAllocated(); }
  // The one change a refused Changing stops: `edit` answers whether it changed anything. Under the
  // format lock it runs unannounced, and unasked when `unaskedWhileLocked` (the program's own
  // insertions). An edit `atCursor` changed the text from the cursor's paragraph on; the positions
  // forget only that part.
  void RunEdit(const std::function<bool()>& edit, bool atCursor = false, bool unaskedWhileLocked = false);
  // RunEdit for an edit that only deletes.
  void RunDeletion(const std::function<bool()>& deletion, bool atCursor = false);
  void EndScrollTracking();
  void ApplyLayoutBits();
  // WYSIWYG lays the text out for the selected printer; without a usable one, or with one that
  // fails, the document formats for the screen.
  void UpdateReferencePrinter();
  void SetScrollBarInfo(int bar, int range, int position, int page);
  // Whether the thumb the bar shows for `shown` stands elsewhere at `position`.
  bool ThumbMoves(int bar, const SCROLLINFO& shown, int position);
  // Has `bar` drawn from a short timer: its message comes after the text's paint.
  void DrawBarLater(int bar);
  void DrawPendingBars();
  void HideScrollBar(int bar);
  void ApplyEditBoxModes(TWPEditBoxModes value);
  // Gives the document the client area as size, paint rectangle and clip rectangle.
  void GiveDocumentClientArea();
  void FireXYPosChanged();
  // ---- Selection, cursor and text access ----
  // An insertion of the control's own: the insert flags held around the character processor.
  void InputOwnText(std::string_view text);
  // Text under the format lock: with a CR, form feed (or `breaks`) through the character processor,
  // else as a line of its own.
  void InsertUnderLock(std::string_view text, std::string_view breaks, bool deleteSelection);
  // InsertText and InsertPChar: asked and announced, or under the format lock as InsertUnderLock.
  void InsertOwnText(std::string_view text, std::string_view breaks, bool deleteSelection);
  bool DeleteSelectionInView();
  // Undo or redo of the newest step: the selected object deselected, the cursor in view, focus.
  void RunUndoStep(bool redo);
  void HookDocument();
  void UnhookDocument();

  // ---- Caret showing ----
  // Shows the caret of a focused window unless text or cells are selected or the document
  // suppresses it, so it never blinks inside a selection whoever asks: the layers, a paint, the
  // focus coming back.
  void ShowCaretUnlessSelecting();

  // ---- Caret after the view moved ----
  // The view may have scrolled without the cursor moving (bar, thumb, wheel): the layer places the
  // caret at the cursor's screen place, or hides it while the cursor is out of view.
  void ShowCaretAtCursor();

  // ---- Strings, streams, files and appending ----
  // A load changed the text: the preview and OnChange learn of it, Modified stays as it was.
  void AnnounceLoad();
  // A reader leaves its paragraphs unmeasured: the next reformatting (at once, or when the format
  // lock ends) measures the whole text and lays it out.
  void ShowLoadedText();
  // The window keeps the text as its caption does, and the document loads it.
  LRESULT HandleSetText(UINT message, WPARAM wParam, LPARAM lParam);
  // Reads Content, the bytes of the file FileName, into the emptied document; false, the document
  // empty again, when it failed.
  bool ReplaceTextFrom(TStream& Content, const std::string& FileName);
  // The string operations work on the selection only (during the selection variants).
  bool SelectionMode_ = false;

  // ---- Clipboard, shell drops and drag and drop ----
  // Copies the selection (or the selected object); true when at least one format reached the
  // clipboard.
  bool CopySelection();
  bool CopyText();
  // wpNoEditOutsideTable lets block edits in only inside a table.
  bool MayEditAtCursor();
  // Changing's checks without its edit-box snapshot: a drag passing over asks only this.
  bool ChangeAllowed();
  // The parts of a paste; each is true when it changed the text.
  bool PasteText();
  bool PasteObject();
  bool PastePicture();
  // After text came in as a block: positions forgotten, laid out, scrolled to the cursor, painted.
  void FinishTransfer();
  // The shell's drop handle comes as the message parameter; it is released however the drop ends.
  void HandleDropFiles(WPARAM drop);
  bool InsertDroppedFile(const std::string& fileName);
  bool DropOwnSelection(const TTextPosition& place, bool copy);
  bool DropOtherEditor(TWPCustomRtfEdit& source);
  bool DropControlText(TControl& source);
  // The text place under a window point, without moving the cursor.
  bool PlaceAtPoint(int x, int y, TTextPosition& place);
  bool CopyAllowed_ = true;

  std::unique_ptr<TWPEditHost> Host_;
  std::unique_ptr<TWinSystemCaret> SystemCaret_;
  std::unique_ptr<TCaret> Caret_;
  std::unique_ptr<TWPObjectEnv> ObjectEnv_;
  std::unique_ptr<TWPRtfStrings> Lines_;
  std::unique_ptr<TTextAccess> Text_;
  std::unique_ptr<TWPEditInputHost> InputHost_;
  TCanvas Canvas_;

  TWPEditBoxModes EditBoxModes_ = 0;
  bool WordWrap_ = false;
  TWPLayoutMode LayoutMode_ = wplayNormal;
  TWPScreenResMode ScreenResMode_ = rmNormal;
  int Zooming_ = 100;
  int Resizing_ = 100;
  TWPAutoZoom AutoZoom_ = wpAutoZoomOff;
  int XOffset_ = 0;
  bool WYSIWYG_ = true;
  TReferencePrinter ReferencePrinter_;
  TWPDBCSMode DBCSMode_ = 0;
  TScrollStyle ScrollBars_ = ssNone;
  TBorderStyle BorderStyle_ = bsSingleBorder;
  bool AcceptFiles_ = false;
  TWPEditOptions EditOptions_ = kDefaultEditOptions;
  TWPMemoryFormat MemoryFormat_ = fmRichText;
  bool Visible_ = true;

  int FormatLocks_ = 0;
  bool PaintLockBeforeFormatLock_ = false;
  int UpdateLocks_ = 0;
  int SavedYOffset_ = 0;
  int SavedXOffset_ = 0;
  bool PaintLockBeforeUpdate_ = false;

  TScrollBarState VertBar_;
  TScrollBarState HorzBar_;
  bool ScrollTracking_ = false;
  // ---- Scroll bar drawing ----
  // The bar (SB_VERT or SB_HORZ) whose dragged thumb a scroll step is following, while it is
  // handled: that bar draws the thumb itself.
  static constexpr int kNoBar = -1;
  int ThumbTrackedBar_ = kNoBar;
  static constexpr UINT_PTR kBarDrawTimer = 0x5B01;
  static constexpr UINT kBarDrawDelay = 40;  // ms; a held key repeats about every 33
  static constexpr int kVertBarBit = 1;
  static constexpr int kHorzBarBit = 2;
  int BarsToDraw_ = 0;  // the bars whose thumb moved without being drawn
  bool BarDrawPending_ = false;
  bool DeferredHorzHide_ = false;
  bool AutoZoomPending_ = false;
  bool ViewPending_ = false;  // ShowViewLater posted its message, which has not run yet
  bool AdjustingToWindow_ = false;
  bool Destroying_ = false;
  // The cursor place where the typing attribute was last set by hand; it holds there.
  TTextPosition AttrSetByHandAt_;
  bool KeepStylesOnInsert_ = false;
  // The edit box's count of taken-back changes when Changing last let a change through.
  int TakeBacksAtChanging_ = 0;
  bool Deleting_ = false;  // the change being asked for only deletes
  TFont CursorFont_;

  // ---- Mouse ----
  friend class TWPEditMouseHost;
  // The mouse selection's options, taken from the control's properties before each event.
  void ApplyMouseOptions();
  int ToLayout(int pixels);
  // Replaces the word at absolute `pos` (`len` characters) by `text` typed in `atr`.
  bool ReplaceWord(int pos, int len, const std::string& text, const TAttr& atr);
  // Gives the `len` characters at absolute `pos` the attribute `atr`.
  bool RestyleWord(int pos, int len, const TAttr& atr);
  std::unique_ptr<TWPEditMouseHost> MouseHost_;
  std::unique_ptr<TMouseSelection> Mouse_;
  TCursor NormalCursor_ = crIBeam;
  // Shows the mouse cursor at once, not only from the next move on.
  void ShowMouseCursor(TCursor shape);
  // Runs one of the class library's mouse or click events; true when the control lost the focus
  // meanwhile, in which case the event goes no further.
  bool RunMouseHandler(const std::function<void()>& handler);
  bool KeyboardFocus_ = false;
  bool InMouseHandler_ = false;
  bool FocusLostInHandler_ = false;
  bool MouseSuppressed_ = false;
  bool TakeFocusOnNextPress_ = false;

  // ---- In-text objects ----
  // The move and resize frame the object environment puts round the selected object.
  std::unique_ptr<TWPObjectFrameView> MakeObjectFrame();
  void HookObjectEvents();
  void UnhookObjectEvents();
  // Shows the in-place control of an object the user has just activated over the object, where it
  // has one; an activated object no longer paints itself in the text.
  static void ShowActivatedControl(TWPObject& object);
  // Loads an object's data held outside the document, through the events or from its file.
  void LoadLinkedData(TWPObject& object);
  bool LoadFromBitmapRequest(TWPObject& object);
  void LoadLinkedFile(TWPObject& object);
  // The object whose placement holds the window point, with the point relative to its screen
  // rectangle; null when none.
  TWPObject* ObjectUnder(int X, int Y, PTTextObj& record, TPoint& local);
  // The object under the window point (objects selectable), after `event` got the point relative to
  // it; null when none.
  TWPObject* MouseOnObject(const TTextObjectMouseEvent& event, TMouseButton Button, TShiftState Shift, int X,
                           int Y);
  // The record and object an in-place control's Tag names, when that object is in this document.
  TWPObject* ObjectOfControl(TObject* Sender, PTTextObj& record);
  void FireObjectMouse(const TTextObjectMouseEvent& event, TObject* Sender, TMouseButton Button,
                       TShiftState Shift, int X, int Y);
  void ApplyObjectMove(PTTextObj Placement, int X, int Y);
  TWPObject* CurrentObject_ = nullptr;
  TWPObject* LastActivatedObject_ = nullptr;
  std::uint64_t SecondClickUntil_ = 0;
  TWPObject* LoadingObject_ = nullptr;
  // A left press on an object (window pixels, whether it was a double click's second press): the
  // click that follows goes to the object.
  struct TObjectPress {
    int X = 0;
    int Y = 0;
    bool Double = false;
  };
  std::optional<TObjectPress> ObjectPress_;
  // A press the object under it takes: its event fires and the text cursor stays.
  bool PressOnObject(TMouseButton Button, TShiftState Shift, int X, int Y);
  std::unique_ptr<TWPFrameHost> FrameHost_;
  TWPTextObjectEditEvent OnTextObjectEdit_;

  // ---- Background and special texts ----
  // A transparent window takes the screen under the update rectangle as its background first.
  void TakeScreenBackground(const TRect& area);
  // Shows the background bitmap a loaded document brought, or lets go of one an earlier document
  // brought when the new one has none; a background the program set stays.
  void ShowPageBackground();
  // The document keeps the picture's bitmap as the background the program set, to save it when
  // asked; without a bitmap it lets go of the one it kept.
  void KeepProgramBackground();
  void HookSpecialTextPresets(bool hook);
  void SpecialTextChanged(WrtStyle kind, bool reformat);
  bool Transparent_ = false;
  bool BackgroundScrolling_ = true;
  bool PageBackgroundShown_ = false;  // the picture holds the bitmap a document brought
  // The document's background: a copy of the picture's bitmap, or the transparent window's screen.
  TBitmap BackgroundBitmap_;

  // ---- Input language ----
  // The character set the typing font was last switched to; -1 before the first switch.
  int InputCharset_ = -1;

  // ---- Typed characters ----
  // A UTF-16 unit WM_CHAR brings; the two halves of a surrogate pair make one character.
  LRESULT HandleTypedUnit(wchar_t unit, LPARAM lParam);
  // A typed character: ASCII goes on as the byte it is; any other is stored in a font whose page
  // holds it (see PlaceTypedCharacter) and refused with a beep where no page does.
  LRESULT TypeCharacter(char32_t codePoint, LPARAM lParam);
  // The first half of a surrogate pair, until its second half comes.
  wchar_t HighSurrogate_ = 0;

  // ---- Word iteration ----
  // The screen y of the bottom of a line of the document.
  int LineBottomOnScreen(const TLine& line);
  std::unique_ptr<TWPTextFinder> Finder_;
  // The next word is looked for from the caret.
  bool WordsFromCaret_ = false;
};

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/custom_bitmap.h"
#include "base/custom_canvas.h"
#include "richtext/layout/bidi_line.h"
#include "richtext/layout/editor_host.h"
#include "richtext/layout/line_breaker.h"
#include "richtext/layout/line_frame.h"
#include "richtext/layout/line_painter.h"
#include "richtext/layout/paint_mode.h"
#include "richtext/layout/paragraph_index.h"
#include "richtext/model/wprtf_text_io.h"

// Lets the control draw behind a part of the text it just filled: `offx` is the horizontal scroll
// offset and `offy` the negative vertical one, in pixels.
using TWPDrawBackgroundEvent = std::function<void(TObject* Sender, TCustomCanvas& aCanvas, const TRect& r,
                                                  int offx, int offy, TParagraph* par, TLine* lin)>;

// The formatting and painting layer of a document. The class is a thin shell: line breaking is a
// TLineBreaker, advances and hit testing go through TLineAdvance, and everything is measured on
// the reference canvas (any TCustomCanvas: a window, a bitmap, a printer or a test's recording
// canvas), so the whole layer runs natively with no window.
//
// Device units are the header's resolutions: screen pixels (scaled by the zoom), or 1440 per inch
// (scaled by the zoom) in rm1440 mode. Without a canvas the layer is in no-canvas mode and
// measuring, formatting and painting return at once.
class TWPObjectField;
class TWindowControlObject;

// The point size layout and painting use for an attribute whose size is 0 (not set).
constexpr int kDefaultFontSize = 10;

class TWPRTFTextPaint : public TWPRTFTextIo {
 public:
  // MeasureParagraph's answer when it measured the empty paragraph after the given one too.
  static constexpr int kMeasuredFollowing = 777;

  TWPRTFTextPaint();

  // ---- Canvas and resolution ----
  TCustomCanvas* Canvas() const { return Canvas_; }
  void SetCanvas(TCustomCanvas* canvas);
  // Paints and measures on `canvas` with the lines as they stand, for a canvas that measures text
  // as the current one does (the same kind of device at the same dots per inch): laid out there,
  // no line would break elsewhere, so nothing is formatted again.
  void SetCanvasKeepingLayout(TCustomCanvas& canvas);
  // The canvas's metrics taken again, and every line measured and broken with them.
  void CanvasChanged();
  void UpdateResolution();
  void SetResolution(int x, int y);
  int Zooming() const { return Zooming_; }
  void SetZooming(int percent);
  int Resizing = 100;  // percent applied to font sizes
  int ScreenPixelsPerInch() const { return ScreenPpi_; }
  // The canvas's logical units per inch in rm1440 mode: 1440 at a zoom of 100.
  int LayoutUnitsPerInch() const;

  // ---- Attribute fonts and metrics ----
  // A database band's text and label stand at this size, whatever the attributes say.
  static constexpr int kBandFontSize = 11;
  static constexpr int kPointsPerInch = 72;
  // Puts the attribute's font, colours and pen on the canvas (null: the current attribute). A font
  // number past the table repairs the record itself to font 0, size 10.
  void SelectAttrFont(TAttr* attr, const TParagraph* par = nullptr);
  // Makes the metrics cache entry of the attribute current, filling the oldest one on a miss.
  void SelectFont(TAttr& attr);
  // The same for a record that stays as it is (a copy takes any repair), so attribute changes in
  // the document measure with this layer's metrics too.
  void SelectFont(const TAttr& attr) override {
    TAttr copy = attr;
    SelectFont(copy);
  }
  int FontCacheMisses() const { return FontCacheMisses_; }

  // ---- Measuring ----
  void UpdateHiddenMask();
  WrtStyle HiddenMask() const { return HiddenMask_; }
  int MeasureParagraph(TParagraph* par);
  // Measures the paragraphs from `first` to the end of the text and marks them for breaking. Text
  // copied in from another document holds the widths measured there, on its canvas at its zoom,
  // which breaking takes as they stand.
  void MeasureParagraphsFrom(TParagraph* first);
  // Measures the widths of the text fields of `line` (every line with null) again, as their texts
  // read now, and places the paragraph's tabs and spread anew; only for a paragraph that holds
  // fields.
  void MeasureFields(TParagraph* par, TLine* line);

  // ---- Line breaking ----
  // 0 nothing to report, 1 characters or widths differ, 2 a line height differs, 3 the number or
  // total height of the lines differ. Without `compare` always 0.
  int BreakParagraph(TParagraph* par, bool compare);
  void FormatParagraph(TParagraph* par) { BreakParagraph(par, true); }
  // Breaks the paragraph again with a line beginning at `offset` (its characters counted from the
  // paragraph's start, 0 < offset < its length) and lays the text out; the characters stay as they
  // are. The line stays split until the paragraph is broken again.
  void BreakParagraphAt(TParagraph* par, int offset);
  int GetLineTextWidth(const TLine* line);
  bool KeepStoredLines = false;  // the file carried its own line breaks

  // ---- Layout drivers ----
  int LayoutText(TParagraph* par) override;
  // Lays the whole text out as LayoutText(nullptr) does, unless its layout is current; tells the
  // scroll bars the view either way.
  void RefreshLayout();
  int LayoutChanged(TParagraph* first, TParagraph* last) override;
  void Reformat(int flag) override;
  void Remeasure() override;
  void Invalidate() override;
  int ReplaceLineText(TParagraph* par, TLine* line, std::string_view text, int oldCount, int index) override;
  // Re-breaks the paragraphs that need it (measuring them first with `remeasure`) and lays the
  // text out once at the end. Documents of more than kGaugeThreshold paragraphs report progress.
  void WordWrapAll(bool remeasure);
  // Marks the paragraphs that overlap the window for breaking and reformats.
  void InvalidateVisible();
  // After an edit in `par`: breaks again, where they stand now, the paragraphs from it that lie
  // beside floating objects anchored at it or above, and all up to `through` (those that stood
  // beside them before the edit moved them down), laying the text out after each that changed.
  // True when any paragraph was broken again.
  bool ReflowAroundObjects(TParagraph* par, const TParagraph* through = nullptr);
  // The last paragraph from `par` on whose first line starts beside a floating object anchored at
  // `par` or above; null when no such object reaches below `par`'s top.
  TParagraph* LastParagraphBesideObjects(TParagraph* par);
  static constexpr int kGaugeThreshold = 100;
  bool WordWrap = true;
  bool LayoutLock = false;  // no caret, repaint or change notification after a wrap
  bool PaintLock = false;
  bool DeferUpdates = false;
  bool RemeasurePending = false;
  // Hooks of the editor control; unset hooks are skipped.
  std::function<bool()> HideCaretHook;
  std::function<void()> ShowCaretHook;
  std::function<void()> PlaceCaretHook;
  std::function<void()> HorzRangeHook;
  // Answers true when the visible width changed (a scroll bar came or went): the text wraps again.
  std::function<bool()> VertRangeHook;
  // Formats the header and footer texts, measures and breaks every paragraph, then lays the text
  // out; answers the text height.
  int FormatAll();
  // Lays every text out again as its lines stand, at the canvas's resolution and the page's
  // current settings: each header and footer text, then the body (even while layout is
  // suppressed). For whatever moves lines without changing them: a zoom, the page's settings, an
  // edit box's check.
  void RelayoutAll();
  // The first paragraph that reaches below the text's y (device units), found without walking
  // from the top.
  TParagraph* FirstParagraphReaching(int y) { return Index_.FirstReaching(*this, y); }
  int TextHeightScreen() const { return TextHeightScreen_; }

  // ---- Header and footer texts ----
  // Measures and breaks every paragraph from `par` to the end of its chain (text fields measured
  // for layout), then lays the chain out; answers the bottom of its last line. 0 while loading or
  // without a canvas.
  int FormatFrom(TParagraph* par);
  // Formats every header and footer text; objects met meanwhile belong to the text's layer.
  void LayoutSpecialTexts();
  // Paints the header (or footer) of the page that starts (ends) at `line`, whose frame is
  // `frame`, into the room the page layout left above (below) it, in gray unless the view says
  // otherwise.
  void PaintPageText(bool isHeader, const TLineFrame& frame, TLine* line);

  // ---- As-you-type word check ----
  // Asks OnLexivetWord about every word of the paragraph that is not marked checked yet (and, with
  // the cursor, about the word the cursor stands in) and stores the answers in the characters'
  // style bits; true when any misspelled mark changed. Web and mail addresses, hyperlinks and the
  // word being typed are not asked about.
  bool CheckParagraphWords(TParagraph* par, bool withCursor);
  bool CheckParagraphSpelling(TParagraph* par) { return CheckParagraphWords(par, false); }
  // Checks the cursor's paragraph again when a re-check is pending (with `reset`, first forgets the
  // checks of the characters round the cursor) and repaints its lines when a mark changed.
  void RecheckCursorWord(bool reset);
  // Members of the answer set, and the longest word asked about.
  static constexpr TLexivetResult kLexivetLeave = 1;
  static constexpr TLexivetResult kLexivetMisspelled = 2;
  static constexpr TLexivetResult kLexivetHyphens = 4;
  static constexpr int kMaxCheckedWord = 250;
  TLexivetWordEvent OnLexivetWord;
  bool WordCheckDisabled = false;
  bool WordInProgress = false;  // the word at the caret is still being typed
  bool RecheckSuppressed = false;
  bool RecheckPending = false;

  // ---- Positions and hit testing ----
  void GetLineAt(TParagraph*& par, TLine*& line, int x, int y);
  int GetLineY(const TLine* line) const { return line != nullptr ? line->Y : 0; }
  int GetLineFreeWidth(TParagraph* par, TLine* line);
  // x of the caret before character n (0 = the line's start): its left edge, or in a run of a
  // right-to-left script its right edge, as the line is drawn.
  int GetCharX(TParagraph* par, TLine* line, int n);
  // Where the characters of a line that holds right-to-left letters stand; false for any other line.
  bool PlaceRightToLeft(TParagraph* par, TLine* line, TBidiLine& bidi);
  int GetCharScreenX(TParagraph* par, TLine* line, int n) { return LayoutToScreen(GetCharX(par, line, n)); }
  int GetCharIndexAt(TParagraph* par, TLine* line, int x);
  // The character under an x measured on the page (the print offset included), for placing a
  // point of a printed or previewed page: a character counts as passed when x lies more than 3
  // screen pixels into it (an object only past its right edge). At most the line's length.
  int GetCharIndexAtPageX(TParagraph* par, TLine* line, int x);
  // The line and the character index (past the line's end: its length) under a point of the window
  // in layout units, where the scroll offsets and the page's place in the window put the text. A
  // null line where the document has none.
  TTextPosition TextPlaceAt(int x, int y);
  // Where the line's first character starts, the same for measuring, painting and hit testing.
  int LineStartX(TParagraph* par, TLine* line);
  // Room for the number text before a numbered paragraph's first line: the numbering level's
  // indent (or the hanging first line), at least as wide as the number in the first character's font.
  int GetNumberingWidth(TParagraph* par, TLine* line) override;
  void UpdateCaretSize();
  int CaretX = 0;
  int CaretY = 0;
  int CaretHeight = 16;
  int CaretWidth = 1;
  int PrintOffsetX = 0;
  int PrintOffsetY = 0;

  // ---- Painting ----
  // The lines that meet the rectangle (canvas coordinates), then the room below the text, with the
  // caret hidden meanwhile; last the selected object's hot rectangle when it is shown.
  void PaintArea(const TRect& rect);
  // The same for a rectangle of the window given in screen pixels.
  void PaintRect(int x, int y, int width, int height);
  // A paragraph's text, its lines joined; a numbered one's number text and a blank before it. Empty
  // for a paragraph without characters.
  virtual std::string GetParText(TParagraph* par);
  // The paragraph's number, by which anchored objects name it, as decimal text.
  virtual std::string GetParIdText(TParagraph* par);
  // Brings the cursor into view after the text was wrapped anew; the editing layer, which owns the
  // view's scrolling, does it.
  virtual void ScrollToCursor() {}
  // The whole window, then the ruler's guide over it.
  void PaintWindow();
  // Painting for print (to a printer or its preview): white paper, no selection, marks or caret.
  bool PaintingForPrint() const { return Printing || (PaintMode & PaintModeBit::Printing); }
  // The ruler's guide while a margin or tab is dragged: a dotted line down the window at a screen x.
  int RulerGuideX = 0;
  bool RulerGuideVisible = false;
  // The hot spot of the selected object (canvas coordinates), filled over a paint while shown.
  TRect HotRect;
  TColor HotRectColor = clHighlight;
  bool HotRectShown = false;
  // Objects are kept from painting straight onto the window: every one is composed off-screen with
  // what lies behind it, as pictures always are (set by the object environment).
  bool HideObjects = false;
  void PaintLine(TParagraph* par, TLine* line);
  // The frame of a line as it stands on the canvas, its selected part included.
  TLineFrame LineFrame(TParagraph* par, TLine* line);
  // The same without the selection, for a line whose top stands at `top` on the canvas.
  TLineFrame LineFrameAt(TParagraph* par, TLine* line, int top);
  // The margins, page-gap room and desktop around a line, its border box and table-row edges.
  void SetLineAreas(TParagraph* par, TLine* line, TLineFrame& frame);
  TPageBreakLine PageBreakLineAfter(const TParagraph* par, const TLine* line) const;
  // The top edge of the page that holds the line, in layout units from the text's start: where
  // the page's paper begins below the gap before it.
  int PageTopOf(const TParagraph* par, const TLine* line) const;
  // The text shown in the gap after a page (page numbers from 1); " " and the number unless set.
  TWPOnGetPageGapText OnGetPageGapText;
  TColor GetPaperColor() const { return PaintingForPrint() ? clWhite : ScreenPaperColor(); }
  // A page's own colour stands for the window's on screen; printed paper stays white.
  TColor ScreenPaperColor() const { return PageBackground.Color != clNone ? PageBackground.Color : Color; }
  // The window's right and bottom edges on the canvas: the host's client area, or the box set below.
  int WindowWidth() const;
  int WindowHeight() const;
  int YOffset = 0;  // vertical scroll offset, device units

  // ---- A box of the canvas standing for the window ----
  // Painting into a box of a foreign canvas (device units): the window reaches to the box's right
  // and bottom edges and the text fills the box's width from the left margin. A box without width
  // gives the window back to the host and the text its page width. The caller lays the text out
  // again.
  void SetWindowBox(const TRect& box);
  const TRect& WindowBox() const { return WindowBox_; }

  // ---- Word wrap at the window ----
  // Starts the lines at `left` and ends them at `right` (device units) of the window; a right edge of
  // 0 keeps the page's own width and place. A changed width breaks every paragraph again and lays the
  // text out. Asked while the text is being wrapped, the running pass starts over at the new edge
  // instead.
  void SetWrapSpan(int left, int right);
  int WrapRight() const { return WrapRight_; }

  // ---- Background image and double buffering ----
  // The control's background image (null: none), tiled behind the text a bitmap's size at any zoom;
  // with BackgroundScrolling (and the image not fixed) it moves with the text.
  TCustomBitmap* BackgroundImage = nullptr;
  bool BackgroundScrolling = false;
  bool BackgroundFixed = false;
  TWPDrawBackgroundEvent OnDrawBackground;
  // Tiles the background image into `rect` of `canvas`, the tiles' phase taken from (xOffset + left,
  // yOffset + top); answers whether the rectangle is done (an image was drawn, or painting is
  // transparent), else callers fill it with a colour. With a paragraph, on this layer's canvas,
  // OnDrawBackground follows.
  bool PaintTextInRect(TCustomCanvas& canvas, const TRect& rect, int xOffset, int yOffset,
                       TParagraph* par = nullptr, TLine* line = nullptr);
  // Whether fills behind the text show the background image rather than the paper colour.
  bool ShowsBackgroundImage() const;
  // The off-screen bitmap double buffering composes in, made by the canvas on first use; null when
  // the device has none.
  TCustomBitmap* OffScreenBitmap();
  // A paint of the window is being composed in the off-screen bitmap.
  bool PaintingIntoBuffer() const { return PaintingIntoBuffer_; }

  // ---- Objects on screen ----
  // Places the in-line objects of the lines from `from` to the end of its chain where the layout
  // put their lines: each record's DevX/DevY (document coordinates). Run after every layout.
  void PlaceInlineObjects(TParagraph* from);
  // The same for one paragraph, as its lines were just broken; run after every break.
  void PlaceParagraphObjects(TParagraph* par);
  // How far below its line's top an in-line object of that height stands: one no taller than the
  // line's base stands on the base line, a taller one at the line's top.
  static int InlineObjectDrop(const TLine& line, int height);
  // Where the record's object stands in the document (device units, no scroll or page offset):
  // an in-line one where the layout placed it, a floating one from its anchor; false when it has
  // no place in the shown layer.
  bool ObjectDocumentRect(const TTextObj& record, TRect& rect);
  // The same on the canvas: scroll offsets taken off, the page's offset added.
  bool ObjectCanvasRect(const TTextObj& record, TRect& rect);
  // The object of the shown layer under a point of the document (device units, document
  // coordinates): a floating one whose place holds it (the last such, as painted over the others),
  // else an in-line one of the line there whose box holds it. Null when none.
  TTextObj* ObjectInDocumentAt(int x, int y);
  // Paints the record's object into `rect`; an object that cannot paint itself, or
  // fails to, shows its name in a frame or a crossed box and keeps its record.
  void PaintObjectAt(const TRect& rect, TTextObj* record);
  // The same over what `fillBox` puts into `box` (which holds `place`) first: a picture is
  // composed with it in the off-screen bitmap and reaches the canvas in one copy where the screen
  // allows it.
  void PaintObjectOver(TTextObj* record, const TRect& place, const TRect& box,
                       const std::function<void(const TRect&)>& fillBox);
  // The background image, else (on screen) the paper, under an object about to be painted.
  void FillBehindObject(const TRect& rect);
  // The object's screen rectangle where its record stands (the object's own record when it names
  // one of the shown layer, else its first there); true when it meets the window.
  bool GetObjectScreenRect(TWPObjectBase* object) override;
  // Paints the floating objects of the shown layer that meet the window: all of them with
  // `paintNow`, else only those that lie behind the text (every one with
  // wpNoTransparentFloatingObjects), which are painted again over the text. With `cutOut` the
  // rectangles of the objects the text must not paint over are added to it.
  void PaintTextObjects(std::vector<TRect>* cutOut, bool paintNow);
  // Whether the shown layer holds floating objects.
  bool HasFloatingObjects() const;
  // Paints the object again where it stands; false
  // when it is not shown in the window.
  bool PaintObject(TWPObjectBase* object) override;
  // The painted records of the object (of every object for null) take their device size from their
  // twips size and paint again.
  void UpdateObjects(TWPObjectBase* object) override;
  // Selects the placeholder character of the object with this id (the last one where the object
  // stands more than once): anchor at it, end after it. Nothing when the text holds none.
  void SelectObjectChar(int id) override;
  // Moves the windows of objects shown through a window of their own over their places, and takes
  // down those whose objects are out of the window or no longer placed in the shown layer.
  void PaintWindowControls();
  TWPPrintOptions PrintOptions = 0;  // honoured while printing
  // The pages being printed (from 0; none while the last is below the first): a floating object
  // whose anchor paragraph starts on one of them is printed even where it reaches off the page.
  int PrintFirstPage = 0;
  // While above 0 (a page painted small for a preview), runs of characters lower than this many
  // layout units show as blocks where their words stand, not as unreadable text.
  int SmallTextHeight = 0;
  int PrintLastPage = -1;

  // ---- Edit-box mode ----
  // Turns the mode on when the control has edit-box modes (other than only the cursor check) or a
  // MaxLength, checking the box once; off frees the copy kept for undoing.
  void UpdateEditBoxMode();
  // Whether typing `c` (and `extra` more) keeps the text within MaxLength; backspace always fits.
  bool FitsEditBox(char c, int extra) const;
  // Keeps a copy of the text, cursor and typing attribute before a change, and marks the undo
  // history, which a box that may not grow brings back as they were when the change overflows it.
  void SaveEditBoxState();
  // A deletion comes: nothing kept before may take it back, even when the text still overflows.
  void ForgetEditBoxState() {
    EditBoxSnapshot_ = false;
    ReleaseUndoHistory();
  }
  // After formatting: sizes the box to its text, takes text back from the next editor, and passes
  // text that no longer fits on to it; answers whether the text overflows. Overflowing text leaves
  // this box only after the next editor took it; otherwise it stays, or the change is undone.
  bool CheckEditBox();
  bool EditBoxActive() const { return EditBoxActive_; }
  // How many changes the box has taken back: a change it took back changed nothing.
  int EditBoxTakeBacks() const { return EditBoxTakeBacks_; }
  // A change made of several steps (delete, then insert) is checked once, as a whole: the checks
  // of its steps wait, and the end lays the text out and checks it. The end answers whether the
  // box took the change back.
  void BeginBoxChange() { ++BoxChangeDepth_; }
  bool EndBoxChange();
  bool FlowedOut() const { return FlowedOut_; }
  TWPEditBoxModes EditBoxModes = 0;
  int MaxLength = 0;
  TWPChangeBoxEvent OnEditBoxChangeWidth;
  TWPChangeBoxEvent OnEditBoxChangeHeight;
  TWPFlowTextOutOfBox OnEditBoxTextFlowsOut;
  TWPFlowTextIntoBox OnEditBoxTextFlowsIn;
  TWPCursorLeavesBoxEvent OnEditBoxCursorLeaves;

  // ---- Table columns ----
  // Moves shares of the row between a cell and its right neighbour so that the cell becomes
  // `width` device units wide (the cells of its column too with `wholeColumn`); answers the
  // change made, 0 when nothing changed.
  int SetColumnWidth(TParagraph* cell, int width, bool wholeColumn);
  bool SettingCells = false;
  // Marks the cells of a cell's column (those above and below with the same place in the row) and
  // selects from the top one to the bottom one; outside tables only clears the marks.
  void MarkColumn(TParagraph* par);
  // Marks every cell of `count` rows from the paragraph's row and selects them.
  void MarkRows(TParagraph* par, int count);

  // ---- Change notification ----
  void PostChange(int bits);
  int PendingChanges() const { return PendingChanges_; }
  // The control's handler takes the pending bits.
  int TakeChanges();
  TEditorHost* Host = nullptr;

  // ---- State ----
  // WYSIWYG: fonts are measured on the reference device (the printer the text is laid out for)
  // and their metrics scaled to this layer's resolution, so lines break as they will print.
  // Without a reference device the canvas measures. Either change measures the text anew.
  bool WYSIWYG() const { return WYSIWYG_; }
  void SetWYSIWYG(bool on);
  TCustomCanvas* ReferenceDevice() const { return ReferenceDevice_; }
  void SetReferenceDevice(TCustomCanvas* device);
  TColor Color = clWindow;
  TColor HighLightColor = clHighlight;
  TColor HighLightTextColor = clHighlightText;
  TColor ColorDesktop = clBtnShadow;
  int LastFontHeight = 0;
  bool NumberingText = false;  // the number text of a paragraph is being drawn: no presets
  bool FieldText = false;      // a text field's text is measured or drawn
  // Font state SelectAttrFont leaves for the run being drawn.
  bool RunUnderline = false;
  bool RunDoubleUnderline = false;
  bool RunSuper = false;
  bool RunSub = false;
  bool RunMisspelled = false;
  bool RunPresetBackground = false;
  std::uint8_t LayerMarker = kBodyLayer;  // header or footer text being formatted
  bool HideInsertPoints = false;

 protected:
  bool EndAttrMetrics(const TParagraph* par, int& height, int& base) override;
  // The zoom and the canvas's metrics at it, with the lines as they stand, for a caller that measures
  // the text itself next.
  void SetZoomingMetrics(int percent);

 private:
  friend class TLineBreaker;
  void TakeCanvasMetrics();
  TLineBreaker::TOptions BreakOptions() const;
  // The system's code page in double-byte mode, 0 otherwise: read once for a paragraph's lines, as
  // reading it reads every format of the locale.
  int SystemPairPage() const;
  // One wrap over the whole text; with floating objects the lines take the running y as they go.
  struct TWrapPass {
    TParagraph* FirstBroken = nullptr;
    TParagraph* LastBroken = nullptr;
    bool Everything = false;  // a scroll bar came or went: every paragraph was broken again
  };
  TWrapPass WrapPass(bool remeasure, bool floating, int count);
  // Runs `each` on the first paragraph of every header and footer text, in list order, with the
  // layer marker naming the text's kind, so that objects met meanwhile belong to its layer.
  void ForEachSpecialText(const std::function<void(TParagraph*)>& each);
  // Lays out the header or footer chain that starts with `head` and places its in-line objects.
  void LayoutPageTextChain(TParagraph* head);
  // After a layout in an edit box: lays everything out again and checks the box against it.
  void CheckEditBoxAfterLayout();
  // After a whole layout: frees the records whose placeholders left the text, letting go of the
  // selection first when it is one of them.
  void DropUnusedObjects();
  friend class TOffScreenPaint;
  void PaintLines(const TRect& rect);
  void PaintRulerGuide();
  // How far below the top of `par` the floating objects the text flows around reach, counting
  // those anchored at it, above it or to the page; 0 when none reaches below it.
  int FloatingDepthBelow(TParagraph* par);
  void FillBelowText(const TRect& rect, int lowest);
  bool ShiftCellShare(TParagraph* cell, int width);
  void MarkCell(TParagraph* cell);
  bool LiesBehindText(const TTextObj& record) const;
  // The lines that meet the rectangle and the room below the text.
  void PaintTextArea(const TRect& rect);
  // Paints the lines that meet the rectangle; answers the lowest bottom painted (the rectangle's
  // top when none).
  int PaintVisibleLines(const TRect& rect);
  // The first and last cell of the row `cell` is in. A paint walks a row's cells in order: while it
  // holds PaintedRow_, the row found for one cell serves the cells after it, so painting a row costs
  // its cells once instead of once per painted line.
  struct TRowSpan {
    const TParagraph* First = nullptr;
    const TParagraph* Last = nullptr;
  };
  TRowSpan RowOf(const TParagraph* cell);
  struct TPaintedRow {
    bool Held = false;
    const TParagraph* Cell = nullptr;  // the cell the span was last given for
    TRowSpan Span;
  };
  TPaintedRow PaintedRow_;
  void PaintFloatingObject(TTextObj* record, const TRect& rect);
  bool MeetsWindow(const TRect& rect) const;
  // Shows the object's window over `rect` when it is `inWindow`, the view shows controls and the
  // object is not selected (a selected one shows as its picture, with the selection's frame), else
  // takes it down; true when the window shows the object.
  bool PlaceWindowControl(TWindowControlObject& object, const TTextObj& record, const TRect& rect,
                          bool inWindow);
  bool AnchorPrinted(const TTextObj& record);
  bool TextOverflows();
  void FitEditBoxSize();
  void AskBoxSize(const TWPChangeBoxEvent& event, int width, int height);
  void FlowTextIn();
  bool FlowTextOut();
  void UndoEditBoxChange();
  void UpdateScrollRanges();
  // The in-line objects move with the lines the layout just placed.
  void PlaceObjectsOfLastLayout();
  // systemPage: the system's code page, for double-byte mode (SystemPairPage).
  void MeasureLine(TParagraph* par, TLine* line, bool uniform, const TAttr& uniformAttr, int systemPage);
  // The characters from `from` to `to` (one look) measured as the platform shapes them, where they
  // are of a right-to-left script's page.
  void MeasureShapedRun(TParagraph* par, TLine* line, int from, int to);
  void MeasureObject(TParagraph* par, TAttr& attr);
  void MeasureField(TParagraph* par, TWPObjectField& field, TAttr& attr);
  int FieldWidth(TParagraph* par, TWPObjectField& field, const TAttr& attr);
  // Whether `c` in the look `attr` opens a double-byte pair.
  bool LeadsPair(const TAttr& attr, char c, int systemPage) const;
  void MarkDoubleBytes(TLine* line, int from, int to, int systemPage);
  // The paragraph's pair marks cleared and set again from its bytes as they now stand.
  void MarkDoubleBytesAgain(TParagraph* par, int systemPage);
  struct TDeviceScale;
  class TReferenceFont;
  class TUnzoomedUnits;
  struct TMeasuringDevice;
  void FillFontEntry(TCharWidthTable& entry, const TAttr& attr);
  // The width of a double-byte character in the attribute's own font, on the device the font's other
  // widths come from; false where the device cannot tell.
  bool MeasurePair(TAttr attr, std::string_view pair, int& width);
  void MeasureFontEntry(TCustomCanvas& device, const TDeviceScale& scale, TCharWidthTable& entry,
                        const TAttr& attr);
  void ReferenceChanged();
  int FontHeightFor(const TAttr& attr, bool superOrSub) const;
  // The units per inch a font's points are converted with on the canvas, for text and objects alike.
  int PointResolution() const;
  bool NoCanvas() const { return Canvas_ == nullptr || (PaintMode & PaintModeBit::NoCanvas) != 0; }

  TCustomCanvas* Canvas_ = nullptr;
  TCustomCanvas* ReferenceDevice_ = nullptr;
  bool WYSIWYG_ = false;
  std::unique_ptr<TCustomBitmap> OffScreen_;
  bool PaintingIntoBuffer_ = false;
  int Technology_ = kTechnologyRasterDisplay;
  int Zooming_ = 100;
  int ScreenPpi_ = 96;
  WrtStyle HiddenMask_ = afsHidden;
  TRect WindowBox_;
  bool Measuring_ = false;
  bool FieldsForLayout_ = false;  // fields give the text they measure with (page numbers as nines)
  bool Formatting_ = false;
  bool Wrapping_ = false;
  bool WrapPaintDeferred_ = false;  // a whole layout paints once the wrap inside it is done
  std::uint64_t FillCounter_ = 0;
  int FontCacheMisses_ = 0;
  int PendingChanges_ = 0;
  bool PostOwed_ = false;
  int TextHeightScreen_ = 0;
  std::unique_ptr<TLineBreaker> Breaker_;
  std::unique_ptr<TLinePainter> Painter_;
  TParagraphIndex Index_;
  std::unique_ptr<TWPRTFTextIo> EditBoxCopy_;
  bool EditBoxActive_ = false;
  bool EditBoxCheckPending_ = false;
  bool CheckingEditBox_ = false;
  bool FlowedOut_ = false;
  int EditBoxCursor_ = 0;
  // The selection's anchor and end as absolute positions (-1 without a selection), and its direction.
  int EditBoxSelAnchor_ = -1;
  int EditBoxSelEnd_ = -1;
  bool EditBoxSelReversed_ = false;
  TAttr EditBoxAttr_;
  bool EditBoxSnapshot_ = false;  // the copy holds the state before the change being checked
  int EditBoxTakeBacks_ = 0;
  int BoxChangeDepth_ = 0;
};

#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/component.h"
#include "base/persistent.h"
#include "base/string_list.h"
#include "richtext/model/attr.h"
#include "richtext/model/character_attr.h"
#include "richtext/model/footnote_rec.h"
#include "richtext/model/gauge_level.h"
#include "richtext/model/page_background.h"
#include "richtext/model/par_props.h"
#include "richtext/model/par_style_rec.h"
#include "richtext/model/paragraph.h"
#include "richtext/model/paragraph_chain.h"
#include "richtext/model/paragraph_numbering.h"
#include "richtext/model/sel_attr_summary.h"
#include "richtext/model/special_text_property.h"
#include "richtext/model/text_header.h"
#include "richtext/model/text_obj.h"
#include "richtext/model/text_position.h"
#include "richtext/model/text_replacement.h"
#include "richtext/model/undo_rec.h"
#include "richtext/model/wp_events.h"
#include "richtext/model/wp_list.h"
#include "richtext/model/wp_types.h"

class TWPObjectBase;

// Widths of the 256 characters and one more, then the line height and base line of one font. The
// layout layer keys an entry by font number, size and the style bits that change widths, and
// numbers its fills so that the oldest fill is replaced first.
struct TCharWidthTable {
  std::array<std::int32_t, 257> Widths{};
  std::int16_t Height = 0;
  std::int16_t Base = 0;
  std::int32_t Charset = -1;
  std::uint8_t Font = 0;
  std::uint8_t Size = 0;
  std::uint32_t StyleKey = 0;
  std::uint64_t Fill = 0;
};

// Text layers a document edits: its body or one header or footer text.
constexpr std::uint8_t kBodyLayer = 0;
constexpr std::uint8_t kHeaderLayer = 1;
constexpr std::uint8_t kFooterLayer = 2;

constexpr int kOutlineLevels = 9;
constexpr int kLayoutResolution = 1440;
// Codes the notice hook receives.
constexpr int kNoticeNoFreeTab = 2;

// The in-memory document: a doubly linked chain of paragraphs, each a doubly linked chain of lines,
// with the cursor and selection, the typing attribute, the page settings, the style and numbering
// lists, header and footer texts and in-text object records. Layers above (input and output,
// painting, editing) derive from it and give the virtual operations their meaning.
//
// Positions the document keeps (cursor, selection ends, the saved body cursor, the first paragraph)
// never point at freed records: an operation that frees a line or a paragraph moves them off it, and
// text that is removed or moved into another line takes the positions on it along. Insertions leave
// positions where they are, so a caller inserting at the cursor advances the cursor itself.
class TWPRTFText : public TPersistent {
 public:
  TWPRTFText();
  ~TWPRTFText() override;
  TWPRTFText(const TWPRTFText&) = delete;
  TWPRTFText& operator=(const TWPRTFText&) = delete;

  // ---- Virtual operations the layers above give meaning to ----
  virtual void SetCharAttr(TLine* line, int position, const TAttr& attr);
  // Tells the protected-change hook which protected text an edit hit; `position` ends on its end.
  virtual void DoProtectedChange(TParagraph* par, TLine* line, bool wholeParagraph, int& position);
  virtual std::string GetNumberText(TParagraph* par);
  virtual void SetCurrentAttr(const TAttr& attr);
  virtual void Reformat(int flag);
  virtual void Remeasure();
  virtual void Invalidate();
  // Empties the document to one empty paragraph. Refused (false) while a guarded whole-document
  // operation runs.
  virtual bool Clear();
  virtual bool DeleteSelection();
  virtual void CalcPageOffset();
  virtual void SetParagraphText(int index, std::string_view text, const TAttr* attr);
  virtual int ReplaceLineText(TParagraph* par, TLine* line, std::string_view text, int oldCount, int index);
  virtual void UpdateObjects(TWPObjectBase* object);
  virtual void SelectObject(TTextObj* record);
  virtual void SelectObjectChar(int id);
  virtual bool GetObjectScreenRect(TWPObjectBase* object);
  virtual bool PaintObject(TWPObjectBase* object);
  // The whole document in the format TextSaveFormat names, and back in TextLoadFormat's; false when
  // no writer or reader did it. The input and output layer gives them their meaning.
  virtual bool SaveToStream(TStream& stream);
  virtual bool LoadFromStream(TStream& stream);

  // ---- Records ----
  // Zero-filled records and buffers; a buffer that cannot be had leaves capacity 0.
  TParagraph* NewParagraph();
  TLine* NewLine();
  bool AllocLineChars(TLine* line, int n);
  bool AllocLineAttrs(TLine* line, int n);
  // A copy of the paragraph outside any document: every property, the cell data and each line with
  // its characters and attributes; placeholders keep their tags.
  TParagraphChain DuplicateParagraph(const TParagraph& par);
  // Frees both buffers of a line; the record stays.
  void FreeLine(TLine* line);
  void FreeParObjects(TParagraph* par);
  // Frees a paragraph record and its objects, not its lines.
  void FreeParagraph(TParagraph*& par);
  // Frees every line and paragraph of a chain the document holds, moving its positions and object
  // records off it (a chain no document holds is a TParagraphChain).
  void FreeParagraphChain(TParagraph* first);

  // ---- Memory format ----
  TWPMemoryFormat MemoryFormat() const { return PlainText ? fmPlainText : fmRichText; }
  void SetMemoryFormat(TWPMemoryFormat format);
  void ToRichText();
  void ToPlainText();

  // ---- Font metrics cache ----
  void SetFontCacheSize(int n);
  void ResetFontCache();
  int FontCacheSize() const { return FontCacheCapacity_; }
  int FontCacheUsed() const { return FontCacheUsed_; }
  TCharWidthTable& CurrentFontEntry() { return FontCache_[static_cast<std::size_t>(FontCacheCurrent_)]; }
  int CurrentFontEntryIndex() const { return FontCacheCurrent_; }
  // For the layout layer, which fills the cache: entry n (0-based, below FontCacheSize, else
  // std::out_of_range; made empty when first asked for), the entry measuring reads, and how many
  // entries hold a font.
  TCharWidthTable& FontEntry(int n);
  void SetCurrentFontEntry(int n) {
    FontEntry(n);
    FontCacheCurrent_ = n;
  }
  void SetFontCacheUsed(int n) { FontCacheUsed_ = n; }

  int ScreenToLayout(int value) const;
  int LayoutToScreen(int value) const;

  // ---- Queries ----
  bool IsEmpty() const;
  // 0 for an empty document (no paragraph, or one whose lines are all empty).
  int CountParagraphs() const;
  int ParagraphLengthByIndex(int n) const;
  // Paragraph n (0-based) of the edited layer; null past the end or for a negative n.
  TParagraph* ParagraphByIndex(int n) const;
  // The 1-based rank of `par` counted from `first`; -1 when it is not in that chain.
  static int ParagraphIndexOf(const TParagraph* first, const TParagraph* par);
  // Index of the paragraph in its chain, brought up to date when structural changes made it stale.
  int ParagraphNumber(TParagraph* par) { return Numbering_.Number(par, FirstPar); }
  // For code that links paragraphs itself: the numbers after `lastUnchanged` (null: all) are stale.
  void NoteStructureChange(const TParagraph* lastUnchanged) { Numbering_.Changed(lastUnchanged, FirstPar); }
  const TParagraphNumbering& Numbering() const { return Numbering_; }
  // Counts the paragraphs freed so far: pointers kept from before stay valid while it is unchanged.
  std::uint64_t FreedParagraphs() const { return FreedParagraphs_; }

  // Absolute positions count each paragraph end as one position.
  int GetCursorPosition() const;
  void SetCursorPosition(int position);
  // The place `offset` positions (0 or more; each paragraph end is one) from the start of `par`,
  // which has a line: the end of a line that has a successor is the successor's start, and past
  // the text's end the end of its last line.
  static TTextPosition PlaceFrom(TParagraph* par, int offset);
  // The text of paragraph n, cut to fit the buffer with its terminator and one spare byte; the
  // answer is the length kept, 0 past the last paragraph.
  int GetParagraphText(int n, std::span<char> buffer) const;

  // ---- Paragraph and line operations ----
  // A paragraph whose first line has room for n characters, linked after `after` (left unlinked
  // when `after` is null); `after` then refers to it.
  void InsertParagraph(TParagraph*& after, int n);
  // The same, its first line taking `spare`'s buffers as InsertLine does.
  void InsertParagraph(TParagraph*& after, int n, TLineSlots& spare);
  // A line with room for n characters, linked after `line` when it is not null; `line` then refers
  // to it.
  void InsertLine(TLine*& line, int n);
  // The same, with `spare`'s buffers where they have the room such a line gets (and attributes
  // where the document keeps them): they must be all zero, as new buffers are.
  void InsertLine(TLine*& line, int n, TLineSlots& spare);
  // Capacity becomes n rounded up to even (at most the line limit); false for null or when the
  // buffers cannot be had, which leaves the line as it was.
  bool ResizeLine(TLine* line, int n);
  // The same; the line's former buffers go to `former` instead of being freed.
  bool ResizeLine(TLine* line, int n, TLineSlots& former);
  void DeleteLine(TParagraph* par, TLine* line);
  // Frees a paragraph with its lines, links its neighbours and sets `par` to its successor.
  void DeleteParagraph(TParagraph*& par);
  void InsertTextLine(std::string_view text, const TAttr& attr);
  bool InsertChar(TParagraph* par, TLine* line, char c, int position);
  bool DeleteChar(TParagraph* par, TLine* line, int position);
  // Replaces oldCount characters at index by the text; the answer is the change in length.
  int ReplaceInLine(TParagraph* par, TLine* line, const TAttr* attr, std::string_view text, int oldCount,
                    int index);
  void InsertTextInParagraph(TParagraph* par, int index, const TAttr* attr, std::string_view text);
  // Each range (rising, apart, inside the paragraph's characters) gives way to `text` written in the
  // range's attribute, in one pass over the paragraph's lines: many replacements in one paragraph
  // cost its length once. The caret and the selection keep their characters' places.
  void ReplaceRanges(TParagraph* par, std::span<const TTextReplacement> ranges, std::string_view text);
  void DeleteTextInParagraph(TParagraph* par, int start, int count);
  // Null start: the start of the document; null end: the end of its last line.
  void DeleteRange(TParagraph* startPar, TLine* startLine, int startPos, TParagraph* endPar, TLine* endLine,
                   int endPos);
  void InsertParagraphText(int n, std::string_view text, const TAttr* attr);
  // Links a new paragraph holding the text before the first one, even when the document is one
  // empty paragraph (which InsertParagraphText fills instead), and answers it.
  TParagraph* InsertFirstParagraph(std::string_view text, const TAttr* attr);
  void DeleteParagraphByIndex(int n);
  // Empties every line of the paragraph (the lines stay) and marks it for reformat.
  void EmptyParagraph(TParagraph* par);
  bool SplitParagraph(TParagraph* par, TLine* line, int position);
  // Pastes a chain at the position and takes it over; true when it went in as paragraphs, false when
  // it was merged into a table cell or was empty.
  bool InsertParagraphs(TParagraph*& par, TLine*& line, int& position, TParagraphChain chain);
  bool IsProtectedAt(TParagraph* par, TLine* line, int position);
  // True when exactly one entry of the paragraph's tabs is a decimal tab with a device position;
  // only the first line of a paragraph asks.
  bool HasSingleDecimalTab(const TParagraph* par, const TLine* line) const;
  // The header's pool-full callback: frees pool entries no paragraph of any layer uses.
  void CollectUnusedTabs();
  // Calls `visit` with the first paragraph of every chain that shares the tab pool, the font table
  // and the object records: the edited layer, the body while a header or footer is edited, every
  // header and footer text.
  void ForEachChain(const std::function<void(TParagraph* first)>& visit) const;

  // Pool entries collection keeps although no paragraph uses them yet (a copy's tab map hands them out).
  TTabSet SparedTabs = 0;

  // ---- Header and footer texts ----
  TWPSpecialTextProperty* NewSpecialText();
  TWPSpecialTextProperty* GetSpecialText(std::uint8_t range, std::uint8_t kind);
  TWPSpecialTextProperty* FindSpecialText(std::uint8_t range, std::uint8_t kind) const;
  TWPSpecialTextProperty* GetSpecialTextByIndex(int n) const;
  int SpecialTextCount() const { return static_cast<int>(SpecialTexts_.size()); }
  void ClearSpecialTexts();
  TWPSpecialTextProperty* SpecialTextForPage(int page, std::uint8_t kind, bool isLastPage) const;
  void SelectTextLayer(std::uint8_t layer);
  TWPSpecialTextProperty* LockedText() const { return LockedText_; }
  TWPSpecialTextProperty* EditedText() const { return EditedText_; }

  // ---- Undo and redo ----
  // Steps are recorded for the body text only, before an edit changes a paragraph. The redo stack
  // holds whole-document snapshots; both stacks keep their snapshots within SnapshotLimit bytes
  // (or the newest snapshot alone when it is larger by itself).
  void SaveUndo(TParagraph* par, std::uint8_t kind, TWPUndoKind reported);
  void NewUndoGroup();
  // Undoes every step of the newest group.
  virtual void Undo();
  // Restores the document as it was before the newest Undo.
  virtual void Redo();
  // One snapshot for an operation of many steps, in either mode: records it and suspends recording
  // until EndUndoSnapshot.
  void BeginUndoSnapshot(TWPUndoKind reported);
  void EndUndoSnapshot();
  // Frees `from` and the steps older than it; null or the newest step frees every step and the redo
  // snapshots and starts the group count again.
  void ClearUndo(const TUndoRec* from);
  void SaveRedo();
  // Frees `from` and the snapshots older than it; null frees all.
  void FreeRedo(const TRedoRec* from);
  // The whole document in "RTF" into `stream` (made when null, emptied otherwise); false when
  // nothing could be saved. `endsWithTable` tells whether the text saved ended with a table.
  bool SaveToUndoStream(std::unique_ptr<TMemoryStream>& stream, bool& endsWithTable);
  // Clears the document and, for a stream, loads it in "RTF": the paragraphs saved, without the one
  // the reader adds after a table that ended the text (`endsWithTable`).
  bool LoadFromUndoStream(TMemoryStream* stream, bool endsWithTable);
  // Newest first; empty stacks answer null.
  const TUndoRec* UndoHead() const { return UndoSteps_.empty() ? nullptr : UndoSteps_.back().get(); }
  const TRedoRec* RedoHead() const { return RedoSteps_.empty() ? nullptr : RedoSteps_.back().get(); }
  // Keeps the history as it stands for an edit that may be taken back whole (a box that may not grow
  // refusing what was typed): RollBackUndoHistory then leaves the history as it was here, undo and
  // redo, or empty when it was cleared meanwhile; ReleaseUndoHistory keeps what the edit recorded.
  // A new mark releases the one before.
  void MarkUndoHistory();
  void RollBackUndoHistory();
  void ReleaseUndoHistory();
  // Oldest first.
  const std::vector<std::unique_ptr<TUndoRec>>& UndoSteps() const { return UndoSteps_; }
  const std::vector<std::unique_ptr<TRedoRec>>& RedoSteps() const { return RedoSteps_; }

  // ---- Paragraph building ----
  // Appends a described paragraph after `par` (the end of the chain for null), or fills `par` when it
  // is the document's lone empty paragraph; `par` then refers to it.
  void AppendParagraph(TParagraph*& par, TParProps& d);
  bool KeepLastCellWidth = false;   // AppendTableRow leaves a row's last cell short of the row
  bool RecordTableRowUndo = false;  // AppendTableRow records undo for the cells it makes
  // Makes a paragraph plain as a whole: its cell flags, its mark with the marked count, and its cell
  // record go together. Building and copying call it on the paragraph they fill (the document's lone
  // empty paragraph is reused), so what that becomes, plain paragraph or cell, it is as a whole.
  void MakePlainParagraph(TParagraph* par);
  // Clears a cell's mark and lowers the count with it.
  void DropCellMark(TParagraph* par);
  int MarkedCellCount = 0;  // the paragraphs that carry the cell mark

  // ---- Footnotes and named paragraph formats ----
  // The footnote with the id; null for 0 or when there is none.
  TFootnoteRec* FindFootnote(int id) const;
  void ClearFootnotes();
  // In the order they were added.
  const std::vector<std::unique_ptr<TFootnoteRec>>& Footnotes() const { return Footnotes_; }
  void ClearParStyles();
  const std::vector<std::unique_ptr<TParStyleRec>>& ParStyles() const { return ParStyles_; }

  // ---- Status, progress and page facts ----
  // Builds the text of a status item and hands it to OnSetStatusString.
  void UpdateStatus(TWPStatusItemCont code);
  // Nested progress reported through OnSetGaugeValue in percent of the whole. BeginGauge answers the
  // smallest step difference worth reporting (1 while gauges are off or nobody listens).
  int BeginGauge(int count);
  void StepGauge(int count);
  void EndGauge();
  void SetGaugeShare(int percent);
  void ClearGauges();
  // 0 for an empty document; else 1 + the lines that start a page + the paragraphs after the first
  // with a page break, a line counted once even when both mark it.
  int CountPages() const;
  // Whether the index is the last page's, with the last page index cached until the layout drops
  // LastPageIndexValid.
  bool IsLastPage(int pageIndex);
  // True when every character shows the first character's style bits, colours, font and size.
  bool HasUniformAttributes() const;
  // Marks for reformat the paragraphs holding text of the given kinds (the character presets'
  // kinds); true when any was marked.
  bool InvalidateSpecialText(std::uint32_t kinds);

  // ---- Outline levels ----
  void InitOutlineLevels();

  // ---- Object records ----
  // A new record for the object at the end of the chain, in the edited layer, with an id no other
  // record has (the largest + 1, or the smallest free one once 65535 is taken); null when every id
  // is taken.
  TTextObj* AddObject(TWPObjectBase* object);
  TTextObj* FindObject(int id) const;
  TTextObj* FindObjectByName(std::string_view name) const;
  TWPObjectBase* FindObjectComponentByName(std::string_view name) const;
  // Frees the record and its object; a record whose placeholder an older undo step brings back
  // stays, unplaced, for that step.
  bool DeleteObject(int id);
  // Frees an object no record refers to any more (its own and the document's destroying hooks may
  // keep it); true when it was freed.
  bool FreeObject(TWPObjectBase* object);
  void ClearObjects();
  void ResetObjectMarks();
  // Marks the record of every placeholder in the shown text and the header and footer texts, whether
  // the layout measured it or not (it skips hidden text).
  void MarkPlaceholdersInText();
  // The records CollectUnusedObjects frees: unmarked in-text records of the shown layer that no
  // other text of the layer and no undo step places, and records anchored beyond the last paragraph.
  std::vector<TTextObj*> UnusedObjects() const;
  void CollectUnusedObjects();
  void DeleteAnchoredObjects(int n);
  void ShiftObjectAnchors(int n, bool inserted);
  void CalcObjectSize(TTextObj* record) const;
  void CheckObjectProperties();
  // Called by an object as it is destroyed: records holding it let go.
  void ObjectDestroyed(TWPObjectBase* object);
  TTextObj* FirstObject() const { return FirstObject_; }
  // The layer whose text the document shows: the edited layer, or while a text is locked the layer
  // of that text. New object records belong to it, and collection works on it.
  std::uint8_t ShownLayer() const;

  // ---- State ----
  bool SnapshotForced = false;
  bool RestoringFromUndo = false;
  bool NoBorderInherit = false;  // one-shot: the next new paragraph does not take borders
  bool PlainText = false;
  bool LayerSwitch = true;
  std::vector<std::unique_ptr<TObject>> OwnedObjects;
  int LastPageIndex = 0;
  bool LastPageIndexValid = false;
  std::uint8_t CurrentLayer = kBodyLayer;
  int ScreenResolution;
  bool BulkDeletion = false;
  bool Busy = false;
  bool ExtendedColorMode = false;
  // Double-byte mode: text in a font of an East Asian character set is in that set's double-byte
  // code page, whose pairs layout, editing and the readers and writers keep whole.
  TWPDBCSMode DBCSMode = 0;
  // Line breaks kept in a file: a read sets FormattedLines when the file carries them (and its lines
  // then end where they ended when it was written), unless the document refuses them; with
  // StoreLineBreaks an RTF save writes them.
  bool FormattedLines = false;
  bool RefuseStoredLineBreaks = false;
  bool StoreLineBreaks = false;
  // An RTF save writes the page size and margins as the section's (\pgwsxn, \marglsxn...).
  bool SectionFormat = false;
  // An RTF save leaves the outline levels' numbering out.
  bool NoOutline = false;
  int SnapshotLimit = 1000000;  // bytes of snapshots per undo or redo stack
  std::uint32_t UndoGroup = 0;
  int UndoLock = 0;               // steps are recorded only while this is 0 or less
  bool UndoSuspended = false;     // between BeginUndoSnapshot and EndUndoSnapshot
  bool BuildingTableRow = false;  // steps then record no cursor
  bool LoadingForUndo = false;    // a load restores an undo or redo snapshot
  bool GaugesOff = false;
  std::uint16_t InvalidateObjectId = 0;  // objects InvalidateSpecialText looks for; 0 all
  std::string TextLoadFormat = "AUTO";
  std::string TextSaveFormat = "AUTO";
  // Milliseconds of a steady clock; tests set their own. Snapshots less than kUndoMergeTime apart
  // merge.
  std::function<std::uint32_t()> TickClock;
  bool KeepSpecialTexts = false;  // header and footer texts and the font table survive Clear
  std::uint8_t EditedPageRange = srAllPages;

  // A protection hook decides alone whether a position is protected.
  std::function<bool(TParagraph* par, TLine* line, int position)> ProtectionHook;
  TProtectedChangeEvent OnProtectedChange;
  TWPSetStatusStringEvent OnSetStatusString;
  TWPSetGaugeValueEvent OnSetGaugeValue;
  TWPNotifyUndoChange OnUNDOKindChanged;
  // Called with the object as Sender.
  TTextObjectCheckPropertiesEvent OnTextObjectCheckProperties;
  TWPTextObjectDestroyEvent OnTextObjectDestroying;
  // Told when an object of this document is destroyed, however it goes (a load, a deletion, an
  // undo step), so that holders of object pointers let go of it.
  std::function<void(TWPObjectBase* object)> ObjectGoneHook;
  std::function<void(int code)> OnNotice;

  std::string FileName;
  int CurrentPage = 0;
  int PageCount = 0;
  int VertPosition = 0;
  // The editor control: the Sender of every event the document fires.
  TComponent* EditorControl = nullptr;
  TComponent* SecondControl = nullptr;
  TWPEditOptions EditOptions = wpObjectDeletion;
  int BandLineHeight = 283;  // twips, merge start and end paragraphs

  // The body's first paragraph and cursor while a header or footer layer is edited.
  TParagraph* BodyFirstPar = nullptr;
  TTextPosition BodyCursor;

  TParagraph* FirstPar = nullptr;  // of the edited layer
  TTextHeader Header;
  TPageBackground PageBackground;  // a new load replaces it
  // A background the program set on the editor is saved with the document, as one a document
  // brought always is.
  bool BackgroundSaveToFile = false;
  TWPList TableDefs{12};
  TWPList TagNames{0};  // names of insert points and automatic text

  TTextPosition SelAnchor;
  TTextPosition SelEnd;
  bool SelReversed = false;  // the end lies before the anchor
  TTextPosition Cursor;

  TWPStyleList StyleList;
  TWPNumberStyleList NumberStyles;

  TCharacterAttr InsertPointAttr;
  TCharacterAttr HiddenTextAttr;
  TCharacterAttr AutomaticTextAttr;
  TCharacterAttr HyperlinkTextAttr;
  TCharacterAttr ProtectedTextAttr;
  TCharacterAttr BookmarkTextAttr;
  TCharacterAttr FieldObjectTextAttr;

  TStringList BookmarkNames;

  TAttr CurrentAttr;   // typing attribute
  TAttr DefaultAttr;   // default font and size
  TAttr FallbackAttr;  // text inserted without an attribute

  std::int16_t DefaultLineHeight = 16;
  bool InsertMode = true;
  TProtectProp ProtectedProp = 0;
  bool ProtectionOverride = false;        // every position counts as unprotected
  bool ProtectionSuspended = false;       // character and paragraph protection are not checked
  bool ProtectedChangeSuspended = false;  // the protected-change hook is not called
  bool AllowHiddenParagraphs = false;     // editing may enter hidden paragraphs

  int LayoutResolution = kLayoutResolution;  // layout units per inch of the window, zoom included
  TWPScreenResMode ScreenResMode = rmNormal;

  std::array<TNumberLevel, kOutlineLevels> OutlineLevels{};
  std::array<int, kOutlineLevels> OutlineIndents{};

  bool HasSelection() const { return SelAnchor.Par != nullptr && SelEnd.Par != nullptr; }
  void ClearSelection();

 private:
  friend class TWPSpecialTextProperty;

  // Position bookkeeping.
  template <class F>
  void ForEachTrackedPosition(F&& visit) {
    visit(Cursor);
    visit(SelAnchor);
    visit(SelEnd);
    visit(BodyCursor);
    if (LockedText_ != nullptr) {
      visit(LockedText_->SavedCursor_);
      visit(LockedText_->SavedSelAnchor_);
      visit(LockedText_->SavedSelEnd_);
    }
  }
  void ReplaceChainHead(TParagraph* oldHead, TParagraph* newHead);
  void PositionsOnParagraphTo(const TParagraph* par, const TTextPosition& target);
  void PositionsOnLineTo(const TLine* line, const TTextPosition& target);
  void PositionsOfLineToParagraph(const TLine* line, TParagraph* par);
  void PositionsAfterSplit(TLine* line, int at, TParagraph* tailPar, TLine* tail);
  void PositionsAfterRemoval(const TLine* line, int at, int count);
  void PositionsInRangeTo(const TTextPosition& a, const TTextPosition& b);
  void ForgetFreedParagraph(const TParagraph* par);
  void ForgetFreedLine(const TLine* line);
  void ResetNumbering() { Numbering_.Reset(); }

  // Text helpers shared by the edits.
  TAttr NeighbourAttr(const TLine* line, int index) const;
  bool EnsureCapacity(TLine* line, int needed);
  TLine* SplitLine(TParagraph* par, TLine* line, int at, int extra);
  TLine* AddTextLines(TParagraph* par, TLine* after, std::string_view text, const TAttr* attr);
  // The line's characters and attributes become these.
  void WriteLineContent(TParagraph* par, TLine* line, std::string_view chars, std::span<const TAttr> attrs);
  void StoreText(TLine* line, int at, std::string_view text, const TAttr& attr);
  void RemoveChars(TLine* line, int at, int count);
  void DetachObjectChars(const TLine* line, int from, int count);
  void DetachObjectsInParagraph(const TParagraph* par);
  void InheritParagraph(TParagraph* par, const TParagraph* from);
  void JoinNextParagraph(TParagraph* par);
  void JoinNextLine(TParagraph* par, TLine* line);
  void AppendLines(TParagraph* to, TParagraph* from);
  TParagraph* NewLinkedParagraph(TParagraph* after, int n, TLineSlots& spare);
  void FillFirstLine(TParagraph* par, std::string_view text, const TAttr* attr);
  TLine* LineAtIndex(TParagraph* par, int& index) const;
  bool ProtectedChar(const TAttr& attr) const;
  void RemoveUnprotected(TParagraph* par, TLine* line, int at, int count);
  void EmptyLine(TLine* line);
  TLine* InsertChainIntoCell(TParagraph* par, TLine* line, int position, TParagraphChain& chain);
  bool PutInOrder(TTextPosition& a, TTextPosition& b) const;

  // Object helpers.
  int ReferenceCount(const TWPObjectBase* object) const;
  void UnlinkRecord(TTextObj* record);
  bool RunDestroyingHooks(TWPObjectBase* object);
  std::uint16_t NextObjectId() const;
  std::vector<bool> PlacedInOtherTexts(std::uint8_t layer) const;
  std::vector<bool> PlacedInUndoSteps() const;
  void KeepRecordsOfUndoSteps(TTextObj*& chain);

  // Undo.
  // `requested` is the kind the caller asked for, `kind` what the mode makes of it.
  void PushUndoStep(std::uint8_t kind, std::uint8_t requested, TParagraph* par, TWPUndoKind reported);
  void KeepInSnapshot(TUndoRec& snapshot, std::uint8_t requested, TParagraph* par);
  std::int32_t StepParagraphNumber(std::uint8_t kind, TParagraph* par);
  void RecordStepData(TUndoRec& step, TParagraph* par);
  bool RecordSnapshot(TUndoRec& step);
  // Records the snapshot or raises EUndoRecordError, the steps before left as they are.
  void RequireSnapshot(TUndoRec& step);
  void BoundUndoSnapshots();
  void BoundRedoSnapshots();
  void ClearUndoSteps();
  void ReportUndoKind(TWPUndoKind before);
  void UndoStep(const TUndoRec& step);
  // A step or snapshot taken off its stack: kept by the history's mark when it is one the marked
  // edit found, freed otherwise.
  void DropUndoStep(std::unique_ptr<TUndoRec> step);
  void DropRedoStep(std::unique_ptr<TRedoRec> redo);
  void ReplaceLines(TParagraph* par, TLine* lines);
  void DropParagraphAfterLastRow();
  void KeepAsDelta(TUndoRec& older, const TParagraph& newer);
  bool RestoreDelta(TParagraph* par, const TUndoRec& step);
  TLine* LinesOfLengths(std::string_view text, const TAttr* attrs, bool withAttrs,
                        std::span<const std::uint16_t> lengths);
  void RecreateParagraph(const TUndoRec& step);
  TParagraphChain CopyParagraph(TParagraph* par);
  TParagraph* ParagraphAt(int n);
  TUndoCursor CursorNow();
  void PlaceCursor(const TUndoCursor& where);
  std::uint32_t Ticks() const;

  // Paragraph building.
  std::string_view PlaceDescribedObject(TParProps& d, TAttr& attr);
  TParagraph* ParagraphToFill(TParagraph* par, int length);
  static bool IsLoneEmptyParagraph(const TParagraph* par);
  void FillDescribedText(TParagraph* par, std::string_view text, const TAttr& attr, const TAttr* chars);
  friend void AppendTableRow(TWPRTFText& doc, TParagraph*& par, std::span<TParProps> cells);
  friend TParagraph* SplitCell(TWPRTFText& doc, TParagraph* par, bool moveText);
  friend TParagraph* MergeCellWithNext(TWPRTFText& doc, TParagraph* cell);
  friend TFootnoteRec* AddFootnote(TWPRTFText& doc, char mark, int number, std::string_view text);
  friend int AddParStyle(TWPRTFText& doc, const TParProps& d, std::string_view name);

  // Progress.
  void ReportGauge(int value);
  bool GaugesWanted() const;
  friend void GetSelectionAttributes(TWPRTFText& doc, TSelAttrSummary& summary, bool fill);

  // Layers.
  void LeaveLayer();
  void UnlockAndLeaveLayers();

  std::vector<TWPSpecialTextProperty*> SpecialTexts_;
  TWPSpecialTextProperty* LockedText_ = nullptr;
  TWPSpecialTextProperty* EditedText_ = nullptr;
  // Entries are made as the layout layer first asks for them: most documents measure a few fonts,
  // and a whole cache costs every new document about 50 KB of zeroed memory. A deque keeps the
  // entries in place as it grows, so references to them stay valid.
  std::deque<TCharWidthTable> FontCache_;
  int FontCacheCapacity_ = 1;
  int FontCacheUsed_ = 1;
  int FontCacheCurrent_ = 0;
  TTextObj* FirstObject_ = nullptr;
  TParagraphNumbering Numbering_;
  std::uint64_t FreedParagraphs_ = 0;
  // Vectors rather than deques: a deque takes memory as soon as it is made, and most texts (copies,
  // texts that only lay out) never record a step. Only a history over its limit drops steps at the
  // front, its oldest.
  std::vector<std::unique_ptr<TUndoRec>> UndoSteps_;  // oldest first
  std::vector<std::unique_ptr<TRedoRec>> RedoSteps_;
  std::optional<TUndoHistoryMark> HistoryMark_;
  std::vector<TGaugeLevel> Gauges_;  // innermost last
  std::vector<std::unique_ptr<TFootnoteRec>> Footnotes_;
  std::vector<std::unique_ptr<TParStyleRec>> ParStyles_;
};

// The values of a description whose mask bits are set; the spacing-multiple, page-break and, with
// its bit, protected flags follow their bits whether set or clear. No page break on a first paragraph.
void ApplyParProps(TWPRTFText& doc, TParagraph* par, const TParProps& d);
// Appends a table row of the described cells after `par` (after the last cell of its row when it is
// a cell); `par` then refers to the last cell. Widths are in 255ths of the row and never pass 255.
void AppendTableRow(TWPRTFText& doc, TParagraph*& par, std::span<TParProps> cells);

// Splits a cell (a paragraph outside tables first becomes a one-cell row) into two halves of its
// width; with `moveText` the text goes to the new cell. The answer is the new cell.
TParagraph* SplitCell(TWPRTFText& doc, TParagraph* par, bool moveText);
// Merges a cell with the cell after it, or the last cell of a row into the cell before it; a lone cell
// only loses its border. The answer is the cell that stays.
TParagraph* MergeCellWithNext(TWPRTFText& doc, TParagraph* cell);

// A new footnote whose id is the largest + 1 (1 for the first; the smallest free id once 65535 is
// taken); null when every id is taken.
TFootnoteRec* AddFootnote(TWPRTFText& doc, char mark, int number, std::string_view text);
// The number of the named format (name cut to 8 characters, upper case): an existing name keeps its
// format and number; a new one gets the largest number + 1 (the smallest free one once 255 is
// taken) and a copy of the description that points at nothing of the caller's. 0 when every number
// is taken.
int AddParStyle(TWPRTFText& doc, const TParProps& d, std::string_view name);
// By number when it is not 0, else by name; hands back number and stored name. Null (number 0) when
// there is none.
const TParStyleRec* FindParStyle(const TWPRTFText& doc, std::string& name, int& number);
// Table definitions: three values under a table number.
std::int32_t AddTableDef(TWPRTFText& doc, std::string_view name, std::int32_t a, std::int32_t b,
                         std::int32_t c);
// Replaces name (cut to 100 characters) and values; false when there is no such definition.
bool UpdateTableDef(TWPRTFText& doc, std::int32_t number, std::string_view name, std::int32_t a,
                    std::int32_t b, std::int32_t c);
// A table definition as the document's table list keeps it behind its name: the room the table's
// rows leave right of them, their left offset and the gap between a cell's edge and its text, twips.
// The stored block holds the three values in that order.
struct TTableDef {
  std::string Name;
  std::int32_t Right = 0;
  std::int32_t Left = 0;
  std::int32_t Gap = 0;
};
// The definition under a table number; none when the table has no definition.
std::optional<TTableDef> FindTableDef(const TWPRTFText& doc, std::int32_t number);

// The summary of the selection (or, without one, of the cursor position); with `fill` the summary
// starts afresh from the start point, else the walk adds to what it holds.
void GetSelectionAttributes(TWPRTFText& doc, TSelAttrSummary& summary, bool fill);
// The text and background colour of an attribute: whole bytes in the extended colour mode, else
// the low and high four bits of the colour byte.
std::uint8_t TextColorOf(const TAttr& attr, bool extendedColors);
std::uint8_t BackgroundColorOf(const TAttr& attr, bool extendedColors);

// The reported kind of the newest undo step, 0 when there is none.
TWPUndoKind GetUndoKind(const TWPRTFText& doc);

// Copies up to `count` characters from character index `start` of the paragraph into the buffer,
// zero-terminated; never more than the buffer holds. The answer is the number copied.
int CopyParagraphText(const TParagraph* par, int start, std::span<char> buffer, int count);

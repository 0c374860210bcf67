// The main window's pages: one editor per tab sheet, set up for new documents, and the reading and
// writing of one page.
#include <utility>

#include "apps/editor/document_format.h"
#include "apps/editor/editor_class.h"
#include "apps/editor/frm_kesto_editor.h"
#include "base/exception.h"
#include "base/file_name.h"
#include "base/scoped_value.h"
#include "richtext/editor/win/wp_ruler.h"
#include "richtext/editor/win/wp_tool_bar.h"
#include "richtext/editor/win/wp_vert_ruler.h"
#include "richtext/model/word_delimiters.h"
#include "win/page_control.h"

namespace {

// As wide as the horizontal ruler is high.
constexpr int VertRulerWidth = 26;

// The characters that end a word in the editor's documents; the apostrophe and the at sign belong to
// words, so "don't" and an e-mail address are checked as one word.
void SetEditorWordDelimiters() {
  constexpr std::pair<int, int> ending[] = {{33, 38},   {40, 47},   {58, 63},   {91, 96},
                                            {123, 126}, {130, 130}, {132, 132}, {145, 151},
                                            {161, 163}, {171, 171}, {187, 187}, {191, 191}};
  for (const auto& [first, last] : ending)
    for (int code = first; code <= last; ++code) WordDelimiters[static_cast<std::size_t>(code)] = true;
  WordDelimiters['\''] = false;
  WordDelimiters['@'] = false;
}

TWPLayoutMode LayoutModeOf(std::int32_t stored) {
  constexpr TWPLayoutMode modes[] = {wplayNormal, wplayPageGap, wplayLayout};
  return modes[stored >= 0 && stored < 3 ? stored : 0];
}

void ApplyNewDocumentDefaults(TEditorClass& editor, const TNewDocumentDefaults& page) {
  TTextHeader& header = editor.Document().Header;
  header.LoadOptions = soIgnoreWordwrapInformation;
  editor.Document().DefaultFont().SetName(page.FontName);
  editor.Document().DefaultFont().SetSize(page.FontSize);
  header.SetDefaultTabstop(page.TabStop);
  header.DefaultPageWidth = page.PageWidth;
  header.DefaultPageHeight = page.PageHeight;
  header.DefaultTopMargin = page.TopMargin;
  header.DefaultBottomMargin = page.BottomMargin;
  header.DefaultLeftMargin = page.LeftMargin;
  header.DefaultRightMargin = page.RightMargin;
  header.DefaultMarginHeader = 0;
  header.DefaultMarginFooter = 0;
  header.SetPageWidth(page.PageWidth);
  header.SetPageHeight(page.PageHeight);
  header.SetTopMargin(page.TopMargin);
  header.SetBottomMargin(page.BottomMargin);
  header.SetLeftMargin(page.LeftMargin);
  header.SetRightMargin(page.RightMargin);
  header.SetMarginHeader(0);
  header.SetMarginFooter(0);
  header.SetLandscape(page.Landscape);
}

// How the document's special texts stand out on screen: hidden text on green, automatic text grey
// with a light blue underline, hyperlinks in green, protected text on silver and bookmarks on purple.
void SetSpecialTextLooks(TWPRTFText& doc) {
  constexpr TColor Green = 0x008000;
  constexpr TColor LightBlue = 0xFF8080;
  constexpr TColor Grey = 0x808080;
  constexpr TColor Silver = 0xC0C0C0;
  constexpr TColor Purple = 0x800080;
  doc.HiddenTextAttr.SetBackgroundColor(Green);
  doc.HiddenTextAttr.SetUseUnderlineColor(true);
  doc.AutomaticTextAttr.SetUnderline(tsTRUE);
  doc.AutomaticTextAttr.SetUnderlineColor(LightBlue);
  doc.AutomaticTextAttr.SetBackgroundColor(Grey);
  doc.AutomaticTextAttr.SetUseUnderlineColor(true);
  doc.HyperlinkTextAttr.SetTextColor(Green);
  doc.HyperlinkTextAttr.SetUseTextColor(true);
  doc.ProtectedTextAttr.SetBackgroundColor(Silver);
  doc.ProtectedTextAttr.SetUseBackgroundColor(true);
  doc.BookmarkTextAttr.SetItalic(tsFALSE);
  doc.BookmarkTextAttr.SetUnderline(tsIgnore);
  doc.BookmarkTextAttr.SetBackgroundColor(Purple);
  doc.BookmarkTextAttr.SetUseUnderlineColor(false);
  doc.BookmarkTextAttr.SetUseBackgroundColor(true);
}

}  // namespace

int TfrmKestoEditor::PageCount() const {
  return Closing_ ? 0 : pgcEditTab->PageCount();
}

int TfrmKestoEditor::ActivePageIndex() const {
  return pgcEditTab->ActivePageIndex();
}

void TfrmKestoEditor::SetActivePageIndex(int index) {
  pgcEditTab->SetActivePageIndex(index);
}

TEditorClass* TfrmKestoEditor::EditorOfPage(int index) const {
  if (index < 0 || index >= PageCount()) throw Exception(MessageText(TEditorMessage::NoPage));
  TTabSheet* sheet = pgcEditTab->Pages(index);
  auto* editor = sheet->ControlCount() > 0 ? dynamic_cast<TEditorClass*>(sheet->Controls(0)) : nullptr;
  if (editor == nullptr) throw Exception(MessageText(TEditorMessage::NoPage));
  return editor;
}

TEditorClass* TfrmKestoEditor::ActiveEditor() const {
  return EditorOfPage(ActivePageIndex());
}

void TfrmKestoEditor::MakeStartPage() {
  NewPage();
  StartPageWaiting_ = true;
}

void TfrmKestoEditor::ShowStartPage() {
  {
    const TScopedValue pageFirst(ShowingPageFirst_, true);
    Show();
  }
  if (TEditorClass* editor = PageCount() > 0 ? ActiveEditor() : nullptr) UpdateWindow(editor->Handle());
  GiveBarListsWindows();
  TakeForeground();
  RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void TfrmKestoEditor::NewPage() {
  if (std::exchange(StartPageWaiting_, false)) {
    // Made before the window had one, the page takes the keyboard now.
    TEditorClass* editor = ActiveEditor();
    if (HandleAllocated() && editor->CanFocus()) SetActiveControl(editor);
    return;
  }
  auto* sheet = new TTabSheet(pgcEditTab);
  // Where the page shows between its rulers and its editor, the mouse takes the cross.
  sheet->SetCursor(crCross);
  // The editor comes first among the sheet's controls: that is how a page's editor is found.
  auto* editor = new TEditorClass(sheet);
  // Set before the editor has a window: each of them makes its window anew.
  editor->SetBorderStyle(bsSingleBorder);
  editor->SetScrollBars(ssBoth);
  editor->SetParent(sheet);
  const TWPRulerUnit units = Settings_.EnglishUnits ? wrInch : wrCentimeter;
  auto* ruler = new TWPRuler(sheet);
  ruler->SetParent(sheet);
  ruler->SetAlign(alTop);
  ruler->SetDrawOptions(wrShowNumbers | wrShowLines);
  // A page wider than the window keeps its right indent marker at the ruler's edge, where the user
  // can see and take it.
  ruler->SetOptions(wrShowTabSelector | wrShowTabStops | wpUseIntervalls | wpDrawIndentLine |
                    wpKeepMarksVisible);
  ruler->SetUnits(units);
  ruler->SetVisible(Settings_.HorizRuler);
  auto* vertRuler = new TWPVertRuler(sheet);
  vertRuler->SetParent(sheet);
  vertRuler->SetAlign(alLeft);
  vertRuler->SetWidth(VertRulerWidth);
  vertRuler->SetDrawOptions(wrShowNumbers | wrShowLines);
  vertRuler->SetUnits(units);
  vertRuler->SetVisible(Settings_.VertRuler);
  editor->SetWPRuler(ruler);
  editor->SetWPVertRuler(vertRuler);
  editor->SetWPToolBar(FormatToolBar);
  SetEditorWordDelimiters();
  editor->SetLayoutMode(wplayFullLayout);
  ApplyNewDocumentDefaults(*editor, Settings_.NewDocument);
  // Text typed into the empty page takes the new-document font too.
  editor->GetModeControl().SetFontName(Settings_.NewDocument.FontName);
  editor->GetModeControl().SetSize(Settings_.NewDocument.FontSize);
  // Print one copy (the printer's own count decides), with headers and footers on every page.
  editor->PrintParameter().NumberOfCopies = 0;
  editor->PrintParameter().SetPrintHeaderFooter(wprOnAllPages);
  editor->SetScreenResMode(rm1440);
  // HTML comments are dropped on reading rather than turned into notes in the text.
  editor->Document().HTMLStoreComment = shcOFF;
  // Chinese, Japanese and Korean text, in fonts of those scripts' character sets, is read and kept in
  // their double-byte code pages, each pair measured and edited as one character.
  editor->SetDBCSMode(wpdb_Enabled | wpdb_CalcCharWidth);
  // Page numbers in the gap between pages; underlines drawn thin at every zoom.
  editor->SetViewOptions(wpShowPageNRinGap | wpDrawFineUnderlines);
  // Undo and Redo, with their keys, in snapshot steps; tables and objects can be sized and moved.
  editor->SetEditOptions(wpTableResizing | wpTableColumnResizing | wpObjectMoving | wpObjectResizingWidth |
                         wpObjectResizingHeight | wpObjectResizingKeepRatio | wpObjectSelecting |
                         wpObjectDeletion | wpSpreadsheetCursorMovement | wpActivateUndo |
                         wpActivateUndoHotkey | wpStreamUndoOperation | wpActivateRedo |
                         wpActivateRedoHotkey | wpMoveCPOnPageUpDown);
  editor->SetHighLightColor(clHighlight);
  SetSpecialTextLooks(editor->Document());
  editor->HyperLinkCursor = crHandPoint;
  editor->WantTabs = true;
  editor->SetAlign(alClient);
  editor->SetXOffset(16);
  editor->Modified = false;
  editor->SetZooming(Settings_.ZoomSetting);
  editor->SetAutoZoom(static_cast<TWPAutoZoom>(Settings_.AutoZoom));
  editor->SetLayoutMode(LayoutModeOf(Settings_.LayoutMode));
  editor->OnChange = [this](TObject* sender) { EditorChange(sender); };
  editor->OnMouseUp = [this](TObject*, TMouseButton button, TShiftState, int, int) { EditorMouseUp(button); };
  // The document reports every move of the caret through these.
  editor->OnXPosChanged = [this](TObject*) { CaretMoved(); };
  editor->OnYPosChanged = [this](TObject*) { CaretMoved(); };
  editor->OnClick = [this](TObject*) { UpdateControls(); };
  // A selection made or removed, or the clipboard filled, enables Cut, Copy and Paste at once.
  editor->EditStateEvent = [this](TObject*, bool, bool) { UpdateControls(); };
  // The page gets its windows once it is set up: each setting made on a window would lay out and
  // paint the empty page again.
  sheet->SetPageControl(pgcEditTab);
  pgcEditTab->SetActivePage(sheet);
  if (HandleAllocated() && editor->CanFocus()) SetActiveControl(editor);
}

void TfrmKestoEditor::FreePage(int index) {
  if (index < 0 || index >= pgcEditTab->PageCount()) return;
  // The sheet takes its editor with it.
  delete pgcEditTab->Pages(index);
}

int TfrmKestoEditor::PageIndexOf(const TEditorClass* editor) const {
  for (int index = 0; index < PageCount(); ++index)
    if (EditorOfPage(index) == editor) return index;
  return -1;
}

void TfrmKestoEditor::FreeActivePage() {
  FreePage(ActivePageIndex());
}

int TfrmKestoEditor::LoadPage(int index, const std::string& path) {
  TEditorClass& editor = *EditorOfPage(index);
  const std::string format = LoadFormatFor(path);
  editor.Document().TextLoadFormat = format;
  editor.Document().TextSaveFormat = format;
  editor.LoadFromFile(path);
  const int status = editor.GetLastIOResult();
  if (status == 0) {
    editor.SetFileName(path);
    editor.Modified = false;
    editor.SetCaretPosition(0);
    editor.Hint = path;
  }
  return status;
}

bool TfrmKestoEditor::WritePage(int index) {
  TEditorClass& editor = *EditorOfPage(index);
  const std::string format = SaveFormatFor(editor.FileName);
  editor.Document().TextSaveFormat = format;
  editor.Document().TextLoadFormat = format;
  if (!editor.SaveToFile(editor.FileName)) {
    ReportWriteFailure(editor);
    return false;
  }
  editor.Modified = false;
  editor.SetTabCaption(ExtractFileName(editor.FileName));
  return true;
}

void TfrmKestoEditor::EditorChange(TObject* sender) {
  auto* editor = dynamic_cast<TEditorClass*>(sender);
  if (editor == nullptr) return;
  const std::string name = ExtractFileName(editor->FileName);
  editor->SetTabCaption(editor->Modified ? name + "*" : name);
}

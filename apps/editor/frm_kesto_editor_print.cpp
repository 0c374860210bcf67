// Printing from the main window: the active page or every page, after the print dialog, and the
// active page's page layout and print preview.
#include <array>

#include "apps/editor/editor_class.h"
#include "apps/editor/frm_kesto_editor.h"
#include "base/exception.h"
#include "richtext/editor/printer_engine.h"
#include "richtext/editor/win/wp_page_prop_dlg.h"
#include "richtext/editor/win/wp_preview_dlg.h"
#include "richtext/model/text_header.h"
#include "win/print_dialog.h"
#include "win/printer.h"
#include "win/screen.h"

void TfrmKestoEditor::PrintPage(int index) {
  TEditorClass& editor = *EditorOfPage(index);
  if (editor.Print() == TWPPrintOutcome::Failed)
    throw Exception(MessageText(TEditorMessage::PrintFailed, {editor.TabCaption}));
}

bool TfrmKestoEditor::PrinterInstalled() {
  if (!Printer().Printers().empty()) return true;
  ShowBox(MessageText(TEditorMessage::NoPrinter), MB_OK | MB_ICONINFORMATION);
  return false;
}

void TfrmKestoEditor::FilePrint() {
  const int index = ActivePageIndex();
  EditorOfPage(index);
  if (!PrinterInstalled() || !PrintDialog1->Execute()) return;
  const TScreenCursorScope busy;
  PrintPage(index);
}

void TfrmKestoEditor::FilePrintNow() {
  const int index = ActivePageIndex();
  EditorOfPage(index);
  if (!PrinterInstalled()) return;
  const TScreenCursorScope busy;
  PrintPage(index);
}

void TfrmKestoEditor::FilePrintPages() {
  TEditorClass& editor = *EditorOfPage(ActivePageIndex());
  if (PrinterInstalled()) editor.PrintDialog();
}

void TfrmKestoEditor::FilePrintAll() {
  if (PageCount() == 0 || !PrinterInstalled() || !PrintDialog1->Execute()) return;
  const TScreenCursorScope busy;
  for (int index = 0; index < PageCount(); ++index) PrintPage(index);
}

void TfrmKestoEditor::FilePrinterSetup() {
  if (PrinterInstalled()) PrinterSetupDialog1->Execute();
}

namespace {

// What the page dialog may change: paper, margins and orientation.
std::array<int, 7> PageSettings(const TTextHeader& header) {
  return {header.GetPageWidth(),     header.GetPageHeight(), header.GetTopMargin(),
          header.GetBottomMargin(),  header.GetLeftMargin(), header.GetRightMargin(),
          int{header.GetLandscape()}};
}

}  // namespace

void TfrmKestoEditor::FilePageSetup() {
  TEditorClass& editor = *EditorOfPage(ActivePageIndex());
  const TTextHeader& header = editor.Document().Header;
  const std::array<int, 7> before = PageSettings(header);
  TWPPagePropDlg dialog(nullptr);
  dialog.SetEditBox(&editor);
  dialog.Execute();
  if (PageSettings(header) == before) return;
  editor.Reformat();
  editor.SetModified();
}

void TfrmKestoEditor::FilePrintPreview() {
  TEditorClass& editor = *EditorOfPage(ActivePageIndex());
  WPPreviewDlg1->SetEditBox(&editor);
  WPPreviewDlg1->Execute();
}

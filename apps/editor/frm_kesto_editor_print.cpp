// Printing from the main window: the active page or every page, after the print dialog.
#include "apps/editor/editor_class.h"
#include "apps/editor/frm_kesto_editor.h"
#include "base/exception.h"
#include "richtext/editor/printer_engine.h"
#include "win/print_dialog.h"
#include "win/screen.h"

void TfrmKestoEditor::PrintPage(int index) {
  TEditorClass& editor = *EditorOfPage(index);
  if (editor.Print() == TWPPrintOutcome::Failed)
    throw Exception("Printing " + editor.TabCaption + " failed.");
}

void TfrmKestoEditor::FilePrint() {
  const int index = ActivePageIndex();
  EditorOfPage(index);
  if (!PrintDialog1->Execute()) return;
  const TScreenCursorScope busy;
  PrintPage(index);
}

void TfrmKestoEditor::FilePrintAll() {
  if (PageCount() == 0 || !PrintDialog1->Execute()) return;
  const TScreenCursorScope busy;
  for (int index = 0; index < PageCount(); ++index) PrintPage(index);
}

void TfrmKestoEditor::FilePrinterSetup() {
  PrinterSetupDialog1->Execute();
}

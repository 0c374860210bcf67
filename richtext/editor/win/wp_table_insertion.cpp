#include "richtext/editor/win/wp_table_insertion.h"

#include "richtext/editor/table_row_cells.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/model/undo_snapshot_scope.h"

namespace {

constexpr std::uint8_t kTableParagraphUndo = 6;
constexpr TWPUndoKind kTableInsertedUndo = 2;
constexpr int kTableCursorRight = 7;

bool IsTableParagraph(const TParagraph* par) {
  return par != nullptr && (par->Flags & parInTable) != 0;
}

}  // namespace

void InsertTableWithTexts(TWPCustomRtfEdit& edit, int columns, int rows, std::span<const std::string> texts,
                          bool borders) {
  if (columns < 1 || rows < 1) return;
  TWPRTFTextInput& doc = edit.Document();
  while (IsTableParagraph(doc.Cursor.Par) && doc.Cursor.Par->Next != nullptr) {
    TParagraph* next = doc.Cursor.Par->Next;
    doc.Cursor = {next, next->FirstLine, 0};
  }
  if (doc.Cursor.Par == nullptr || IsTableParagraph(doc.Cursor.Par)) return;
  doc.SelectRange(0, 0);
  if (doc.Cursor.Par->Next == nullptr) {
    edit.InsertText("\r");
    edit.CursorPriorChar();
  }
  doc.NewUndoGroup();
  doc.SaveUndo(doc.Cursor.Par, kTableParagraphUndo, kTableInsertedUndo);
  edit.AddTableDefinition("", 0, 0, 0);
  const TAttr attr = edit.GetCurrentAttr();
  // Each row goes right after the caret's paragraph, so the last row is added first.
  for (int row = rows - 1; row >= 0; --row) {
    std::vector<TParProps> cells = NewTableRowCells(columns, row == 0, row == rows - 1, borders, attr, texts);
    edit.AppendParagraphs(cells);
  }
  edit.MoveCursor(kTableCursorRight, false);
}

void InsertTable(TWPCustomRtfEdit& edit, int columns, int rows, bool borders) {
  const TUndoSnapshotScope snapshot(edit.Document());
  InsertTableWithTexts(edit, columns, rows, {}, borders);
}

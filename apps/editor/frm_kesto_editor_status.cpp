// The status bar of the main window: the caret's line, column and position in the active page, the
// typing mode, the lock keys and the hint of the control under the mouse.
#include "apps/editor/editor_class.h"
#include "apps/editor/frm_kesto_editor.h"
#include "base/format_float.h"
#include "win/application.h"
#include "win/status_bar.h"

namespace {

enum TStatusPanelIndex { spLine, spColumn, spPosition, spTypingMode, spCapsLock, spNumLock, spHint };
constexpr int PanelWidths[] = {50, 50, 70, 45, 45, 45, 50};

bool KeyToggled(int key) {
  return (GetKeyState(key) & 1) != 0;
}

}  // namespace

void TfrmKestoEditor::CreateStatusPanels() {
  for (int width : PanelWidths) StatusBar->Panels().Add().SetWidth(width);
  Application.OnHint = [this](TObject*) { StatusBar->Panels()[spHint].SetText(Application.Hint()); };
  UpdateLockKeyPanels();
}

void TfrmKestoEditor::UpdateCaretPanels() {
  TStatusPanels& panels = StatusBar->Panels();
  if (PageCount() == 0 || ActivePageIndex() < 0) {
    for (int panel : {spLine, spColumn, spPosition}) panels[panel].SetText("");
    return;
  }
  TEditorClass& editor = *ActiveEditor();
  panels[spLine].SetText(FormatFloat("\"Ln \"0,", editor.GetCaretLine() + 1));
  panels[spColumn].SetText(FormatFloat("\"Col \"0,", editor.GetCaretPosInLine() + 1));
  panels[spPosition].SetText(FormatFloat(",\"Pos \"0", editor.GetCaretPosition() + 1));
  panels[spTypingMode].SetText(editor.Inserting() ? "Ins" : "Ovr");
}

void TfrmKestoEditor::UpdateLockKeyPanels() {
  StatusBar->Panels()[spCapsLock].SetText(KeyToggled(VK_CAPITAL) ? "Cap" : "");
  StatusBar->Panels()[spNumLock].SetText(KeyToggled(VK_NUMLOCK) ? "Num" : "");
}

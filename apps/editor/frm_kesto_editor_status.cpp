// The status bar of the main window: the caret's line, column and position in the active page, the
// typing mode, the lock keys and the hint of the control under the mouse.
#include <algorithm>

#include "apps/editor/editor_class.h"
#include "apps/editor/frm_kesto_editor.h"
#include "base/format_float.h"
#include "win/application.h"
#include "win/screen_measure.h"
#include "win/status_bar.h"

namespace {

enum TStatusPanelIndex { spLine, spColumn, spPosition, spTypingMode, spCapsLock, spNumLock, spHint };
// The widest text each panel shows, measured in the bar's font: the caret's numbers as a document of
// a thousand pages and more runs to them. The hint panel takes the rest of the bar.
const char* const WidestPanelTexts[] = {
    "Ln 999,999", "Col 99,999", "Pos 99,999,999", "Ovr", "Cap", "Num", ""};
// The room around a panel's text: the panel's sunken edges and the bar's own margin.
constexpr int PanelTextRoom = 12;
constexpr int MinPanelWidth = 45;

bool KeyToggled(int key) {
  return (GetKeyState(key) & 1) != 0;
}

}  // namespace

void TfrmKestoEditor::CreateStatusPanels() {
  TScreenMeasure measure;
  measure.Canvas().Font = StatusBar->Font();
  for (const char* widest : WidestPanelTexts)
    StatusBar->Panels().Add().SetWidth(
        std::max(MinPanelWidth, measure.Canvas().TextWidth(widest) + PanelTextRoom));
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

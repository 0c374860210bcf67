#pragma once

#include <string>

#include "richtext/editor/editor_input_host.h"

// The editor control as the input handling sees it: it writes every call into Log (one word and a
// space each), refuses changes while ReadOnly is set, and its AfterCompleteWord handler replaces
// the character by Replacement when that is set.
struct TRecordingInputHost : TEditorInputHost {
  std::string Log;
  bool ReadOnly = false;
  char Replacement = 0;

  bool Changing() override {
    Log += ReadOnly ? "refused " : "changing ";
    return !ReadOnly;
  }
  void Change() override { Log += "change "; }
  void Undo() override { Log += "undo "; }
  void Redo() override { Log += "redo "; }
  void CopyToClipboard() override { Log += "copy "; }
  void PasteFromClipboard() override { Log += "paste "; }
  void CutToClipboard() override { Log += "cut "; }
  void HideSelection() override { Log += "hide "; }
  void Repaint() override { Log += "repaint "; }
  void UpdateVertScrollBar() override { Log += "scrollbar "; }
  void CtrlTabPressed() override { Log += "ctrltab "; }
  void ShiftTabPressed() override { Log += "shifttab "; }
  void YPosChanged() override { Log += "ypos "; }
  void AfterCompleteWord(char& ch) override {
    Log += "word ";
    if (Replacement != 0) ch = Replacement;
  }
};

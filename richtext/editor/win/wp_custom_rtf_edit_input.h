#pragma once

#include "richtext/editor/editor_input_host.h"

class TWPCustomRtfEdit;

// The editor control as the key and character tables' dispatcher sees it: its change protocol, its
// undo entry points, its events and its window.
class TWPEditInputHost : public TEditorInputHost {
 public:
  explicit TWPEditInputHost(TWPCustomRtfEdit& control) : Control_(control) {}

  bool Changing() override;
  bool ChangingToDelete() override;
  void Change() override;
  void Undo() override;
  void Redo() override;
  void CopyToClipboard() override;
  void PasteFromClipboard() override;
  void CutToClipboard() override;
  void HideSelection() override;
  void Repaint() override;
  void UpdateVertScrollBar() override;
  void CtrlTabPressed() override;
  void ShiftTabPressed() override;
  void YPosChanged() override;
  void AfterCompleteWord(char& ch) override;

 private:
  TWPCustomRtfEdit& Control_;
};

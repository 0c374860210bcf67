#pragma once

#include "win/form.h"
#include "win/paint_box.h"
#include "win/shape.h"

class TWPCustomRtfEdit;

// A small window under a button with the document's first sixteen colours; the colour under the
// pointer when the mouse button comes up is the choice. The mouse is captured while it shows, so a
// release anywhere else, or Escape, cancels.
class TWPTColorSelector : public TForm {
 public:
  TWPTColorSelector(TComponent* owner, TWPCustomRtfEdit& editor);

  TShape* Shape1;
  TPaintBox* PaintBox1;

  // The cell under the pointer (ColorSelectorGrid::kNoCell beside or below the cells).
  int Selected() const { return Selected_; }

 protected:
  void DoShow() override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void PaintCells();

  TWPCustomRtfEdit& Editor_;
  int Selected_ = 0;
};

// Shows the selector under `button` for the editor's colours: `index` becomes the chosen colour, or
// ColorSelectorGrid::kNoChoice (above 15) when the user cancels. Nothing happens without an editor.
void ShowColorSelector(TComponent* owner, TControl& button, TWPCustomRtfEdit* editor, int& index);

#pragma once

#include "richtext/editor/table_size_grid.h"
#include "richtext/editor/win/wp_speed_button.h"
#include "win/form.h"
#include "win/paint_box.h"
#include "win/panel.h"

class TWPCustomRtfEdit;

// The pop-up under the create-table button on which the user drags out the size of a new table:
// a grid of cells that grows as the mouse reaches its edge, a borders switch, cancel and confirm.
class TWPTableSelect : public TForm {
 public:
  explicit TWPTableSelect(TComponent* owner);

  TPanel* Panel1;
  TWPSpeedButton* ShowBord;
  TWPSpeedButton* SpeedButton2;
  TWPSpeedButton* OKButton;
  TPanel* Panel2;
  TPaintBox* PaintBox1;
  TPanel* Status;

  int Columns() const { return Grid_.Columns(); }
  int Rows() const { return Grid_.Rows(); }
  bool WithBorders() const { return ShowBord->Down(); }

 private:
  void GridMouse(int x, int y);
  void PaintGrid();

  TTableSizeGrid Grid_;
  bool MouseHeld_ = false;
};

// Shows the pop-up under `anchor` (at the mouse without one), kept on the screen, and inserts the
// chosen table at the editor's caret: in a paragraph of its own between the text before and after
// the caret. Nothing without an editor; nothing when the user cancels.
void ShowTableSelect(TComponent* owner, TControl* anchor, TWPCustomRtfEdit* editor);

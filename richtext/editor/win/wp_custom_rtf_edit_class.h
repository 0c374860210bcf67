#pragma once

#include <string>

#include "richtext/model/wp_events.h"
#include "win/win_control.h"

class TStream;

// The common base of the editor window and the page preview: what tool bars, neighbouring edit
// boxes and the page painting reach in either control without knowing which it is. Mouse input
// fires the class library's mouse events as in every control.
class TWPCustomRtfEditClass : public TCustomControl {
 public:
  explicit TWPCustomRtfEditClass(TComponent* owner) : TCustomControl(owner) {}

  // Asked by the document when the text of an edit box outgrows it or leaves it.
  TWPChangeBoxEvent OnEditBoxChangeWidth;
  TWPChangeBoxEvent OnEditBoxChangeHeight;
  TWPCursorLeavesBoxEvent OnEditBoxCursorLeaves;
  TWPFlowTextOutOfBox OnEditBoxTextFlowsOut;
  TWPFlowTextIntoBox OnEditBoxTextFlowsIn;
  // The text shown in the gap between two pages.
  TWPOnGetPageGapText OnGetPageGapText;

  // The cursor comes over from a neighbouring edit box: to the end or to `Position`, typing `ch`.
  virtual void EnterFromBox(bool AtEnd, int Position, char ch) = 0;
  // Hands the whole text over to the next box through `Stream`, emptying this one with `Clear`.
  virtual void FlowTextOut(bool Clear, TStream& Stream) = 0;
  virtual void ToolbarCommand(TObject* Sender, TWpSelNr& Typ, const std::string& name, int group, int number,
                              int index) = 0;
  virtual void ToolbarSelection(TObject* Sender, TWpSelNr& Typ, const std::string& text, int number) = 0;
  // The whole text in the control's save format; false when it could not be written.
  virtual bool SaveTextToStream(TStream& Stream) = 0;
  // Gives the document the window's size and origin again.
  virtual void AdjustToWindowSize() = 0;
  // Binds and refreshes the tools that follow the current editor; nothing to bind here.
  virtual void Activate() {}
};

// The rich-text component as its tool bar's receiver: presses and list choices become document
// calls, and the component keeps every button's disabled and down state for tool bars and actions.
#include "richtext/editor/text_access.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/toolbar_selection.h"
#include "richtext/editor/win/wp_custom_tool_ctrl.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/editor/win/wp_rich_text_command_host.h"

namespace {

// Buttons of the edit group that follow the selection and the clipboard.
constexpr int kCopyButton = 1;
constexpr int kCutButton = 2;
constexpr int kPasteButton = 3;
constexpr int kSelectAllButton = 4;
constexpr int kHideSelectionButton = 5;
// A paragraph colour chosen over no shading shows fully shaded.
constexpr int kFullShading = 100;

}  // namespace

void TWPCustomRichText::MarkButtonEnabled(int group, int number, bool enabled) {
  ButtonStates_.SetEnabled(group, number, enabled);
  if (ToolBar_ != nullptr) ToolBar_->SetButtonsEnabled(0, group, enabled, number);
}

bool TWPCustomRichText::MarkButtonDown(int group, int number, bool down) {
  if (ToolBar_ != nullptr) {
    if (down)
      ToolBar_->SetButtonDown(0, group, number);
    else
      ToolBar_->SetButtonUp(0, group, number);
  }
  ButtonStates_.SetDown(group, number, down);
  return down;
}

void TWPCustomRichText::ToolbarCommand(TObject* Sender, TWpSelNr& Typ, const std::string&, int group,
                                       int number, int) {
  CommandHost_->Sender = Sender;
  DispatchToolbarCommand(*CommandHost_, ButtonStates_, Typ, group, number);
  CommandHost_->Sender = nullptr;
}

void TWPCustomRichText::ToolbarSelection(TObject*, TWpSelNr& Typ, const std::string& text, int number) {
  if (UpdateLockCount() > 0 || Typ == 0) return;
  // A refusal leaves the status value alone: it may still hold a load's or save's outcome.
  if (GetReadOnly() || !Changing()) return;
  TWPRTFTextInput& doc = Document();
  TToolSelectionPlan plan = ToolbarSelectionPlan(Typ, number, doc.CurrentAttr, doc.ExtendedColorMode);
  switch (plan.Kind) {
    case TToolSelectionPlan::TKind::Attribute:
      if (Typ == ToolSelection::FontName)
        plan.Attr.Font = static_cast<std::uint8_t>(doc.Header.AddFontName(text));
      SetCurrentAttr(plan.Attr, plan.Mode);
      break;
    case TToolSelectionPlan::TKind::ParColor:
      if (plan.Value != ModeControl_->ParColor())
        SetParColor(ModeControl_->ParShading() == 0 ? kFullShading : ModeControl_->ParShading(), plan.Value);
      break;
    case TToolSelectionPlan::TKind::ParAlignment:
      SetParAlignment(plan.Value);
      break;
    case TToolSelectionPlan::TKind::None:
      break;
  }
  Typ = 0;
  Change();
}

void TWPCustomRichText::DoEditState(TObject* Sender, bool selection_marked, bool clipboard_not_empty) {
  if (UpdateLockCount() > 0) return;
  TWPCustomRtfEdit::DoEditState(Sender, selection_marked, clipboard_not_empty);
  ModeControl_->SelectionMarked = selection_marked;
  namespace G = ToolGroup;
  MarkButtonEnabled(G::Edit, kPasteButton, clipboard_not_empty);
  for (const int button : {kCutButton, kHideSelectionButton, kCopyButton})
    MarkButtonEnabled(G::Edit, button, selection_marked);
  if (!selection_marked) return;
  // The whole text is selected when the selection runs from the text's first to its last position.
  const int length = GetSelLength();
  const bool whole = GetSelStart() == 0 && length > 0 && length >= TextAccess().Positions().TextLength();
  MarkButtonDown(G::Edit, kSelectAllButton, whole);
}

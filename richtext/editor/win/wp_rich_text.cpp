#include "richtext/editor/win/wp_rich_text.h"

#include "richtext/editor/ruler_geometry.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/win/wp_basic_ruler_type.h"
#include "richtext/editor/win/wp_custom_tool_ctrl.h"
#include "richtext/editor/win/wp_file_dialogs.h"
#include "richtext/editor/win/wp_kit_basic_custom_action.h"
#include "richtext/editor/win/wp_rich_text_command_host.h"
#include "richtext/editor/win/wp_rich_text_file_target.h"
#include "richtext/editor/win/wp_rich_text_find_target.h"
#include "richtext/editor/win/wp_rich_text_mode_host.h"
#include "richtext/editor/win/wp_shared_find_dialogs.h"
#include "win/custom_action_list.h"

namespace {

TWPCustomRichText* Current = nullptr;

// Buttons of the view group that show the automatic zoom.
constexpr int kFitWidthButton = 3;
constexpr int kFitPageButton = 4;
// The document's change bits.
constexpr int kChangedAttributes = 1;
constexpr int kChangedParagraph = 2;
constexpr int kChangedEditState = 4;
constexpr int kChangedRulerOffset = 8;

}  // namespace

TWPCustomRichText* TWPCustomRichText::CurrentEditor() {
  return Current;
}

TWPCustomRichText::TWPCustomRichText(TComponent* owner)
    : TWPCustomRtfEdit(owner),
      ModeHost_(std::make_unique<TWPRichTextModeHost>(*this)),
      ModeControl_(std::make_unique<TWPSetModeControl>(*ModeHost_, Document())),
      FileTarget_(std::make_unique<TWPRichTextFileTarget>(*this)),
      FileDialogs_(std::make_unique<TWPFileDialogs>(*this)),
      FileCommands_(std::make_unique<TFileCommands>(*FileTarget_, *FileDialogs_)),
      FindTarget_(std::make_unique<TWPRichTextFindTarget>(*this)),
      FindCommands_(std::make_unique<TFindReplaceCommands>(Finder(), *FindTarget_)),
      CommandHost_(std::make_unique<TWPRichTextCommandHost>(*this)) {
  Document().Header.AddFontName("Arial");
  SetInserting(true);
}

TWPCustomRichText::~TWPCustomRichText() {
  Destroying_ = true;
  ModeControl_->Detach();
  if (Current == this) Current = nullptr;
  if (TWPSharedFindDialogs* dialogs = TWPSharedFindDialogs::Existing()) dialogs->Unroute(this);
  DetachTools();
}

void TWPCustomRichText::ReleaseRuler(TWPBasicRulerType* ruler) {
  if (ruler == nullptr || (ruler->Editor != this && ruler->Editor != nullptr)) return;
  ruler->Header = nullptr;
  ruler->AttachEditor(nullptr);
}

void TWPCustomRichText::DetachTools() {
  ReleaseRuler(Ruler_);
  ReleaseRuler(VertRuler_);
  if (ToolBar_ != nullptr) {
    ToolBar_->DoRTFEditChanged(nullptr);
    ToolBar_->SetColorTable(nullptr);
  }
}

// ---- Bindings ----

// Tools let go of keep their link to the component: a tool may hold the component through the same
// link, and the link is harmless where neither refers to the other any more.
void TWPCustomRichText::SetWPToolBar(TWPCustomToolCtrl* value) {
  if (value == ToolBar_) return;
  if (ToolBar_ != nullptr) {
    ToolBar_->DoRTFEditChanged(nullptr);
    ToolBar_->SetColorTable(nullptr);
  }
  ToolBar_ = value;
  if (ToolBar_ == nullptr) return;
  ToolBar_->FreeNotification(this);
  ToolBar_->DoRTFEditChanged(this);
}

void TWPCustomRichText::SetWPRuler(TWPBasicRulerType* value) {
  if (value == Ruler_) return;
  ReleaseRuler(Ruler_);
  Ruler_ = value;
  if (Ruler_ == nullptr) return;
  Ruler_->FreeNotification(this);
  Ruler_->AttachEditor(this);
  Ruler_->Header = &Document().Header;
  Ruler_->Recalc();
  UpdateRulerOffset();
  ModeControl_->ForceRefresh();
  ModeControl_->UpdateParagraphState();
}

void TWPCustomRichText::SetWPVertRuler(TWPBasicRulerType* value) {
  if (value == VertRuler_) return;
  ReleaseRuler(VertRuler_);
  VertRuler_ = value;
  if (VertRuler_ == nullptr) return;
  VertRuler_->FreeNotification(this);
  VertRuler_->AttachEditor(this);
  VertRuler_->Header = &Document().Header;
}

void TWPCustomRichText::SetActionList(TCustomActionList* value) {
  if (value == ActionList_) return;
  if (ActionList_ != nullptr) ActionList_->RemoveFreeNotification(this);
  ActionList_ = value;
  if (ActionList_ != nullptr) ActionList_->FreeNotification(this);
}

void TWPCustomRichText::Notification(TComponent* component, TOperation operation) {
  TWPCustomRtfEdit::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  if (component == ToolBar_) ToolBar_ = nullptr;
  if (component == Ruler_) Ruler_ = nullptr;
  if (component == VertRuler_) VertRuler_ = nullptr;
  if (component == ActionList_) ActionList_ = nullptr;
  if (component == VertBar_) VertBar_ = nullptr;
  if (component == HorzBar_) HorzBar_ = nullptr;
}

TColor TWPCustomRichText::HighLightColor() const {
  return const_cast<TWPCustomRichText*>(this)->Document().HighLightColor;
}

void TWPCustomRichText::SetHighLightColor(TColor value) {
  Document().HighLightColor = value;
  Invalidate();
}

TColor TWPCustomRichText::HighLightTextColor() const {
  return const_cast<TWPCustomRichText*>(this)->Document().HighLightTextColor;
}

void TWPCustomRichText::SetHighLightTextColor(TColor value) {
  Document().HighLightTextColor = value;
  Invalidate();
}

// ---- Activation ----

void TWPCustomRichText::Activate() {
  if (Destroying_) return;
  TWPCustomRtfEdit::Activate();
  Current = this;
  ModeControl_->ForceRefresh();
  TWPRTFTextInput& doc = Document();
  if (Ruler_ != nullptr && doc.Cursor.Par != nullptr) {
    Ruler_->AttachEditor(this);
    Ruler_->Header = &doc.Header;
    UpdateRulerOffset();
  }
  if (VertRuler_ != nullptr) {
    VertRuler_->AttachEditor(this);
    VertRuler_->Header = &doc.Header;
    VertRuler_->SetResolution(RulerGeometryOf(doc, nullptr, 0).Resolution);
    UpdateVertRulerRange();
  }
  if (ToolBar_ != nullptr) {
    ToolBar_->DoRTFEditChanged(this);
    ToolBar_->SetColorTable(&doc.Header.ColorTable());
  }
  ModeControl_->ForceRefresh();
  ModeControl_->UpdateCharState();
  ModeControl_->UpdateParagraphState();
  TWPSharedFindDialogs::Instance().RouteTo(this);
  BindActions();
  if (doc.OnUNDOKindChanged) doc.OnUNDOKindChanged(this, GetUndoKind(doc));
}

void TWPCustomRichText::BindActions() {
  if (ActionList_ == nullptr) return;
  for (int i = 0; i < ActionList_->ActionCount(); ++i)
    if (auto* action = dynamic_cast<TWPKitBasicCustomAction*>(ActionList_->Actions(i)))
      action->SetRtfEdit(this);
}

void TWPCustomRichText::Deactivate() {
  if (Destroying_) return;
  DetachTools();
  if (TWPSharedFindDialogs* dialogs = TWPSharedFindDialogs::Existing()) dialogs->Unroute(this);
}

void TWPCustomRichText::ActivateIfFocused() {
  if (HandleAllocated() && Focused()) Activate();
}

void TWPCustomRichText::Loaded() {
  TWPCustomRtfEdit::Loaded();
  // A ruler bound while the form was read gets the text's geometry now.
  TWPBasicRulerType* ruler = Ruler_;
  Ruler_ = nullptr;
  SetWPRuler(ruler);
}

// ---- Rulers ----

void TWPCustomRichText::PlaceRulerText() {
  if (Ruler_ == nullptr || Ruler_->Editor != this) return;
  TWPRTFTextInput& doc = Document();
  const int editorToRuler = ClientToScreen(TPoint{0, 0}).X - Ruler_->ClientToScreen(TPoint{0, 0}).X;
  const TRulerGeometry place = RulerGeometryOf(doc, doc.Cursor.Par, editorToRuler);
  const bool moved = Ruler_->PageLeft != place.PageLeft || Ruler_->PageWidth != place.PageWidth ||
                     Ruler_->TextLeft != place.TextLeft || Ruler_->TextWidth != place.TextWidth;
  Ruler_->PageLeft = place.PageLeft;
  Ruler_->PageWidth = place.PageWidth;
  Ruler_->TextLeft = place.TextLeft;
  Ruler_->TextWidth = place.TextWidth;
  Ruler_->SetResolution(place.Resolution);
  Ruler_->SetXOffset(place.XOffset);
  if (!moved) return;
  // The text area moved although the offset and the resolution may have stayed.
  Ruler_->Recalc();
  Ruler_->Invalidate();
}

void TWPCustomRichText::UpdateRulerOffset() {
  PlaceRulerText();
  if (VertRuler_ != nullptr) UpdateVertRulerRange();
}

void TWPCustomRichText::UpdateVertRulerRange() {
  if (VertRuler_ == nullptr) return;
  if (LayoutMode() != wplayLayout && LayoutMode() != wplayFullLayout) {
    VertRuler_->SetPageRange(0, ClientRect().Height());
    return;
  }
  // In page layout the scale covers the page the caret is on, where it stands on the screen.
  int top = 0;
  int height = 0;
  GetCursorPageTop(false, top, height);
  const TWPRTFTextInput& doc = Document();
  top = doc.LayoutToScreen(top);
  VertRuler_->SetPageRange(top, top + doc.LayoutToScreen(height));
}

void TWPCustomRichText::RulerFocus(TObject*, bool& Flag) {
  if (Visible() && !Focused()) TakeFocus();
  if (!Focused()) return;
  Flag = false;
  ShowCursor();
}

void TWPCustomRichText::RulerTabsChanged(TObject* Sender, bool Remove, TTabSet Tabs) {
  bool flag = true;
  RulerFocus(Sender, flag);
  if (!Changing()) return;
  Document().ChangeTabs(Tabs, Remove);
  ShowCursor();
  Change();
}

// ---- Change handling ----

void TWPCustomRichText::UpdateStatus(int Flags) {
  if (Destroying_) return;
  MarkButtonDown(ToolGroup::ViewPrint, kFitWidthButton, AutoZoom() == wpAutoZoomWidth);
  MarkButtonDown(ToolGroup::ViewPrint, kFitPageButton, AutoZoom() == wpAutoZoomFullPage);
  if (Flags & kChangedAttributes) ModeControl_->UpdateCharState();
  if (Flags & kChangedParagraph) ModeControl_->UpdateParagraphState();
  if (Flags & kChangedRulerOffset) UpdateRulerOffset();
  if (Flags & kChangedEditState) UpdateEditState();
  if (ActionList_ != nullptr) ActionList_->UpdateActions();
  UpdateVertRulerRange();
}

LRESULT TWPCustomRichText::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kChangeMessage:
      UpdateStatus(Document().TakeChanges());
      return 0;
    case WM_SETFOCUS: {
      const LRESULT result = TWPCustomRtfEdit::WndProc(message, wParam, lParam);
      ActivateIfFocused();
      return result;
    }
    case WM_MOVE: {
      const LRESULT result = TWPCustomRtfEdit::WndProc(message, wParam, lParam);
      ActivateIfFocused();
      UpdateRulerOffset();
      return result;
    }
    case WM_VSCROLL: {
      const LRESULT result = TWPCustomRtfEdit::WndProc(message, wParam, lParam);
      UpdateVertRulerRange();
      return result;
    }
    default:
      return TWPCustomRtfEdit::WndProc(message, wParam, lParam);
  }
}

void TWPCustomRichText::AdjustToWindowSize() {
  TWPCustomRtfEdit::AdjustToWindowSize();
  if (Destroying_ || !HandleAllocated() || !Focused()) return;
  Activate();
  UpdateRulerOffset();
}

void TWPCustomRichText::SetWordWrap(bool value) {
  const bool changed = value != WordWrap();
  TWPCustomRtfEdit::SetWordWrap(value);
  if (changed && Ruler_ != nullptr) Ruler_->Invalidate();
}

void TWPCustomRichText::SetZooming(int value) {
  if (value == Zooming()) return;
  TWPCustomRtfEdit::SetZooming(value);
  ActivateIfFocused();
  for (TWPBasicRulerType* ruler : {Ruler_, VertRuler_})
    if (ruler != nullptr) ruler->Invalidate();
}

void TWPCustomRichText::SetResizing(int value) {
  if (value == Resizing()) return;
  TWPCustomRtfEdit::SetResizing(value);
  ActivateIfFocused();
}

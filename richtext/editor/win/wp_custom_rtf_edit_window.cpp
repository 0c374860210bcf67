// The editor control's window: how it is made and destroyed, and which messages it handles.
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/key_dispatch.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/editor/win/wp_custom_rtf_edit_input.h"
#include "richtext/layout/paint_mode.h"
#include "win/key_state.h"

void TWPCustomRtfEdit::CreateParams(TCreateParams& params) {
  TWPCustomRtfEditPrint::CreateParams(params);
  // The document keeps fonts and colours selected between paints: the window keeps its own DC.
  params.ClassStyle |= CS_OWNDC;
  params.Style |= WS_CLIPCHILDREN;
  if (!TabStop()) params.Style &= ~static_cast<DWORD>(WS_TABSTOP);
  // No scroll bar yet: each bar shows once the text laid out in the window needs it. A window made
  // with bars the text does not need lays the text out and paints it again as they go.
  if (AcceptFiles_) params.ExStyle |= WS_EX_ACCEPTFILES;
  // Painted after its siblings and parent, so the screen under it is theirs when it paints.
  if (Transparent_) params.ExStyle |= WS_EX_TRANSPARENT;
  if (BorderStyle_ == bsSingleBorder) params.Style |= WS_BORDER;
}

void TWPCustomRtfEdit::CreateWnd() {
  if (Parent() == nullptr) return;
  TWPCustomRtfEditPrint::CreateWnd();
  AutoZoomPending_ = false;
  ViewPending_ = false;
  BarDrawPending_ = false;
  BarsToDraw_ = 0;
  VertBar_ = {};
  HorzBar_ = {};
  TWPRTFTextInput& doc = Document();
  Canvas_.SetHandle(GetDC(Handle_));
  {
    // The document is measured once, below, with the window's size known.
    TPaintSuspension suspended(doc.PaintLock);
    if (doc.Canvas() != &Canvas_) {
      doc.SetCanvas(&Canvas_);
    } else {
      doc.SetPaintMode(doc.PaintMode & ~PaintModeBit::NoCanvas);
    }
    if (WYSIWYG_ && !(ComponentState & csDesigning)) UpdateReferencePrinter();
    GiveDocumentClientArea();
    doc.UpdateEditBoxMode();
    doc.CalcPageOffset();
    doc.FormatAll();
  }
  UpdateVertScrollBar();
  UpdateHorzScrollBar();
  Invalidate();
}

void TWPCustomRtfEdit::DestroyWnd() {
  TWPRTFTextInput& doc = Document();
  Caret_->Release();
  KeyboardFocus_ = false;
  // No window to paint on: the document keeps its text and layout until the next window.
  doc.SetPaintMode(doc.PaintMode | PaintModeBit::NoCanvas);
  HDC dc = Canvas_.Handle();
  Canvas_.SetHandle(nullptr);
  if (dc != nullptr) ReleaseDC(Handle_, dc);
  TWPCustomRtfEditPrint::DestroyWnd();
}

void TWPCustomRtfEdit::GiveDocumentClientArea() {
  TWPRTFTextInput& doc = Document();
  const TRect client = ClientRect();
  doc.SetHeight(client.Height());
  if (WordWrap_ || doc.WidthPixels() != client.Width()) doc.SetWidth(client.Width());
  doc.SetClipRect(client);
}

void TWPCustomRtfEdit::Loaded() {
  TWPRTFTextInput& doc = Document();
  doc.YOffset = 0;
  doc.XOffset = 0;
  Activate();
  TWPCustomRtfEditPrint::Loaded();
}

void TWPCustomRtfEdit::Invalidate() {
  if (Destroying_ || Document().PaintLock) return;
  TWPCustomRtfEditPrint::Invalidate();
  // What shows through a transparent editor is its parent's: the parent paints its part anew first.
  TWinControl* parent = Parent();
  if (Transparent_ && parent != nullptr && parent->HandleAllocated()) {
    const TRect bounds = BoundsRect();
    const RECT area{bounds.Left, bounds.Top, bounds.Right, bounds.Bottom};
    InvalidateRect(parent->Handle(), &area, TRUE);
  }
}

LRESULT TWPCustomRtfEdit::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      HandlePaint(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_SIZE:
      return HandleSize(message, wParam, lParam);
    case WM_VSCROLL:
      HandleVertScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
      return 0;
    case WM_HSCROLL:
      HandleHorzScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
      return 0;
    case WM_MOUSEWHEEL:
      if (HandleWheel(wParam, lParam)) return 0;
      break;
    case WM_SETFOCUS: {
      KeyboardFocus_ = true;
      const LRESULT result = TWPCustomRtfEditPrint::WndProc(message, wParam, lParam);
      HandleSetFocus();
      UpdateEditState();
      return result;
    }
    case WM_KILLFOCUS:
      KeyboardFocus_ = false;
      HandleKillFocus();
      break;
    case WM_GETDLGCODE:
      return WantTabs ? kDialogCodes | DLGC_WANTTAB : kDialogCodes;
    case WM_CLEAR:
      ClearSelection();
      return 0;
    case WM_SETTEXT:
      return HandleSetText(message, wParam, lParam);
    case WM_COPY:
      CopyToClipboard();
      return 0;
    case WM_CUT:
      CutToClipboard();
      return 0;
    case WM_PASTE:
      PasteFromClipboard();
      return 0;
    case WM_DROPFILES:
      HandleDropFiles(wParam);
      return 0;
    case WM_CHAR:
      return HandleTypedUnit(static_cast<wchar_t>(wParam), lParam);
    case WM_UNICHAR:
      // Answering the probe says the window takes characters this way.
      if (wParam == UNICODE_NOCHAR) return TRUE;
      return TypeCharacter(static_cast<char32_t>(wParam), lParam);
    case WM_INPUTLANGCHANGE:
      if (!(EditOptions_ & wpDeactivateCharsetSwitching)) SwitchFontCharset(static_cast<int>(wParam));
      break;
    case kChangeMessage:
      // The rich-text component turns the document's change bits into refreshes.
      return 0;
    case kAutoZoomMessage:
      HandleAutoZoom();
      return 0;
    case kShowViewMessage:
      ShowDeferredView();
      return 0;
    case WM_TIMER:
      if (wParam != kBarDrawTimer) break;
      DrawPendingBars();
      return 0;
    default:
      break;
  }
  return TWPCustomRtfEditPrint::WndProc(message, wParam, lParam);
}

void TWPCustomRtfEdit::HandleSetFocus() {
  if ((ComponentState & csDesigning) || !HasKeyboardFocus()) return;
  Caret_->SetActive(true);
  ShowCaretAtCursor();
}

void TWPCustomRtfEdit::HandleKillFocus() {
  Caret_->Release();
  if (InMouseHandler_) FocusLostInHandler_ = true;
}

bool TWPCustomRtfEdit::DoKeyDown(unsigned short& key, TShiftState shift) {
  if (TWPCustomRtfEditPrint::DoKeyDown(key, shift) || key == 0) return true;
  const TKeyCommand command = KeyCommand(key, shift, KeyContextOf(Document(), CtrlTabPressed != nullptr));
  const bool consumed = RunKeyCommand(command, *Text_, *InputHost_);
  // The key may have painted the window itself (a page scrolled into view): shown before the keys
  // that wait behind it are handled.
  PaintedHandover_.AfterKey();
  return consumed;
}

bool TWPCustomRtfEdit::DoKeyPress(char& key) {
  if (TWPCustomRtfEditPrint::DoKeyPress(key) || key == 0) return true;
  const TCharCommand command = CharCommand(key, CurrentShiftState(), CharContextOf(Document()));
  return RunCharCommand(command, *Text_, *InputHost_);
}

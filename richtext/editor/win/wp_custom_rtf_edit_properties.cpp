// The published settings of the editor control that store into its document.
#include <algorithm>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"

namespace {

// The document's page-layout bits of each layout mode.
constexpr std::uint8_t kLayoutBits[] = {0, kLayoutPageGap, 143, 191};

}  // namespace

void TWPCustomRtfEdit::SetEditBoxModes(TWPEditBoxModes value) {
  // Limiting the height and letting text flow on exclude each other: the newly set one wins.
  constexpr TWPEditBoxModes exclusive = wpemLimitTextHeight | wpemCheckTextFlow;
  if ((value & exclusive) == exclusive) {
    // Both at once on a control that had neither keep the height limit.
    const bool flowIsNew = (EditBoxModes_ & exclusive) == wpemLimitTextHeight;
    value &= ~TWPEditBoxModes{flowIsNew ? wpemLimitTextHeight : wpemCheckTextFlow};
  }
  ApplyEditBoxModes(value);
}

void TWPCustomRtfEdit::ApplyEditBoxModes(TWPEditBoxModes value) {
  EditBoxModes_ = value;
  TWPRTFTextInput& doc = Document();
  doc.EditBoxModes = value;
  SetWordWrap((value & wpemLimitTextWidth) != 0);
  doc.UpdateEditBoxMode();
  if (value & wpemLimitTextHeight) {
    if (ScrollBars_ == ssVertical || (WordWrap_ && ScrollBars_ != ssNone)) {
      SetScrollBars(ssNone);
    } else if (ScrollBars_ == ssBoth) {
      SetScrollBars(ssHorizontal);
    }
  }
}

void TWPCustomRtfEdit::SetWordWrap(bool value) {
  WordWrap_ = value;
  Document().SetWordWrap(value);
  if (value) {
    EditBoxModes_ |= wpemLimitTextWidth;
  } else {
    EditBoxModes_ &= ~TWPEditBoxModes{wpemLimitTextWidth};
  }
  Document().EditBoxModes = EditBoxModes_;
  if (HandleAllocated() && Focused()) Activate();
  Invalidate();
}

void TWPCustomRtfEdit::SetLayoutMode(TWPLayoutMode value) {
  if (value == LayoutMode_) return;
  LayoutMode_ = value;
  ApplyLayoutBits();
}

void TWPCustomRtfEdit::ApplyLayoutBits() {
  TWPRTFTextInput& doc = Document();
  doc.PageLayoutBits = kLayoutBits[LayoutMode_];
  doc.CalcPageOffset();
  doc.RelayoutAll();
  UpdateVertScrollBar();
  UpdateHorzScrollBar();
  Invalidate();
}

int TWPCustomRtfEdit::YOffset() const {
  return const_cast<TWPCustomRtfEdit*>(this)->Document().Header.PageGap / 2;
}

void TWPCustomRtfEdit::SetYOffset(int value) {
  TWPRTFTextInput& doc = Document();
  if (doc.Header.PageGap == 2 * value) return;
  doc.Header.PageGap = 2 * value;
  RecalcMetrics();
}

void TWPCustomRtfEdit::SetXOffset(int value) {
  if (value == XOffset_) return;
  XOffset_ = value;
  TWPRTFTextInput& doc = Document();
  doc.LeftPageOffset = value;
  doc.RightPageOffset = value;
  doc.CalcPageOffset();
  Invalidate();
}

void TWPCustomRtfEdit::SetWYSIWYG(bool value) {
  WYSIWYG_ = value;
  TWPRTFTextInput& doc = Document();
  if (doc.WYSIWYG() == value) return;
  try {
    doc.SetWYSIWYG(value);
    RecalcMetrics();
  } catch (...) {
    WYSIWYG_ = false;
    doc.SetWYSIWYG(false);
  }
}

TWPViewOptions TWPCustomRtfEdit::ViewOptions() const {
  return const_cast<TWPCustomRtfEdit*>(this)->Document().ViewOptions;
}

void TWPCustomRtfEdit::SetViewOptions(TWPViewOptions value) {
  TWPRTFTextInput& doc = Document();
  const bool invisibleChanged = ((doc.ViewOptions ^ value) & wpShowInvisibleText) != 0;
  doc.ViewOptions = value;
  if (invisibleChanged) doc.Remeasure();
  Invalidate();
}

void TWPCustomRtfEdit::SetDBCSMode(TWPDBCSMode value) {
  if (value == DBCSMode_) return;
  DBCSMode_ = value;
  // Without double-byte support none of its refinements applies.
  Document().DBCSMode = (value & wpdb_Enabled) ? value : 0;
  Document().Remeasure();
  Invalidate();
}

void TWPCustomRtfEdit::SetScrollBars(TScrollStyle value) {
  if (value == ScrollBars_) return;
  ScrollBars_ = value;
  RecreateWnd();
  UpdateVertScrollBar();
  UpdateHorzScrollBar();
}

void TWPCustomRtfEdit::SetBorderStyle(TBorderStyle value) {
  if (value == BorderStyle_) return;
  BorderStyle_ = value;
  RecreateWnd();
}

void TWPCustomRtfEdit::SetAcceptFiles(bool value) {
  if (value == AcceptFiles_) return;
  AcceptFiles_ = value;
  RecreateWnd();
}

TColor TWPCustomRtfEdit::ColorDesktop() const {
  return const_cast<TWPCustomRtfEdit*>(this)->Document().ColorDesktop;
}

void TWPCustomRtfEdit::SetColorDesktop(TColor value) {
  Document().ColorDesktop = value;
  Invalidate();
}

TColor TWPCustomRtfEdit::Color() const {
  return const_cast<TWPCustomRtfEdit*>(this)->Document().GetPaperColor();
}

void TWPCustomRtfEdit::ColorChanged() {
  Document().Color = TWPCustomRtfEditPrint::Color();
  TWPCustomRtfEditPrint::ColorChanged();
}

bool TWPCustomRtfEdit::GetReadOnly() const {
  return const_cast<TWPCustomRtfEdit*>(this)->Document().ReadOnly;
}

void TWPCustomRtfEdit::SetReadOnly(bool value) {
  Document().ReadOnly = value;
}

bool TWPCustomRtfEdit::Inserting() const {
  return const_cast<TWPCustomRtfEdit*>(this)->Document().InsertMode;
}

void TWPCustomRtfEdit::SetInserting(bool value) {
  Document().InsertMode = value;
}

int TWPCustomRtfEdit::MaxLength() const {
  return const_cast<TWPCustomRtfEdit*>(this)->Document().MaxLength;
}

void TWPCustomRtfEdit::SetMaxLength(int value) {
  TWPRTFTextInput& doc = Document();
  doc.MaxLength = std::max(0, value);
  doc.UpdateEditBoxMode();
}

TWPMemoryFormat TWPCustomRtfEdit::MemoryFormat() const {
  if (ComponentState & csDesigning) return MemoryFormat_;
  return const_cast<TWPCustomRtfEdit*>(this)->Document().MemoryFormat();
}

void TWPCustomRtfEdit::SetMemoryFormat(TWPMemoryFormat value) {
  MemoryFormat_ = value;
  if (!(ComponentState & csDesigning)) Document().SetMemoryFormat(value);
}

void TWPCustomRtfEdit::SetEditOptions(TWPEditOptions value) {
  EditOptions_ = value;
  Document().EditOptions = value;
}

bool TWPCustomRtfEdit::NoBlockMarking() const {
  return const_cast<TWPCustomRtfEdit*>(this)->Document().NoBlockMarking;
}

void TWPCustomRtfEdit::SetNoBlockMarking(bool value) {
  TWPRTFTextInput& doc = Document();
  if (!value && doc.NoBlockMarking) doc.SetSelectionPoint();
  doc.NoBlockMarking = value;
}

bool TWPCustomRtfEdit::CaretDisabled() const {
  return Caret_->Disabled;
}

void TWPCustomRtfEdit::SetCaretDisabled(bool value) {
  Caret_->SetDisabled(value);
}

void TWPCustomRtfEdit::SetVisible(bool value) {
  Visible_ = value;
  TWPCustomRtfEditPrint::SetVisible(value);
}

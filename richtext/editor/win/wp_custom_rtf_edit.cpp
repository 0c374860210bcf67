#include "richtext/editor/win/wp_custom_rtf_edit.h"

#include <exception>

#include "base/scoped_value.h"
#include "richtext/editing/frame_host.h"
#include "richtext/editing/wp_object_env.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/mouse_selection.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/text_finder.h"
#include "richtext/editor/win/wp_custom_rtf_edit_host.h"
#include "richtext/editor/win/wp_custom_rtf_edit_input.h"
#include "richtext/editor/win/wp_custom_rtf_edit_mouse_host.h"
#include "richtext/formats/format_classes.h"
#include "richtext/layout/paint_mode.h"
#include "richtext/layout/win/win_system_caret.h"
#include "richtext/model/wprtf_strings.h"
#include "win/key_state.h"

TWPCustomRtfEdit::TWPCustomRtfEdit(TComponent* owner)
    : TWPCustomRtfEditPrint(owner),
      Host_(std::make_unique<TWPEditHost>(*this)),
      SystemCaret_(std::make_unique<TWinSystemCaret>()) {
  ClickEvents_ = true;
  // Loads, saves, clipboard transfers and undo find the readers, writers and object classes by
  // name: an editor brings them along, whichever program makes it.
  RegisterFormatClasses();
  TWPRTFTextInput& doc = Document();
  doc.EditorControl = this;
  doc.Host = Host_.get();
  ObjectEnv_ = std::make_unique<TWPObjectEnv>(doc, MakeObjectFrame());
  ObjectEnv_->ChangeCheck = [this] { return Changing(); };
  ObjectEnv_->ReformatControl = [this] { Reformat(); };
  // No window yet: the document measures and paints nothing until CreateWnd gives it the canvas.
  doc.SetPaintMode(doc.PaintMode | PaintModeBit::NoCanvas);
  doc.ExtendedColorMode = true;
  Caret_ = std::make_unique<TCaret>(Host_.get(), *SystemCaret_);
  Caret_->Document = &doc;
  Caret_->SetWidth(1);
  Lines_ = std::make_unique<TWPRtfStrings>(doc);
  Finder_ = std::make_unique<TWPTextFinder>();
  Finder_->Bind(&doc);
  // The key is read as it is now, not as the queue last saw it: a replace-all reads no messages.
  Finder_->EscapePressed = [] { return IsKeyDown(VK_ESCAPE) || (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0; };
  Text_ = std::make_unique<TTextAccess>(doc);
  InputHost_ = std::make_unique<TWPEditInputHost>(*this);
  MouseHost_ = std::make_unique<TWPEditMouseHost>(*this);
  Mouse_ = std::make_unique<TMouseSelection>(doc, *MouseHost_);
  HookDocument();
  ApplyEditBoxModes(0);
  SetParentFont(false);
  SetParentColor(false);
  SetColor(clWindow);
  SetCursor(crIBeam);
  SetEditOptions(kDefaultEditOptions);
  // The document measures on the printer from the window's making on; until then it agrees.
  doc.SetWYSIWYG(WYSIWYG_);
  doc.WriteBitmapMode = wbmDIBBitmap;
  doc.BackgroundScrolling = true;
  SetBounds(Left(), Top(), 100, 100);
}

TWPCustomRtfEdit::~TWPCustomRtfEdit() {
  Destroying_ = true;
  TWPRTFTextInput& doc = Document();
  // The window goes first, while the caret and the hooks it may still call exist.
  DestroyHandle();
  UnhookDocument();
  doc.SetCanvas(nullptr);
  doc.SetReferenceDevice(nullptr);
  doc.Host = nullptr;
  doc.EditorControl = nullptr;
  doc.SelectTextLayer(kBodyLayer);
}

void TWPCustomRtfEdit::HookDocument() {
  TWPRTFTextInput& doc = Document();
  doc.CanChangeHook = [this] { return CanModify(); };
  doc.HideCaretHook = [this] {
    const bool shown = Caret_->GetShown();
    if (HasKeyboardFocus()) Caret_->SetShown(false);
    return shown;
  };
  doc.ShowCaretHook = [this] { ShowCaretUnlessSelecting(); };
  doc.PlaceCaretHook = [this] {
    TWPRTFTextInput& layer = Document();
    // The layer's width: a block over the character at the cursor in overwrite mode.
    Caret_->SetBounds(layer.CaretX - layer.XOffset, layer.CaretY - layer.YOffset, layer.CaretHeight,
                      layer.CaretWidth);
  };
  doc.HorzRangeHook = [this] { UpdateHorzScrollBar(); };
  doc.VertRangeHook = [this] { return UpdateVertScrollBar(); };
  doc.OnXPosChanged = [this](TObject*, int) {
    if (OnXPosChanged) OnXPosChanged(this);
  };
  doc.OnYPosChanged = [this](TObject*, int) {
    if (OnYPosChanged) OnYPosChanged(this);
  };
  doc.CursorChangedHook = [this] { UpdateCurrentAttr(); };
  doc.DeleteMarkedCellsHook = [this] { DeleteMarkedCells(); };
  Background().OnChange = [this] { BackgroundChanged(); };
  PrintParameter().LayoutChanged = [this] { ChangePending = true; };
  HookObjectEvents();
  HookSpecialTextPresets(true);
}

void TWPCustomRtfEdit::ShowCaretUnlessSelecting() {
  TWPRTFTextInput& doc = Document();
  if (doc.CaretSuppressed || !HasKeyboardFocus()) return;
  if (doc.HasSelection() || doc.MarkedCellCount > 0) return;
  Caret_->SetShown(true);
}

void TWPCustomRtfEdit::ShowCaretAtCursor() {
  TWPRTFTextInput& doc = Document();
  if (doc.Cursor.Line != nullptr) {
    doc.ShowCursor();
  } else {
    ShowCaretUnlessSelecting();
  }
}

void TWPCustomRtfEdit::UnhookDocument() {
  TWPRTFTextInput& doc = Document();
  doc.CanChangeHook = nullptr;
  doc.HideCaretHook = nullptr;
  doc.ShowCaretHook = nullptr;
  doc.PlaceCaretHook = nullptr;
  doc.HorzRangeHook = nullptr;
  doc.VertRangeHook = nullptr;
  doc.OnXPosChanged = nullptr;
  doc.OnYPosChanged = nullptr;
  doc.CursorChangedHook = nullptr;
  doc.DeleteMarkedCellsHook = nullptr;
  Background().OnChange = nullptr;
  doc.BackgroundImage = nullptr;
  UnhookObjectEvents();
  HookSpecialTextPresets(false);
}

// ---- Change protocol ----

bool TWPCustomRtfEdit::ChangeAllowed() {
  if (GetReadOnly()) return false;
  TWPRTFTextInput& doc = Document();
  return !doc.EditBoxActive() || Deleting_ || !(EditBoxModes_ & wpemLimitTextHeight) ||
         doc.TextHeight <= doc.HeightTW() + 4;
}

bool TWPCustomRtfEdit::Changing() {
  EndScrollTracking();
  if (!ChangeAllowed()) return false;
  TWPRTFTextInput& doc = Document();
  if (doc.EditBoxActive()) {
    if (Deleting_)
      doc.ForgetEditBoxState();
    else
      doc.SaveEditBoxState();
  }
  TakeBacksAtChanging_ = doc.EditBoxTakeBacks();
  return true;
}

bool TWPCustomRtfEdit::ChangingToDelete() {
  TScopedValue deleting(Deleting_, true);
  return Changing();
}

void TWPCustomRtfEdit::RunDeletion(const std::function<bool()>& deletion, bool atCursor) {
  TScopedValue deleting(Deleting_, true);
  RunEdit(deletion, atCursor);
}

void TWPCustomRtfEdit::Change() {
  // The edit box took the change back (typing that overflowed it): nothing changed. Only that one
  // change is dropped.
  const int takeBacks = Document().EditBoxTakeBacks();
  const bool takenBack = takeBacks != TakeBacksAtChanging_;
  TakeBacksAtChanging_ = takeBacks;
  if (takenBack) return;
  Modified = true;
  ChangePending = true;
  if (OnChange) OnChange(this);
}

void TWPCustomRtfEdit::RunEdit(const std::function<bool()>& edit, bool atCursor, bool unaskedWhileLocked) {
  // Only the program's own insertions build the text unasked under the format lock; the user's
  // edits (a drop while a long load holds the lock) still meet read-only and the box limit.
  if ((FormatLocks_ == 0 || !unaskedWhileLocked) && !Changing()) return;
  TWPRTFTextInput& doc = Document();
  bool changed = false;
  doc.BeginBoxChange();
  try {
    changed = edit();
  } catch (...) {
    doc.EndBoxChange();
    Text_->Positions().Forget();
    throw;
  }
  // A box that may not grow takes back an edit that made its text overflow: nothing changed.
  const bool takenBack = doc.EndBoxChange();
  if (atCursor && !takenBack && doc.Cursor.Par != nullptr) {
    Text_->Positions().ChangedFrom(doc.Cursor.Par);
  } else {
    Text_->Positions().Forget();
  }
  if (changed && !takenBack && FormatLocks_ == 0) Change();
}

// ---- Locks ----

int TWPCustomRtfEdit::LockFormat() {
  TWPRTFTextInput& doc = Document();
  if (FormatLocks_++ == 0) PaintLockBeforeFormatLock_ = doc.PaintLock;
  doc.LayoutSuppressed = true;
  doc.PaintLock = true;
  return FormatLocks_;
}

int TWPCustomRtfEdit::UnlockFormat() {
  // A stray unlock must not use up the next lock.
  if (FormatLocks_ == 0) return 0;
  if (--FormatLocks_ > 0) return FormatLocks_;
  TWPRTFTextInput& doc = Document();
  doc.LayoutSuppressed = false;
  doc.PaintLock = PaintLockBeforeFormatLock_;
  Reformat();
  return 0;
}

void TWPCustomRtfEdit::BeginUpdate() {
  TWPRTFTextInput& doc = Document();
  if (UpdateLocks_++ == 0) {
    SavedYOffset_ = doc.YOffset;
    SavedXOffset_ = doc.XOffset;
    PaintLockBeforeUpdate_ = doc.PaintLock;
  }
  doc.PaintLock = true;
}

void TWPCustomRtfEdit::EndUpdate(bool RestoreScroll) {
  if (UpdateLocks_ == 0) return;
  if (--UpdateLocks_ > 0) return;
  TWPRTFTextInput& doc = Document();
  if (RestoreScroll) {
    doc.YOffset = SavedYOffset_;
    doc.XOffset = SavedXOffset_;
  }
  if (PaintLockBeforeUpdate_) return;
  doc.PaintLock = false;
  doc.Invalidate();
}

// ---- Formatting ----

void TWPCustomRtfEdit::ReformatText(bool KeepTop) {
  if (FormatLocks_ > 0) return;
  TWPRTFTextInput& doc = Document();
  if (!HandleAllocated() && Parent() != nullptr) HandleNeeded();
  {
    BeginUpdate();
    // The update lock ends whatever the formatting raises.
    struct TEndUpdate {
      TWPCustomRtfEdit& Edit;
      ~TEndUpdate() { Edit.EndUpdate(false); }
    } endUpdate{*this};
    doc.CheckObjectProperties();
    doc.UpdateNumbering();
    // Text a reader brought in is measured in full once; edits keep their paragraphs measured.
    if (doc.RemeasurePending) doc.Remeasure();
    doc.WordWrapAll(false);
    doc.RelayoutAll();
  }
  if (!Visible_ || UpdateLocks_ > 0) return;
  if (KeepTop) {
    doc.ShowCursor();
  } else {
    doc.ScrollToCursor();
  }
  UpdateVertScrollBar();
  UpdateHorzScrollBar();
}

void TWPCustomRtfEdit::RecalcMetrics() {
  TWPRTFTextInput& doc = Document();
  doc.ResetFontCache();
  if (WYSIWYG_) UpdateReferencePrinter();
  doc.Remeasure();
  doc.Invalidate();
}

void TWPCustomRtfEdit::UpdateReferencePrinter() {
  TWPRTFTextInput& doc = Document();
  try {
    ReferencePrinter_.Update();
  } catch (const std::exception&) {
    ReferencePrinter_.Release();
  }
  doc.SetReferenceDevice(ReferencePrinter_.Canvas());
  doc.SetWYSIWYG(WYSIWYG_ && ReferencePrinter_.Canvas() != nullptr);
}

int TWPCustomRtfEdit::GetPageCount() const {
  return const_cast<TWPCustomRtfEdit*>(this)->Document().CountPages();
}

// ---- Text entry points ----

void TWPCustomRtfEdit::SetRtfText(const TWPRTFTextIo& value) {
  RunEdit([&] {
    Document().Assign(value);
    Reformat();
    return true;
  });
}

void TWPCustomRtfEdit::ClearText() {
  TWPRTFTextInput& doc = Document();
  const bool paintingHeld = doc.PaintLock;
  {
    TPaintSuspension suspended(doc.PaintLock);
    LastActivatedObject_ = nullptr;
    doc.Clear();
    // The page's background and colour belonged to the text that went; one the program set stays.
    doc.PageBackground.Clear();
    ShowPageBackground();
    doc.YOffset = 0;
    doc.XOffset = 0;
    Text_->Positions().Forget();
    Reformat();
  }
  if (!paintingHeld) Invalidate();
}

// ---- Slots ----

void TWPCustomRtfEdit::DoHyperLinkEvent(const std::string& text, const std::string& stamp, int LineNumber) {
  if (HyperLinkEvent) HyperLinkEvent(this, text, stamp, LineNumber);
}

void TWPCustomRtfEdit::DoEditState(TObject* Sender, bool selection_marked, bool clipboard_not_empty) {
  if (EditStateEvent) EditStateEvent(Sender, selection_marked, clipboard_not_empty);
}

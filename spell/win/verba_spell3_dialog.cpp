#include <algorithm>

#include "base/scoped_value.h"
#include "common/win/form_placement.h"
#include "common/win/win_api_control_parser.h"
#include "spell/configuration_dialog_ctrl.h"
#include "spell/win/verba_spell3.h"

namespace {

bool Overlap(const TScreenRect& A, const TScreenRect& B) {
  return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

// A parser without a rectangle for the word answers none, or leaves the zeros it was given.
bool HasArea(const TScreenRect& R) {
  return R != NoScreenRect && R != TScreenRect{};
}

constexpr UINT_PTR kHideUnderEndMessage = 1;

// Hides the spelling dialog once the closing message over it waits for its answer.
void CALLBACK HideUnderEndMessage(HWND dialog, UINT, UINT_PTR timer, DWORD) {
  KillTimer(dialog, timer);
  if (auto* form = dynamic_cast<TCustomForm*>(TWinControl::FindControl(dialog))) form->Hide();
}

}  // namespace

// ---- Showing and closing -----------------------------------------------------------------------

void TVerbaSpell3::ShowSpellDialog() {
  if (UIType != TSpellUI::suiDialog) return;
  if (DialogCtrl_ == nullptr) {
    DialogDeactivated = false;
    if (SpellDialogForm == nullptr) {
      if (OnCreateSpellDialog) {
        OnCreateSpellDialog(this, SpellDialogForm, true);
        // The program keeps its form; it may free it while a check waits.
        if (SpellDialogForm != nullptr && SpellDialogForm->Owner() != this)
          SpellDialogForm->FreeNotification(this);
      } else {
        CreateSpellDialog();
        if (TCustomForm* form = SpellDialog()) {
          form->HelpFile = HelpFile;
          form->HelpContext = HelpCtxSpellDialog;
        }
      }
    }
    if (SpellDialogForm != nullptr) DialogCtrl_ = BindDialogCtrl(SpellDialogForm, nullptr);
  }
  bool showModal = false;
  if (!DialogShown) {
    DialogShown = true;
    if (OnSpellDialogShow) OnSpellDialogShow(this);
    PositionSpellDialog();
    if (TCustomForm* form = SpellDialog()) {
      HookSpellDialog(*form);
      if (DialogShowModal) {
        showModal = true;
      } else {
        WatchCheckedWindow();
        form->Show();
      }
    }
  }
  AvoidSelection();
  if (showModal) SpellDialog()->ShowModal();
}

void TVerbaSpell3::CloseSpellDialog() {
  if (SpellDialogForm == nullptr) return;
  TCustomForm* form = SpellDialog();
  if (DialogInitialPos == TSpellDialogInitialPos::ipLastUserPos && form != nullptr) {
    ConfigData().SetDialogX(form->Left());
    ConfigData().SetDialogY(form->Top());
  }
  // A non-modal dialog stays open between the parts of a check in several parts.
  if (!CloseDialogAtEnd && !DialogShowModal) return;
  DialogShown = false;
  if (!InHook_) StopWatching();
  if (form != nullptr) {
    UnhookSpellDialog(*form);
    if (form->Modal()) {
      form->SetModalResult(mrOk);
    } else {
      form->Hide();
    }
  }
  if (OnSpellDialogHide) OnSpellDialogHide(this);
  DialogCtrl_ = nullptr;
  if (OnCreateSpellDialog) {
    if (SpellDialogForm->Owner() != this) SpellDialogForm->RemoveFreeNotification(this);
    OnCreateSpellDialog(this, SpellDialogForm, false);
  } else if (form != nullptr) {
    // Freed once the messages queued for it are handled: a button of the form may still be on the
    // call stack.
    form->Release();
  }
  SpellDialogForm = nullptr;
}

// The dialog goes as the closing message comes up, not before it: hidden first, it would leave a moment
// with none of the check's windows shown, in which a window manager hands the keyboard to the program
// below; the message coming up then could show with the display's keyboard on it and the system's on that
// program, and the Enter that answers it be lost. A timer on the dialog fires once the message box waits
// for its answer; without a message it never fires, and the dialog is hidden as the check ends.
void TVerbaSpell3::ShowEndMessage() {
  TCustomForm* closing = CloseDialogAtEnd ? SpellDialog() : nullptr;
  const HWND dialog = closing != nullptr && closing->Visible() ? closing->Handle() : nullptr;
  if (dialog != nullptr) SetTimer(dialog, kHideUnderEndMessage, USER_TIMER_MINIMUM, &HideUnderEndMessage);
  TVerbaSpell3Base::ShowEndMessage();
  if (dialog != nullptr && IsWindow(dialog)) KillTimer(dialog, kHideUnderEndMessage);
  if (CloseDialogAtEnd) {
    if (TCustomForm* form = SpellDialog()) form->Hide();
  }
}

// ---- The form's events -------------------------------------------------------------------------

void TVerbaSpell3::HookSpellDialog(TCustomForm& Form) {
  if (Hooked_) return;
  Hooked_ = true;
  SavedOnShow_ = std::move(Form.OnShow);
  SavedOnActivate_ = std::move(Form.OnActivate);
  SavedOnDeactivate_ = std::move(Form.OnDeactivate);
  Form.OnShow = [this](TObject* sender) { SpellDialogShown(sender); };
  Form.OnActivate = [this](TObject* sender) { SpellDialogActivated(sender); };
  Form.OnDeactivate = [this](TObject* sender) { SpellDialogDeactivated(sender); };
}

void TVerbaSpell3::UnhookSpellDialog(TCustomForm& Form) {
  if (!Hooked_) return;
  Hooked_ = false;
  Form.OnShow = std::move(SavedOnShow_);
  Form.OnActivate = std::move(SavedOnActivate_);
  Form.OnDeactivate = std::move(SavedOnDeactivate_);
}

void TVerbaSpell3::SpellDialogShown(TObject* Sender) {
  if (DialogShowModal) {
    if (DialogShowImmediate) {
      ContinueCheck();
    } else {
      PromptCurrentWord();
    }
  }
  if (SavedOnShow_) SavedOnShow_(Sender);
}

void TVerbaSpell3::SpellDialogDeactivated(TObject* Sender) {
  if (!DialogDeactivated) {
    DialogDeactivated = true;
    if (OnDialogDeactivate) OnDialogDeactivate(this);
  }
  if (SavedOnDeactivate_) SavedOnDeactivate_(Sender);
}

void TVerbaSpell3::SpellDialogActivated(TObject* Sender) {
  if (SavedOnActivate_) SavedOnActivate_(Sender);
  if (!DialogDeactivated) return;
  DialogDeactivated = false;
  if (OnDialogActivate) OnDialogActivate(this);
  // The user may have worked in the text meanwhile: the check goes on from the earlier of the
  // word and the caret.
  ResumeCheck();
}

// ---- Placement ---------------------------------------------------------------------------------

bool TVerbaSpell3::FormRect(TScreenRect& R) const {
  TCustomForm* form = SpellDialog();
  if (form == nullptr) return false;
  RECT r{};
  if (!GetWindowRect(form->Handle(), &r)) return false;
  R = {r.left, r.top, r.right, r.bottom};
  return true;
}

void TVerbaSpell3::MoveDialog(std::int32_t Left, std::int32_t Top) {
  if (TCustomForm* form = SpellDialog()) ClampFormToMonitor(form->Handle(), Left, Top);
}

void TVerbaSpell3::PositionSpellDialog() {
  TCustomForm* form = SpellDialog();
  if (form == nullptr) return;
  form->Position = poDesigned;
  switch (DialogInitialPos) {
    case TSpellDialogInitialPos::ipScreenCenter:
      form->Position = poScreenCenter;
      break;
    case TSpellDialogInitialPos::ipUnderSelection:
      if (!DialogShowImmediate) PlaceDialogAtSelection(true, true);
      break;
    case TSpellDialogInitialPos::ipAvoidControl:
      PlaceDialogAvoidingControl();
      break;
    case TSpellDialogInitialPos::ipUserDefined:
      if (OnPositionDialog) OnPositionDialog(this);
      break;
    case TSpellDialogInitialPos::ipLastUserPos:
      if (ConfigData().GetDialogX() == -1) {
        PlaceDialogAvoidingControl();
      } else {
        MoveDialog(ConfigData().GetDialogX(), ConfigData().GetDialogY());
      }
      break;
    case TSpellDialogInitialPos::ipIgnore:
      form->Position = poDefaultPosOnly;
      break;
  }
}

void TVerbaSpell3::PlaceDialogAtSelection(bool AlignLeft, bool Below) {
  TCustomForm* form = SpellDialog();
  if (form == nullptr || Parser() == nullptr) return;
  TScreenRect r;
  Parser()->SelectionScreenRect(r);
  if (HasArea(r)) PlaceFormNearRect(form->Handle(), r, AlignLeft, Below);
}

void TVerbaSpell3::PlaceDialogAvoidingControl() {
  TCustomForm* form = SpellDialog();
  TScreenRect place;
  if (Parser() == nullptr || !FormRect(place)) return;
  const TScreenRect m = MonitorWorkArea(form->Handle());
  TScreenRect r = m;
  Parser()->ControlScreenRect(r);
  if (r == NoScreenRect) r = m;
  const std::int32_t w = place.Right - place.Left, h = place.Bottom - place.Top;
  std::int32_t x = 0, y = 0;
  if (r.Bottom + h <= m.Bottom) {
    x = r.Left, y = r.Bottom;
  } else if (r.Right + w <= m.Right) {
    x = r.Right, y = r.Top;
  } else if (r.Top - h >= m.Top) {
    x = r.Left, y = r.Top - h;
  } else if (r.Left - w >= m.Left) {
    x = r.Left - w, y = r.Top;
  } else if (DialogShowImmediate) {
    // Integer division truncates toward zero, as the placement is defined.
    x = r.Left + (r.Right - r.Left) / 2 - w / 2;
    y = r.Top + (r.Bottom - r.Top) / 2 - h / 2;
  } else {
    PlaceDialogAtSelection(true, true);
    if (!FormRect(place)) return;
    x = place.Left, y = place.Top;
  }
  MoveDialog(x, y);
}

void TVerbaSpell3::AvoidSelection() {
  TScreenRect form;
  if (Parser() == nullptr || !FormRect(form)) return;
  TScreenRect word;
  Parser()->SelectionScreenRect(word);
  const bool overlap = HasArea(word) && Overlap(form, word);
  switch (DialogSelectionAvoid) {
    case TSpellDialogAvoidPos::saNone:
      break;
    case TSpellDialogAvoidPos::saAvoid:
      if (overlap) PlaceDialogAtSelection(true, true);
      break;
    case TSpellDialogAvoidPos::saAvoidUpDown:
      if (overlap) PlaceDialogAtSelection(false, true);
      break;
    case TSpellDialogAvoidPos::saMove:
      PlaceDialogAtSelection(true, true);
      break;
    case TSpellDialogAvoidPos::saMoveUpDown:
      PlaceDialogAtSelection(false, true);
      break;
  }
}

// ---- The checked window ------------------------------------------------------------------------

void TVerbaSpell3::WatchCheckedWindow() {
  StopWatching();
  auto* parser = dynamic_cast<TWinAPIControlParser*>(Parser());
  if (parser == nullptr || !IsWindow(parser->Control)) return;
  // Another program's control cannot be watched; its parser notices when the control has gone.
  if (!ControlHook_.Install(parser->Control, [this](UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message == WM_DESTROY) CancelFromHook();
        return false;
      }))
    return;
  HWND root = GetAncestor(parser->Control, GA_ROOT);
  if (root == nullptr || root == parser->Control) return;
  WindowHook_.Install(root, [this, root](UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != WM_CLOSE || !Checking()) return false;
    // Closing now could free what the waiting check still stands on: the check ends first, and the
    // window closes once the call that checks it has returned.
    CancelFromHook();
    PostMessageA(root, WM_CLOSE, 0, 0);
    result = 0;
    return true;
  });
}

void TVerbaSpell3::StopWatching() {
  ControlHook_.Remove();
  WindowHook_.Remove();
}

void TVerbaSpell3::CancelFromHook() {
  if (!Checking()) return;
  TScopedValue<bool> inHook(InHook_, true);
  StopCheck(true);
}

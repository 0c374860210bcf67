#include "richtext/engine_bridge/win/wp_kit_verba_spell.h"

#include <memory>

#include "richtext/editor/spell_marks.h"
#include "richtext/editor/win/wp_kit_control_parser.h"

TWPKitVerbaSpell::TWPKitVerbaSpell(TComponent* AOwner) : TLiveVerbaSpellBase(AOwner) {
  LiveMenuOptions = KitLiveMenuOptions;
}

TWPKitVerbaSpell::~TWPKitVerbaSpell() {
  UpdateLiveSpelling(false);
  UpdateLiveCorrect(false);
  if (CheckedEditor_ != nullptr && CheckedEditor_ != LiveControl())
    CheckedEditor_->RemoveFreeNotification(this);
}

TWPCustomRtfEdit* TWPKitVerbaSpell::GetLiveControl() const {
  return dynamic_cast<TWPCustomRtfEdit*>(LiveControl());
}

void TWPKitVerbaSpell::SetLiveControl(TWPCustomRtfEdit* Editor) {
  AttachLiveControl(Editor);
}

void TWPKitVerbaSpell::CheckEditor(TWPCustomRtfEdit* Editor, std::int32_t Mode) {
  if (Editor == nullptr) return;
  auto parser = std::make_unique<TWPKitControlParser>();
  parser->AttachTo(static_cast<TComponent*>(Editor));
  // The outermost check watches its editor; one started while another runs only frees its parser.
  const bool watch = CheckedEditor_ == nullptr && !Checking();
  if (watch) {
    CheckedEditor_ = Editor;
    if (Editor != LiveControl()) Editor->FreeNotification(this);
  }
  TEndWatch alive(Alive_);
  CheckNewParser(std::move(parser), Mode);
  // This component, or the editor, may have gone while the dialog waited.
  if (alive.Ended() || !watch || Checking() || CheckedEditor_ == nullptr) return;
  // The check stepped through the text without showing it: the caller gets the editor shown as the
  // check left it, even before its messages run.
  CheckedEditor_->ShowDeferredView();
  if (CheckedEditor_ != LiveControl()) CheckedEditor_->RemoveFreeNotification(this);
  CheckedEditor_ = nullptr;
}

void TWPKitVerbaSpell::Notification(TComponent* Component, TOperation Operation) {
  if (Operation == TOperation::opRemove && Component != nullptr && Component == CheckedEditor_) {
    // Nothing of the check may touch the editor any more: it ends as cancelled, its parser freed.
    CheckedEditor_ = nullptr;
    StopCheck(true);
  }
  TLiveVerbaSpellBase::Notification(Component, Operation);
}

void TWPKitVerbaSpell::CheckLiveControl() {
  CheckEditor(GetLiveControl(), cmSelection);
}

void TWPKitVerbaSpell::StartLiveSpelling() {
  TWPCustomRtfEdit* editor = GetLiveControl();
  if (editor == nullptr) return;
  editor->Document().OnLexivetWord = [this](TObject* sender, const std::string& word, TLexivetResult& result,
                                            TLexivetHyphen& hyphens) {
    EditorCheckWord(sender, word, result, hyphens);
  };
  SavedMouseDownRight_ = editor->OnMouseDownRight;
  editor->OnMouseDownRight = [this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y,
                                    int pos, int len, std::string& text, TAttr& atr) {
    EditorMouseDownRight(sender, button, shift, x, y, pos, len, text, atr);
  };
  ResetSpellMarks();
}

void TWPKitVerbaSpell::StopLiveSpelling() {
  TWPCustomRtfEdit* editor = GetLiveControl();
  TWPMouseDownRightEvent saved = std::move(SavedMouseDownRight_);
  SavedMouseDownRight_ = nullptr;
  if (editor == nullptr || ControlGoing()) return;
  editor->OnMouseDownRight = std::move(saved);
  editor->Document().OnLexivetWord = nullptr;
  ClearMisspelledMarks();
}

void TWPKitVerbaSpell::StartLiveCorrect() {
  TWPCustomRtfEdit* editor = GetLiveControl();
  if (editor == nullptr) return;
  SavedAfterCompleteWord_ = editor->AfterCompleteWordEvent;
  editor->AfterCompleteWordEvent = [this](TObject* sender, char& lastChar) {
    EditorAfterCompleteWord(sender, lastChar);
  };
}

void TWPKitVerbaSpell::StopLiveCorrect() {
  TWPCustomRtfEdit* editor = GetLiveControl();
  TWPAfterCompleteWordEvent saved = std::move(SavedAfterCompleteWord_);
  SavedAfterCompleteWord_ = nullptr;
  if (editor == nullptr || ControlGoing()) return;
  editor->AfterCompleteWordEvent = std::move(saved);
}

void TWPKitVerbaSpell::EditorCheckWord(TObject*, const std::string& Word, TLexivetResult& Result,
                                       TLexivetHyphen&) {
  Result = IsLiveWordCorrect(Word) ? 0 : TWPRTFTextPaint::kLexivetMisspelled;
}

void TWPKitVerbaSpell::EditorMouseDownRight(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                            int Y, int Pos, int Len, std::string& Text, TAttr& Atr) {
  TWPCustomRtfEdit* editor = GetLiveControl();
  if (editor == nullptr || !(Atr.Style & afsMisSpelled)) {
    // A word without the mark is the host's, whose own handler may offer something for it.
    if (SavedMouseDownRight_) SavedMouseDownRight_(Sender, Button, Shift, X, Y, Pos, Len, Text, Atr);
    return;
  }
  editor->SetSelection(Pos, static_cast<int>(Text.size()));
  TEndWatch alive(Alive_);
  std::int32_t choice = lcNone;
  {
    TWPKitControlParser parser;
    choice = LiveWordMenu(parser, Text);
  }
  // The menu's dialog check runs a message loop: the component or its editor may be gone.
  if (alive.Ended() || (editor = GetLiveControl()) == nullptr || choice == lcNone) return;
  switch (choice) {
    case lcAdd:
      Atr.Style |= afsWasChecked;
      [[fallthrough]];
    case lcIgnoreAll:
      Atr.Style &= ~afsMisSpelled;
      MarkWordOccurrences(editor->Document(), Text, false);
      break;
    case lcIgnore:
      Atr.Style = (Atr.Style & ~afsMisSpelled) | afsWasChecked;
      break;
    case lcAutoCorrect:
    case lcChangeAll:
    case lcReplace:
      // The replacement is a word the dictionaries know.
      Atr.Style &= ~afsMisSpelled;
      break;
    default:
      break;
  }
  editor->SetSelection(Pos, 0);
}

void TWPKitVerbaSpell::EditorAfterCompleteWord(TObject* Sender, char& LastChar) {
  if (TWPCustomRtfEdit* editor = GetLiveControl()) {
    const std::string word = editor->GetCurrentWord();
    std::string replacement;
    if (!word.empty() && FindAutoCorrect(word, replacement)) editor->ReplaceCurrentWord(replacement);
  }
  if (SavedAfterCompleteWord_) SavedAfterCompleteWord_(Sender, LastChar);
}

void TWPKitVerbaSpell::ClearMisspelledMarks() {
  if (TWPCustomRtfEdit* editor = GetLiveControl()) ::ClearMisspelledMarks(editor->Document());
}

void TWPKitVerbaSpell::ResetSpellMarks() {
  if (TWPCustomRtfEdit* editor = GetLiveControl()) ::ResetSpellMarks(editor->Document());
}

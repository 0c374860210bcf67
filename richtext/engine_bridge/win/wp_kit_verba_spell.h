#pragma once

#include <cstdint>
#include <string>

#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "spell/end_watch.h"
#include "spell/live_verba_spell_base.h"
#include "spell/win/verba_spell3.h"

// The spelling component bound to one editor window (LiveControl): while the user types, the
// document asks it about every word it formats and shows the wrong ones as misspelled; a right
// click on a marked word opens the menu of suggestions; a finished word with an auto-correct pair
// is replaced. CheckEditor checks any editor with the spelling dialog.
//
// The editor's own handlers are kept: the right-click handler still runs for words that are not
// marked and comes back when live spelling stops, and the word-completion handler is called after
// the auto-correction and comes back when live correction stops.
class TWPKitVerbaSpell : public TLiveVerbaSpellBase<TVerbaSpell3> {
 public:
  // Every part of the menu but "Change All" (and the cancel entry, which the menu never shows).
  static constexpr TSpellPopupOptions KitLiveMenuOptions{
      TSpellPopupOption::spDialog,    TSpellPopupOption::spAutoCorrect, TSpellPopupOption::spAdd,
      TSpellPopupOption::spIgnoreAll, TSpellPopupOption::spIgnore,      TSpellPopupOption::spReplace};

  explicit TWPKitVerbaSpell(TComponent* AOwner = nullptr);
  ~TWPKitVerbaSpell() override;

  TWPCustomRtfEdit* GetLiveControl() const;
  void SetLiveControl(TWPCustomRtfEdit* Editor);

  // Checks Editor with the spelling dialog: mode 0 the selection, 1 from the caret, 2 the whole
  // text, 3 the selection and then, when the user wants, the rest. An editor freed while the
  // dialog waits ends the check as cancelled.
  virtual void CheckEditor(TWPCustomRtfEdit* Editor, std::int32_t Mode);

  void CheckLiveControl() override;
  void StartLiveSpelling() override;
  void StopLiveSpelling() override;
  void StartLiveCorrect() override;
  void StopLiveCorrect() override;

  // The live editor's word judge, right-click handler and word-completion handler.
  void EditorCheckWord(TObject* Sender, const std::string& Word, TLexivetResult& Result,
                       TLexivetHyphen& Hyphens);
  void EditorMouseDownRight(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y, int Pos,
                            int Len, std::string& Text, TAttr& Atr);
  void EditorAfterCompleteWord(TObject* Sender, char& LastChar);

  // The live editor's marks: none misspelled (checked marks stay), or all forgotten and every
  // paragraph judged anew.
  void ClearMisspelledMarks();
  void ResetSpellMarks();

 protected:
  void Notification(TComponent* Component, TOperation Operation) override;

 private:
  TWPMouseDownRightEvent SavedMouseDownRight_;
  TWPAfterCompleteWordEvent SavedAfterCompleteWord_;
  // The editor a dialog check runs over, watched so that its going ends the check.
  TWPCustomRtfEdit* CheckedEditor_ = nullptr;
  // Marked when the component is freed, so a handler waiting on a dialog or menu returns untouched.
  TEndWatchList Alive_;
};

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/component.h"
#include "base/scoped_value.h"
#include "common/control_parser.h"
#include "spell/live_popup_menu.h"
#include "spell/spell_types.h"

// Checking and correcting while the user types, laid over a spelling component class: live
// spelling (the words shown are judged with IsLiveWordCorrect, and a right click on a marked word
// opens the menu of suggestions) and live correct (a finished word with an auto-correct pair is
// replaced at once). This layer knows no editor: it decides when each feature must run and calls
// the five abstract operations a binding for one kind of editor implements.
//
// TSpellComponent is the component class below: the Windows component with its dialog forms
// (TVerbaSpell3) in the programs, or the portable component in tests. It supplies
// LivePopupMenu(Owner, Options, X, Y, Word), which shows the menu and answers the choice.
//
// A binding stops its features in its own destructor; this layer cannot call the binding's
// operations once the binding is gone.
template <class TSpellComponent>
class TLiveVerbaSpellBase : public TSpellComponent {
 public:
  static constexpr TSpellPopupOptions DefaultLiveMenuOptions{
      TSpellPopupOption::spDialog, TSpellPopupOption::spAutoCorrect, TSpellPopupOption::spChangeAll,
      TSpellPopupOption::spAdd,    TSpellPopupOption::spIgnoreAll,   TSpellPopupOption::spIgnore,
      TSpellPopupOption::spReplace};

  explicit TLiveVerbaSpellBase(TComponent* AOwner = nullptr) : TSpellComponent(AOwner) {
    this->ConfigAvailableOptions = {TSpellOption::soLiveSpelling, TSpellOption::soLiveCorrect,
                                    TSpellOption::soUpcase,       TSpellOption::soNumbers,
                                    TSpellOption::soPrimaryOnly,  TSpellOption::soRepeated};
  }

  // The editor control that is watched.
  TComponent* LiveControl() const { return LiveControl_; }
  // Live spelling and live correct as the program wants them; they decide only while
  // LiveSpellingOptions is false (otherwise the stored options soLiveSpelling and soLiveCorrect do).
  bool LiveSpelling() const { return LiveSpelling_; }
  bool LiveCorrect() const { return LiveCorrect_; }
  bool LiveSpellingOptions() const { return LiveSpellingOptions_; }
  TSpellPopupOptions LiveMenuOptions = DefaultLiveMenuOptions;

  bool LiveSpellingRunning() const { return LiveSpellingRunning_; }
  bool LiveCorrectRunning() const { return LiveCorrectRunning_; }
  // The live control is being destroyed: a binding's stop operation must not touch it.
  bool ControlGoing() const { return ControlGoing_; }

  // What a binding implements (called only while a live control is set, except CheckLiveControl).
  // A full check of the live control with the spelling dialog (mode 0, the control's selection).
  virtual void CheckLiveControl() = 0;
  // Begin and end marking words and the right-click menu.
  virtual void StartLiveSpelling() = 0;
  virtual void StopLiveSpelling() = 0;
  // Begin and end replacing finished words that have an auto-correct pair.
  virtual void StartLiveCorrect() = 0;
  virtual void StopLiveCorrect() = 0;

  // Opens the menu for the word under the parser's selection, just below the word at its left
  // edge; choice lcDialog checks the live control with the dialog at once. Answers the choice, or
  // lcNone while another menu of this component runs.
  virtual std::int32_t LiveWordMenu(TControlParser& Parser, std::string& Word) {
    if (MenuBusy_) return lcNone;
    TScopedValue<bool> busy(MenuBusy_, true);
    Parser.AttachTo(LiveParserTarget());
    std::int32_t sx = 0, sy = 0, ex = 0, ey = 0;
    Parser.SelectionXY(sx, sy, ex, ey);
    Parser.MoveTo(sx, sy, TControlParser::mkPosition);
    TScreenRect r;
    Parser.SelectionScreenRect(r);
    const std::int32_t choice = this->LivePopupMenu(LiveControl_, LiveMenuOptions, r.Left, r.Bottom, Word);
    if (choice == lcDialog) {
      TScopedValue<TSpellEndMessage> endMessage(this->EndMessage, TSpellEndMessage::emNever);
      TScopedValue<TSpellDialogInitialPos> position(this->DialogInitialPos,
                                                    TSpellDialogInitialPos::ipUnderSelection);
      CheckLiveControl();
    }
    return choice;
  }

  virtual void AttachLiveControl(TComponent* Control) {
    if (Control == LiveControl_) return;
    UpdateLiveSpelling(false);
    UpdateLiveCorrect(false);
    if (LiveControl_ != nullptr) LiveControl_->RemoveFreeNotification(this);
    LiveControl_ = Control;
    // The control tells this component when it goes, so nothing is left pointing at it.
    if (Control != nullptr) Control->FreeNotification(this);
    UpdateLiveSpelling(true);
    UpdateLiveCorrect(true);
  }

  virtual void SetLiveSpelling(bool Value) {
    if (Value == LiveSpelling_) return;
    LiveSpelling_ = Value;
    UpdateLiveSpelling(Value);
  }

  virtual void SetLiveCorrect(bool Value) {
    if (Value == LiveCorrect_) return;
    LiveCorrect_ = Value;
    UpdateLiveCorrect(Value);
  }

  virtual void SetLiveSpellingOptions(bool Value) {
    if (Value == LiveSpellingOptions_) return;
    LiveSpellingOptions_ = Value;
    if (Value) {
      const TSpellOptions stored = this->ConfigData().GetOptions();
      UpdateLiveSpelling(stored.Has(TSpellOption::soLiveSpelling));
      UpdateLiveCorrect(stored.Has(TSpellOption::soLiveCorrect));
    } else {
      UpdateLiveSpelling(LiveSpelling_);
      UpdateLiveCorrect(LiveCorrect_);
    }
  }

  // Starts or stops a feature. Starting needs a live control and the feature switched on (the
  // stored option or the property, see LiveSpellingOptions); nothing starts at design time.
  virtual void UpdateLiveSpelling(bool Want) {
    UpdateFeature(Want, TSpellOption::soLiveSpelling, LiveSpelling_, LiveSpellingRunning_,
                  &TLiveVerbaSpellBase::StartLiveSpelling, &TLiveVerbaSpellBase::StopLiveSpelling);
  }

  virtual void UpdateLiveCorrect(bool Want) {
    UpdateFeature(Want, TSpellOption::soLiveCorrect, LiveCorrect_, LiveCorrectRunning_,
                  &TLiveVerbaSpellBase::StartLiveCorrect, &TLiveVerbaSpellBase::StopLiveCorrect);
  }

  // The test used for marking; repeated words are not looked for while typing.
  virtual bool IsLiveWordCorrect(std::string_view Word) {
    if (!this->IsWordCorrect(Word)) return false;
    return !(this->UseExcludeWords && this->IsWordExcluded(Word));
  }

  // A change of the stored options (a load, the options dialog) starts and stops the features.
  void UpdateIgnoreRules(bool Force) override {
    if ((this->ComponentState & (csLoading | csDesigning)) != 0) {
      TSpellComponent::UpdateIgnoreRules(Force);
      return;
    }
    const TSpellOptions stored = this->ConfigData().GetOptions();
    const bool changed = Force || stored != this->CachedOptions;
    TSpellComponent::UpdateIgnoreRules(Force);
    if (!changed || !LiveSpellingOptions_) return;
    UpdateLiveSpelling(stored.Has(TSpellOption::soLiveSpelling));
    UpdateLiveCorrect(stored.Has(TSpellOption::soLiveCorrect));
  }

 protected:
  // What a parser over the live control is attached to; a binding whose parser wants another
  // handle than the control component answers it here.
  virtual void* LiveParserTarget() { return LiveControl_; }

  void Notification(TComponent* Component, TOperation Operation) override {
    if (Operation == TOperation::opRemove && Component != nullptr && Component == LiveControl_) {
      TScopedValue<bool> going(ControlGoing_, true);
      UpdateLiveSpelling(false);
      UpdateLiveCorrect(false);
      LiveControl_ = nullptr;
    }
    TSpellComponent::Notification(Component, Operation);
  }

 private:
  using TFeatureOperation = void (TLiveVerbaSpellBase::*)();

  void UpdateFeature(bool Want, TSpellOption Option, bool Property, bool& Running, TFeatureOperation Start,
                     TFeatureOperation Stop) {
    if (Running == Want) return;
    if (!Want) {
      Running = false;
      if (LiveControl_ != nullptr) (this->*Stop)();
      return;
    }
    // Reading the stored options may load them, and a load starts the features it switches on.
    const bool effective = LiveSpellingOptions_ ? this->ConfigData().GetOptions().Has(Option) : Property;
    if (Running || LiveControl_ == nullptr || !effective || (this->ComponentState & csDesigning) != 0) return;
    Running = true;
    (this->*Start)();
  }

  TComponent* LiveControl_ = nullptr;
  bool LiveSpelling_ = true;
  bool LiveCorrect_ = true;
  bool LiveSpellingOptions_ = true;
  bool LiveSpellingRunning_ = false;
  bool LiveCorrectRunning_ = false;
  bool MenuBusy_ = false;
  bool ControlGoing_ = false;
};

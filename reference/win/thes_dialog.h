#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "reference/thesaurus_dialog_ctrl.h"
#include "reference/thesaurus_dialog_form.h"
#include "win/button.h"
#include "win/combo_box.h"
#include "win/edit.h"
#include "win/form.h"
#include "win/label.h"
#include "win/list_view.h"
#include "win/timer.h"

// The thesaurus dialog: the words looked up while it is open, the contexts (meanings) of the current
// word, the words of the chosen context and the box with the word Replace hands back. It fills
// itself from its controller's events and sends every command through the controller; all its
// texts come from the thesaurus component's text table when the controller is bound.
class TThesDialog : public TForm, public TThesaurusDialogForm {
 public:
  static constexpr int DesignClientWidth = 361;
  static constexpr int DesignClientHeight = 211;
  static constexpr int FixedWidth = 369;
  static constexpr int MinHeight = 238;
  static constexpr int MaxHeight = 600;
  static constexpr std::uint32_t ScrollDelayMs = 10;
  static constexpr int ButtonWidth = 75;
  // The least room between two buttons side by side.
  static constexpr int ButtonGap = 3;
  // Where the inner buttons of the two pairs stand in the design.
  static constexpr int DesignLookupLeft = 94;
  static constexpr int DesignReplaceLeft = 192;

  explicit TThesDialog(TComponent* owner);

  // The dialog as the thesaurus component drives it.
  TComponent& FormComponent() override { return *this; }
  void SetHelp(const std::string& File, std::int32_t Context) override;
  std::function<void(TObject* Sender)>& ShowHandler() override { return OnShow; }
  void CenterOnOwner() override;
  void PlaceNearRect(const TScreenRect& R) override;
  void ShowModal() override;
  void CloseModal(bool Ok) override;
  void Release() override { TForm::Release(); }

  TLabel* LookedUpLabel;
  TComboBox* LookupCombo;
  TLabel* ContextsLabel;
  TListView* ContextLV;
  TLabel* ReplaceWithLabel;
  TEdit* ReplaceEdit;
  TListView* WordList;
  TButton* PreviousButton;
  TButton* LookupButton;
  TButton* ReplaceButton;
  TButton* CloseButton;
  TThesaurusDialogCtrl* DialogControl;
  TTimer* Timer;

  void DialogControlActivate(TObject* Sender);
  void DialogControlPromptLookup(TObject* Sender, const std::string& Word,
                                 const TThesaurusContextList& Contexts);
  void DialogControlPromptContext(TObject* Sender, const TStrings& Words);
  void ContextLVChange(TObject* Sender, TListItem* Item, TItemChange Change);
  void WordListChange(TObject* Sender, TListItem* Item, TItemChange Change);
  void ReplaceEditChange(TObject* Sender);
  void LookupComboChange(TObject* Sender);
  void LookupButtonClick(TObject* Sender);
  void PreviousButtonClick(TObject* Sender);
  void ReplaceButtonClick(TObject* Sender);
  void CloseButtonClick(TObject* Sender);
  void WordListDblClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void TimerTimer(TObject* Sender);

 private:
  void CreateControls();
  // Widens buttons whose captions are longer than the English ones.
  void FitButtons();
  void BindHandlers();
  bool CommandEnabled(TThesaurusDialogCommand Command) const {
    return DialogControl->CommandsEnabled.Has(Command);
  }
  bool CommandVisible(TThesaurusDialogCommand Command) const {
    return DialogControl->CommandsVisible.Has(Command);
  }
};

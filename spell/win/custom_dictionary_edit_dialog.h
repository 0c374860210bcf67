#pragma once

#include <functional>
#include <string>

#include "win/button.h"
#include "win/edit.h"
#include "win/form.h"
#include "win/label.h"
#include "win/list_box.h"
#include "win/list_view.h"
#include "win/page_control.h"
#include "win/timer.h"

class TConfigurationDialogCtrl;
class TCustomDictionary;

// Edits the three kinds of entries of one user dictionary: added words, auto-correct pairs and
// excluded words. Every change goes straight into the dictionary; whoever opened it saves it.
class TCustomDictionaryEditDialog : public TForm {
 public:
  explicit TCustomDictionaryEditDialog(TComponent* AOwner);

  static constexpr int SheetButtonWidth = 75;
  // Room between an explanation and the fields below it.
  static constexpr int ExplanationGap = 3;

  TPageControl* PageControl;
  TTabSheet* AddedWordsSheet;
  TLabel* AddedWordsExplain;
  TLabel* IgnoreEditLabel;
  TEdit* IgnoreEdit;
  TListBox* IgnoreList;
  TButton* AddIgnoreButton;
  TButton* DeleteIgnoreButton;
  TTabSheet* AutoCorrectWordsSheet;
  TLabel* AutoCorrectWordsExplain;
  TLabel* ReplaceEditLabel;
  TLabel* WithEditLabel;
  TEdit* ReplaceEdit;
  TEdit* WithEdit;
  TListView* AutoCorrectList;
  TButton* AddAutoCorrectButton;
  TButton* DeleteAutoCorrectButton;
  TTabSheet* ExcludedWordsSheet;
  TLabel* ExcludeWordsExplanation;
  TLabel* ExcludeEditLabel;
  TEdit* ExcludeEdit;
  TListBox* ExcludeList;
  TButton* AddExcludeButton;
  TButton* DeleteExcludeButton;
  TButton* HelpButton;
  TButton* OK;
  TConfigurationDialogCtrl* DialogControl;
  TTimer* Timer;

 private:
  // One sheet of single words (added or excluded): its field, list and buttons, and how the
  // dictionary holds, takes and drops its words.
  struct TWordSheet {
    TEdit* Edit;
    TListBox* List;
    TButton* AddButton;
    TButton* DeleteButton;
    std::function<bool(TCustomDictionary&, const std::string&)> Has;
    // A word held as another kind of entry cannot be added here.
    std::function<bool(TCustomDictionary&, const std::string&)> HeldOtherwise;
    std::function<bool(TCustomDictionary&, const std::string&)> Add;
    std::function<bool(TCustomDictionary&, const std::string&)> Remove;
    std::function<std::string(TCustomDictionary&, int)> Word;
    std::function<int(TCustomDictionary&)> Count;
  };

  TCustomDictionary* Dictionary() const;
  void ConfigurationAvailable();
  void DictionaryAvailable();
  // The code page of the entries the fields and lists show and hand to the dictionary: that of the
  // dictionary's language, which need not be the code page of the dialog's own language.
  void SetWordCodePage(int CodePage);
  // Makes room for captions longer than the English ones.
  void FitCaptions();
  void SheetShown(TTabSheet* Sheet);
  void BindWordSheet(TWordSheet& Sheet);
  void FillWordSheet(TWordSheet& Sheet);
  void EvaluateWord(TWordSheet& Sheet);
  void WordListClicked(TWordSheet& Sheet);
  void AddWord(TWordSheet& Sheet);
  void DeleteWord(TWordSheet& Sheet);
  void FillPairs();
  void EvaluatePair();
  void ReplacementChanged();
  void PairSelected(TListItem* Item, bool Selected);
  void AddPair();
  void DeletePair();
  void SizePairColumns();
  TListItem* FindPairItem(const std::string& Word);

  TWordSheet Added_;
  TWordSheet Excluded_;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "win/button.h"
#include "win/form.h"
#include "win/group_box.h"
#include "win/list_view.h"

class TConfigurationDialogCtrl;

// What the custom dictionaries dialog knows of one list item.
struct TListEntry {
  // The check state last seen.
  bool Checked = true;
  // The session dictionary (words of Ignore All and Change All).
  bool IsSession = false;
  // A dictionary of Microsoft Word.
  bool IsMSWord = false;
  // The name carries no folder, so the caption is the name and may be edited.
  bool Renamable = false;
  // The dictionary's name (custom) or path (Microsoft Word).
  std::string Name;
};

// Lists every custom dictionary of the search folders and every Microsoft Word dictionary, each
// with a check box that includes it in the configuration; offers New, Edit, Delete and renaming in
// place. The session dictionary is listed first while it holds anything.
class TCustomDictionariesDialog : public TForm {
 public:
  explicit TCustomDictionariesDialog(TComponent* AOwner);

  // The least room between the list and the buttons beside it, and between the bottom buttons.
  static constexpr int ListButtonGap = 5;
  static constexpr int BottomButtonGap = 6;

  TGroupBox* CustomGroup;
  TListView* CustomDictionaries;
  TButton* EditButton;
  TButton* DeleteButton;
  TButton* NewButton;
  TButton* HelpButton;
  TButton* OK;
  TConfigurationDialogCtrl* DialogControl;

  // Fills the list again from the component and the configuration.
  void FillList();
  static TListEntry* EntryOf(const TListItem* Item);

 private:
  // Widens buttons whose captions are longer than the English ones.
  void FitButtons();
  TListEntry& AddEntry(const std::string& Caption, bool Checked, TListEntry Entry);
  void ItemChanged(TListItem& Item);
  void Edited(TListItem& Item, std::string& Text);
  void DeleteFocused();
  void NewDictionary();
  void EditFocused();
  void Focus(TListItem& Item);

  // The entries of the items now in the list; a refill replaces them.
  std::vector<std::unique_ptr<TListEntry>> Entries_;
  bool Filling_ = false;
};

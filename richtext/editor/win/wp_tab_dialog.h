#pragma once

#include <memory>

#include "richtext/editor/tab_dialog_ctrl.h"
#include "win/button.h"
#include "win/form.h"
#include "win/group_box.h"
#include "win/list_box.h"
#include "win/radio_group.h"

class TWPCustomRichText;
class TWPResLabel;
class TWPValueEdit;

// The "Tabs" dialog's form: the caret paragraph's tab stops with their kinds, a position and a kind
// for a new stop, Insert, Delete and Delete All, which change the text at once, and the document's
// default tab width, stored on OK. The list is read once, when the form is made, and afterwards
// shows only what the text really holds.
class TWPTabDialog : public TForm {
 public:
  TWPTabDialog(TComponent* owner, TWPCustomRichText& editor);
  ~TWPTabDialog() override;
  TWPTabDialog(const TWPTabDialog&) = delete;
  TWPTabDialog& operator=(const TWPTabDialog&) = delete;

  TGroupBox* TabGroup;
  TListBox* TabList;
  TWPValueEdit* veInsertTab;
  TRadioGroup* AlignmentGroup;
  TButton* btnInsert;
  TButton* btnDelete;
  TButton* btnDeleteAll;
  TWPValueEdit* veTabDefault;
  TWPResLabel* lblDefaultTab;
  TButton* btnOk;
  TButton* btnCancel;

 private:
  void SetCaptions();
  void FillList();
  void InsertClick();
  void DeleteClick();
  void OkClick();
  void UnitChanged(TWPValueEdit& sender);
  void DrawItem(int index, TRect rect);
  void LayOut();

  TWPCustomRichText& Editor_;
  std::unique_ptr<TTabStopTarget> Target_;
  TTabDialogCtrl Ctrl_;
};

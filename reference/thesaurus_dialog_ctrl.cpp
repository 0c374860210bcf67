#include "reference/thesaurus_dialog_ctrl.h"

TThesaurusDialogCtrl::TThesaurusDialogCtrl(TComponent* owner) : TComponent(owner) {}

TThesaurusDialogCtrl::~TThesaurusDialogCtrl() {
  if (Bound_) Bound_->RemoveFreeNotification(this);
}

void TThesaurusDialogCtrl::Bind(TThesaurus3Base& Thesaurus) {
  if (Bound_) return;
  Bound_ = &Thesaurus;
  // A dialog kept by the program may outlive the component it was bound to.
  Thesaurus.FreeNotification(this);
  CommandsEnabled = Thesaurus.CommandsEnabled;
  CommandsVisible = Thesaurus.CommandsVisible;
  if (OnActivate) OnActivate(this);
}

void TThesaurusDialogCtrl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == TOperation::opRemove && component == Bound_) Bound_ = nullptr;
}

void TThesaurusDialogCtrl::PromptLookup(const std::string& Word, const TThesaurusContextList& Contexts) {
  if (OnPromptLookup) OnPromptLookup(this, Word, Contexts);
}

void TThesaurusDialogCtrl::PromptContext(const TStrings& Words) {
  if (OnPromptContext) OnPromptContext(this, Words);
}

void TThesaurusDialogCtrl::GetString(TThesaurusLanguageString Id, std::string& Text) {
  Text.clear();
  if (Bound_) Bound_->GetString(Id, Text);
}

void TThesaurusDialogCtrl::SelectContext(int Index) {
  if (Bound_) Bound_->SelectContext(Index);
}

void TThesaurusDialogCtrl::Lookup(const std::string& Word) {
  if (Bound_) Bound_->LookupInDialog(Word);
}

void TThesaurusDialogCtrl::Replace(const std::string& Word) {
  if (Bound_) Bound_->ReplaceWith(Word);
}

void TThesaurusDialogCtrl::DoubleClick(const std::string& Word) {
  if (Bound_) Bound_->DoubleClickWord(Word);
}

void TThesaurusDialogCtrl::Close() {
  if (Bound_) Bound_->CloseDialog();
}

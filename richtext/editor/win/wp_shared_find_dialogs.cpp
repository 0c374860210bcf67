#include "richtext/editor/win/wp_shared_find_dialogs.h"

#include "richtext/editor/win/wp_rich_text.h"
#include "win/application.h"
#include "win/find_dialog.h"

namespace {

TWPSharedFindDialogs* SharedDialogs = nullptr;

}  // namespace

TWPSharedFindDialogs& TWPSharedFindDialogs::Instance() {
  if (SharedDialogs == nullptr) SharedDialogs = new TWPSharedFindDialogs(&Application);
  return *SharedDialogs;
}

TWPSharedFindDialogs* TWPSharedFindDialogs::Existing() {
  return SharedDialogs;
}

TWPSharedFindDialogs::TWPSharedFindDialogs(TComponent* owner) : TComponent(owner) {}

TWPSharedFindDialogs::~TWPSharedFindDialogs() {
  if (SharedDialogs == this) SharedDialogs = nullptr;
}

TFindDialog& TWPSharedFindDialogs::FindDialog() {
  if (Find_ == nullptr) {
    Find_ = new TFindDialog(this);
    Find_->OnFind = [this](TObject* sender) { Found(sender); };
    Find_->OnClose = [this](TObject*) { Closed(); };
  }
  return *Find_;
}

TReplaceDialog& TWPSharedFindDialogs::ReplaceDialog() {
  if (Replace_ == nullptr) {
    Replace_ = new TReplaceDialog(this);
    Replace_->OnFind = [this](TObject* sender) { Found(sender); };
    Replace_->OnReplace = [this](TObject* sender) { Replaced(sender); };
    Replace_->OnClose = [this](TObject*) { Closed(); };
  }
  return *Replace_;
}

void TWPSharedFindDialogs::Unroute(const TWPCustomRichText* target) {
  if (Target_ == target) Target_ = nullptr;
}

void TWPSharedFindDialogs::Found(TObject* sender) {
  if (Target_ != nullptr) Target_->FindDialogFind(sender);
}

void TWPSharedFindDialogs::Replaced(TObject* sender) {
  if (Target_ != nullptr) Target_->ReplaceDialogReplace(sender);
}

void TWPSharedFindDialogs::Closed() {
  // The press that closed the dialog must not also place the caret in the editor.
  if (Target_ != nullptr) Target_->FlushPendingMessages();
}

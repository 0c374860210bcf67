#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/component.h"
#include "reference/thesaurus3_base.h"
#include "reference/thesaurus_dialog_form.h"

// The non-visual controller placed on the thesaurus dialog's form. The form never talks to the
// thesaurus component itself: the component binds the controller when the dialog opens, the form
// fills itself from the controller's events and sends its commands through it. Every command does
// nothing while the controller is unbound.
class TThesaurusDialogCtrl : public TComponent, public TThesaurusDialogBinding {
 public:
  explicit TThesaurusDialogCtrl(TComponent* owner);
  ~TThesaurusDialogCtrl() override;

  std::string Version() const { return std::string(TThesaurus3Base::VersionText); }
  TThesaurus3Base* BoundThesaurus() const { return Bound_; }

  // A controller that is bound keeps its component; otherwise it takes this one, copies its
  // command sets and fires OnActivate.
  void Bind(TThesaurus3Base& Thesaurus) override;
  void PromptLookup(const std::string& Word, const TThesaurusContextList& Contexts) override;
  void PromptContext(const TStrings& Words) override;

  // The empty text while unbound.
  void GetString(TThesaurusLanguageString Id, std::string& Text);
  void SelectContext(int Index);
  void Lookup(const std::string& Word);
  void Replace(const std::string& Word);
  void DoubleClick(const std::string& Word);
  void Close();

  // Copies of the component's sets, taken when bound.
  TThesaurusDialogCommands CommandsEnabled = AllThesaurusDialogCommands;
  TThesaurusDialogCommands CommandsVisible = AllThesaurusDialogCommands;

  TThesaurus3Base::TPromptLookupEvent OnPromptLookup;
  TThesaurus3Base::TPromptContextEvent OnPromptContext;
  std::function<void(TObject* Sender)> OnActivate;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TThesaurus3Base* Bound_ = nullptr;
};

#include "reference/win/word_lens.h"

#include "win/application.h"

TCustomWordLens::TCustomWordLens(TComponent* owner)
    : TComponent(owner), Database(std::make_unique<TWLDatabase>()) {}

TCustomWordLens::~TCustomWordLens() {
  if (Form != nullptr && !FormGone) {
    Form->RemoveFreeNotification(this);
    delete Form;
  }
}

void TCustomWordLens::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == TOperation::opRemove && component == Form) {
    Form = nullptr;
    FormGone = true;
  }
}

void TCustomWordLens::SetDatabaseFile(const std::string& path) {
  DatabaseFile_ = path;
  Database->SetFileName(path);
}

void TCustomWordLens::SetWinLeft(int value) {
  WinLeft_ = value;
  ScreenCentered = false;
}

void TCustomWordLens::SetWinTop(int value) {
  WinTop_ = value;
  ScreenCentered = false;
}

TWordLens::TWordLens(TComponent* owner) : TCustomWordLens(owner) {}

std::string TWordLens::GetResult() {
  std::string word = Form != nullptr && !FormGone ? Form->GetSelectedWord() : ResultWord;
  while (!word.empty() && word.back() == '*') word.pop_back();
  return word;
}

// Makes the window when there is none; true when it is new.
bool TWordLens::PrepareForm() {
  if (Form != nullptr && !FormGone) return false;
  Form = new TWLForm(&Application);
  // Until the window is fully set up it counts as gone, so a failure makes the next call start over.
  FormGone = true;
  Form->SetBorderIcons(Form->BorderIcons() & ~biMinimize);
  Form->Database = Database.get();
  Form->SetDefinitionsHeightPercent(DefinitionsHeightPercent);
  if (!CopyButtonCaption.empty()) Form->SetCopyButtonCaption(CopyButtonCaption);
  Form->FreeNotification(this);
  FormGone = false;
  return true;
}

void TWordLens::PlaceForm(bool isNew) {
  if (!isNew && RememberPosition) return;
  // The window's designed client size is applied when its window is made; the bounds come after.
  Form->HandleNeeded();
  if (ScreenCentered) {
    Form->Position = poScreenCenter;
    Form->SetBounds(Form->Left(), Form->Top(), WinWidth, WinHeight);
  } else {
    Form->Position = poDesigned;
    Form->SetBounds(WinLeft_, WinTop_, WinWidth, WinHeight);
  }
  // Its resize handler ran before the window took the new size.
  Form->Layout();
}

bool TWordLens::Execute() {
  // The window goes with the call unless it is to be kept, however the call ends.
  struct TFreeOnClose {
    TWordLens& Lens;
    ~TFreeOnClose() {
      if (!Lens.FreeOnClose || Lens.Form == nullptr) return;
      TWLForm* form = Lens.Form;
      form->RemoveFreeNotification(&Lens);
      Lens.Form = nullptr;
      delete form;
    }
  } freeOnClose{*this};

  const bool isNew = PrepareForm();
  if (FontSize != 0) {
    Form->Defs->Font().SetSize(FontSize);
    Form->Synonyms->Font().SetSize(FontSize);
  }
  if (!Caption.empty()) Form->SetCaption(Caption);
  Database->HoldOptions = true;
  Database->SetMatchPartOfSpeech(MatchPartOfSpeech);
  Database->SetTryDerivedForms(TryDerivedForms);
  PlaceForm(isNew);
  Form->OnCopyClick = OnCopyClick;
  Form->ListDblClickAction = ListDblClickAction;
  Form->CopyClickAction = CopyClickAction;
  if (!LookupWord.empty()) Form->LookUpWord(LookupWord);
  if (OnExecute) OnExecute(this);

  const bool ok = Form->ShowModal() == mrOk;
  LookupWord = Form->CurrentWord;
  ResultWord = Form->GetSelectedWord();
  if (RememberPosition) {
    WinLeft_ = Form->Left();
    WinTop_ = Form->Top();
    WinWidth = Form->Width();
    WinHeight = Form->Height();
  }
  return ok;
}

// The sense display of the look-up window and what selects among the senses: the part-of-speech
// buttons, the sense numbers and the relation tabs.
#include "reference/win/wl_form.h"

#include "base/ansi_string.h"
#include "reference/win/def_edit.h"
#include "reference/win/definition_texts.h"

namespace {

constexpr int kGroupGap = 3;  // above a headword's group, except the first
constexpr int kLineGap = 2;   // below a group label and below each definition

// Keeps the scroll bar of the definitions hidden while they are built.
class TScrollBarHidden {
 public:
  explicit TScrollBarHidden(TControlScrollBar& bar) : Bar_(bar) { Bar_.SetVisible(false); }
  ~TScrollBarHidden() { Bar_.SetVisible(true); }
  TScrollBarHidden(const TScrollBarHidden&) = delete;
  TScrollBarHidden& operator=(const TScrollBarHidden&) = delete;

 private:
  TControlScrollBar& Bar_;
};

TLabel* BoldLabel(TWinControl* parent, int top, const std::string& caption) {
  auto* label = new TLabel(parent);
  label->SetParent(parent);
  label->SetShowAccelChar(false);
  label->Font().SetStyle(fsBold);
  label->SetTop(top);
  label->SetLeft(0);
  label->SetCaption(caption);
  return label;
}

std::string Capitalised(std::string text) {
  if (text.empty()) return " ";
  text[0] = AnsiUpperChar(text[0]);
  return text;
}

}  // namespace

void TWLForm::ClearDefs() {
  HighlightedLabel = nullptr;
  FocusedMemo = nullptr;
  FirstMemo = nullptr;
  LastMemo = nullptr;
  Defs->VertScrollBar().SetPosition(0);
  while (Defs->ControlCount() > 0) {
    TControl* control = Defs->Controls(Defs->ControlCount() - 1);
    // Leaving the parent while still whole takes a windowed control off the parent's tab list too,
    // which its destructor alone does not.
    control->SetParent(nullptr);
    delete control;
  }
}

void TWLForm::ShowSenses() {
  if (NoDefinitions) return;
  if (!Visible()) Layout();
  DefsWidth = Defs->Width();
  ClearDefs();
  if (CurrentWord.empty() || Database == nullptr) return;

  const TScrollBarHidden hidden(Defs->VertScrollBar());
  SectionTop.fill(0);
  const int usableWidth = Defs->ClientWidth() - GetSystemMetrics(SM_CXVSCROLL) - 2;
  TCustomCanvas& canvas = MeasureCanvas();
  canvas.Font = Font();
  canvas.Font.SetSize(Defs->Font().Size());
  const int numberWidth = canvas.TextWidth("99.") + 1;
  const int memoLeft = numberWidth + numberWidth / 5;

  const TWordLookup& result = Result();
  int y = 0;
  int lineHeight = 0;
  int number = 0;
  const TSynset* previous = nullptr;
  for (int k = 0; k < result.Senses.Count(); ++k) {
    const TSynset& sense = result.Sense(k);
    const bool newSection = previous == nullptr || previous->Section != sense.Section;
    if (newSection || previous->Headword != sense.Headword) {
      if (y != 0) y += kGroupGap;
      std::string caption = PartOfSpeechText(sense.Section, Language()) + ": " + sense.Headword;
      if (Database->Morpher) {
        const std::string forms = Database->Morpher->FormsText(sense.Headword, sense.Section);
        if (!forms.empty()) caption += " (" + forms + ")";
      }
      TLabel* group = BoldLabel(Defs, y, caption);
      lineHeight = group->Height();
      if (newSection) SectionTop[sense.Section] = y;
      y += group->Height() + kLineGap;
      number = 1;
    }

    auto* memo = new TDefEdit(Defs, memoLeft, y, usableWidth - memoLeft, lineHeight);
    memo->Form = this;
    memo->SetText(Capitalised(sense.Definition));
    memo->OnKeyUp = [this, memo](TObject*, unsigned short&, TShiftState) { DefEditSelectionChanged(*memo); };
    memo->OnMouseUp = [this, memo](TObject*, TMouseButton, TShiftState, int, int) {
      DefEditSelectionChanged(*memo);
    };
    memo->OnEnter = [this](TObject* Sender) { DefEditEnter(Sender); };
    memo->OnExit = [this](TObject* Sender) { DefEditExit(Sender); };
    if (FirstMemo == nullptr) FirstMemo = memo;
    LastMemo = memo;

    const int lines = memo->LineCount();
    auto* label = new TSenseNumberLabel(Defs, 0, y, numberWidth, lines * lineHeight);
    label->SetCaption(IntToStr(number) + ".");
    label->Tag = k;
    label->Memo = memo;
    label->OnClick = [this](TObject* Sender) { SenseNumberClick(Sender); };
    memo->SenseLabel = label;

    if (lines > 1) {
      memo->SetHeight(lines * lineHeight);
      y += lines * lineHeight + kLineGap;
    } else {
      y += lineHeight + kLineGap;
    }
    ++number;
    previous = &sense;
  }
}

void TWLForm::ShowNotFound(const std::string& Word) {
  ClearDefs();
  BoldLabel(Defs, 0, NotFoundText(Language()) + Word);
}

// ---- the definitions and the focus ----

void TWLForm::DefEditEnter(TObject* Sender) {
  auto* memo = static_cast<TDefEdit*>(Sender);
  FocusedMemo = memo;
  memo->SetSelLength(0);
  CopyButton->SetEnabled(false);
  Synonyms->SetItemIndex(-1);
}

void TWLForm::DefEditExit(TObject*) {
  FocusedMemo = nullptr;
  CopyButton->SetEnabled(false);
}

void TWLForm::DefEditSelectionChanged(TDefEdit& Memo) {
  CopyButton->SetEnabled(Memo.SelLength() > 0);
}

// ---- selecting senses ----

void TWLForm::Highlight(TSenseNumberLabel* Label) {
  HighlightedLabel = Label;
  Label->Font().SetColor(HighlightColor);
  Label->Memo->Font().SetColor(HighlightColor);
}

void TWLForm::Unhighlight() {
  if (HighlightedLabel == nullptr) return;
  HighlightedLabel->Font().SetColor(Defs->Font().Color());
  HighlightedLabel->Memo->Font().SetColor(Defs->Font().Color());
  HighlightedLabel = nullptr;
}

void TWLForm::ResetPartOfSpeechButtons() {
  const TWordLookup& result = Result();
  for (TSpeedButton* button : PartOfSpeechButtons()) {
    button->SetEnabled(result.Senses.Count() > 0 && (result.PartsOfSpeech & (1u << button->Tag)) != 0);
    button->SetDown(false);
  }
}

void TWLForm::SenseNumberClick(TObject* Sender) {
  auto* label = static_cast<TSenseNumberLabel*>(Sender);
  TWordLookup& result = Result();
  if (label == HighlightedLabel) {
    Unhighlight();
    result.SelectSense(-1);
  } else {
    Unhighlight();
    Highlight(label);
    const int index = static_cast<int>(label->Tag);
    if ((result.PartsOfSpeech & (1u << result.Sense(index).Section)) == 0) {
      result.SelectPartsOfSpeech(kAllSections);
      ResetPartOfSpeechButtons();
    }
    result.SelectSense(index);
  }
  RefreshRelation();
}

void TWLForm::WTypeMouseDown(TObject* Sender, TMouseButton Button, TShiftState, int, int) {
  auto* button = dynamic_cast<TSpeedButton*>(Sender);
  if (button == nullptr || Button != mbLeft || !button->Enabled()) return;
  // The press acts at once; the button's own release then does nothing.
  button->EndPress();
  button->Click();
}

void TWLForm::WordTypeButClick(TObject* Sender) {
  auto* button = static_cast<TSpeedButton*>(Sender);
  TWordLookup& result = Result();
  if (HighlightedLabel != nullptr) {
    Unhighlight();
    result.SelectSense(-1);
  }
  // The button's click has already flipped its down state (only one of the group is down).
  const auto section = static_cast<int>(button->Tag);
  if (button->Down()) {
    result.SelectPartsOfSpeech(static_cast<std::uint8_t>(1u << section));
    Defs->VertScrollBar().SetPosition(SectionTop[static_cast<std::size_t>(section)]);
  } else {
    result.SelectPartsOfSpeech(kAllSections);
  }
  RefreshRelation();
}

// ---- relations ----

void TWLForm::RefreshRelation() {
  if ((Result().RelationMask & (1u << CurrentRelation)) == 0) CurrentRelation = rlSynonyms;
  SetRelatedWords(CurrentRelation);
  BuildTabs();
}

void TWLForm::BuildTabs() {
  if (DefinitionsOnly || Database == nullptr) return;
  const TWordLookup& result = Result();
  TStrings& tabs = ViewTabs->Tabs();
  int selected = -1;
  {
    const TStringsUpdate update(tabs);
    tabs.Clear();
    if (result.Selected.Count() > 0) {
      const auto add = [&](int relation) {
        if (relation == CurrentRelation) selected = tabs.Count();
        tabs.Add(RelationText(relation, Language()));
      };
      if (result.Synonyms.Count() > 0) add(rlSynonyms);
      for (int relation = 0; relation < rlSynonyms; ++relation)
        if (result.RelationMask & (1u << relation)) add(relation);
    }
  }
  ViewTabs->SetTabIndex(selected);
  ViewTabs->Realign();
}

void TWLForm::ViewTabsChange(TObject*) {
  const int index = ViewTabs->TabIndex();
  if (index < 0) return;
  const std::string caption = ViewTabs->Tabs().Get(index);
  for (int relation = 0; relation < kRelationCount; ++relation) {
    if (caption != RelationText(relation, Language())) continue;
    CurrentRelation = relation;
    SetRelatedWords(relation);
    break;
  }
  CopyButton->SetEnabled(false);
}

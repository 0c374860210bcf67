#include "reference/win/wl_form.h"

#include <algorithm>

#include "common/win/app_language.h"
#include "reference/trim_lookup_word.h"
#include "reference/win/def_edit.h"
#include "win/application.h"
#include "win/canvas.h"
#include "win/clipboard.h"
#include "win/control_placement.h"
#include "win/screen.h"

namespace {

constexpr const char* kFormCaption = "WordLens thesaurus/dictionary";
constexpr int kRightPanelWidth = 105;
constexpr int kMargin = 7;      // below the tabs, and between the Replace and Close buttons
constexpr int kLabelGap = 4;    // between the word box and its label
constexpr int kTabsGap = 5;     // between the definitions and the tabs
constexpr int kWheelLines = 2;  // lines the definitions scroll per wheel notch
constexpr int kMinTrackButtonWidths = 5;

TSpeedButton* PlaceSpeedButton(TWinControl* parent, int left, int top, int width, int height,
                               const char* caption) {
  auto* button = Place(parent, new TSpeedButton(parent), left, top, width, height);
  button->SetCaption(caption);
  return button;
}

TButton* PlaceButton(TWinControl* parent, int left, int top, int width, int height, const char* caption) {
  auto* button = Place(parent, new TButton(parent), left, top, width, height);
  button->SetCaption(caption);
  return button;
}

std::string WithoutStar(std::string word) {
  if (!word.empty() && word.back() == '*') word.pop_back();
  return word;
}

}  // namespace

TWLForm::TWLForm(TComponent* owner) : TForm(owner) {
  SetCaption(kFormCaption);
  SetClientSize(DesignClientWidth, DesignClientHeight);
  Constraints.MinWidth = 510;
  Constraints.MinHeight = 340;
  Position = poScreenCenter;
  CreateControls();
  CreateTranslations();
  BindHandlers();
  HighlightColor = ChooseHighlightColor(ColorToRGB(clWindow), ColorToRGB(clWindowText),
                                        ColorToRGB(clHighlight), ColorToRGB(clHighlightText));
  // The part-of-speech buttons stand beside the definitions, overlapping by their borders.
  const int top = Defs->Top() - RightPanel->Top();
  const int step = NounButton->Height() - 1;
  for (int i = 0; TSpeedButton * button : PartOfSpeechButtons()) button->SetTop(top + step * i++);
}

TWLForm::~TWLForm() {
  ComponentState |= csDestroying;
  OnResize = nullptr;
}

void TWLForm::CreateControls() {
  KeyWord = Place(this, new TComboBox(this), 80, 8, 243, 21);
  KeyWord->SetMaxLength(MaxTypedLength);
  KeyWord->SetTabOrder(0);
  LookupLab = Place(this, new TLabel(this), 6, 16, 0, 0);
  LookupLab->SetCaption("L&ookup:");
  LookupLab->SetFocusControl(KeyWord);
  SearchButton = PlaceButton(this, 330, 8, SearchButtonWidth, 23, "&Lookup");
  SearchButton->SetDefault(true);
  SearchButton->SetEnabled(false);

  Defs = Place(this, new TScrollBox(this), 6, 40, 409, 89);
  Defs->SetColor(clWindow);
  Defs->HorzScrollBar().SetVisible(false);

  ViewTabs = Place(this, new TTabControl(this), 6, 136, 409, 169);
  ViewTabs->SetMultiLine(true);
  ViewTabs->HelpContext = HelpContextRelations;
  Synonyms = new TListBox(this);
  Synonyms->SetParent(ViewTabs);
  Synonyms->SetAlign(alClient);

  CreateRightPanel();
}

void TWLForm::CreateRightPanel() {
  RightPanel = new TPanel(this);
  RightPanel->SetParent(this);
  RightPanel->SetBevelOuter(bvNone);
  RightPanel->SetWidth(kRightPanelWidth);
  RightPanel->SetAlign(alRight);

  PreviousBut = PlaceSpeedButton(RightPanel, 8, 8, PanelButtonWidth, 23, "&Previous");
  PreviousBut->SetEnabled(false);
  const char* const captions[] = {"&Nouns", "&Verbs", "&Adjectives", "A&dverbs"};
  TSpeedButton** buttons[] = {&NounButton, &VerbButton, &AdjButton, &AdvButton};
  for (int section = 0; section < 4; ++section) {
    TSpeedButton* button = PlaceSpeedButton(RightPanel, 8, 0, PanelButtonWidth, 21, captions[section]);
    button->SetGroupIndex(1);
    button->AllowAllUp = true;
    button->Tag = section;
    button->SetEnabled(false);
    *buttons[section] = button;
  }
  HelpButton = PlaceButton(RightPanel, 8, 179, PanelButtonWidth, 25, "&Help");
  HelpButton->Hint = "Open Help file|Open Help file on the Definitions Dictionary topic (Alt+H)";
  HelpButton->ShowHint = true;
  CopyButton = PlaceSpeedButton(RightPanel, 8, 248, PanelButtonWidth, 25, "&Replace");
  CloseButton = PlaceButton(RightPanel, 8, 280, PanelButtonWidth, 25, "&Close");
  CloseButton->Cancel = true;
  CloseButton->ModalResult = mrCancel;
}

void TWLForm::BindHandlers() {
  KeyWord->OnChange = [this](TObject* Sender) { KeyWordChange(Sender); };
  SearchButton->OnClick = [this](TObject* Sender) { SearchButtonClick(Sender); };
  ViewTabs->OnChange = [this](TObject* Sender) { ViewTabsChange(Sender); };
  Synonyms->OnClick = [this](TObject* Sender) { SynonymsClick(Sender); };
  Synonyms->OnDblClick = [this](TObject* Sender) { SynonymsDblClick(Sender); };
  Synonyms->OnKeyPress = [this](TObject* Sender, char& Key) { SynonymsKeyPress(Sender, Key); };
  PreviousBut->OnClick = [this](TObject* Sender) { PreviousButClick(Sender); };
  for (TSpeedButton* button : PartOfSpeechButtons()) {
    button->OnClick = [this](TObject* Sender) { WordTypeButClick(Sender); };
    button->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
      WTypeMouseDown(Sender, Button, Shift, X, Y);
    };
  }
  HelpButton->OnClick = [this](TObject* Sender) { HelpButtonClick(Sender); };
  CopyButton->OnClick = [this](TObject* Sender) { CopyButtonClick(Sender); };
  CloseButton->OnClick = [this](TObject* Sender) { CloseButtonClick(Sender); };
  OnResize = [this](TObject* Sender) { FormResize(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TColor TWLForm::ChooseHighlightColor(COLORREF Window, COLORREF WindowText, COLORREF Highlight,
                                     COLORREF HighlightText) {
  constexpr COLORREF yellow = RGB(255, 255, 0);
  if (Window == Highlight) return Window == HighlightText ? clWindowText : clHighlightText;
  if (WindowText == Highlight) {
    if (Window != HighlightText) return clHighlightText;
    if (Window != yellow) return clYellow;
  }
  return clHighlight;
}

void TWLForm::SetDefinitionsHeightPercent(int Percent) {
  Percent = std::clamp(Percent, 0, 100);
  if (Percent == DefinitionsHeightPercent_) return;
  DefinitionsHeightPercent_ = Percent;
  NoDefinitions = Percent == 0;
  DefinitionsOnly = Percent == 100;
  Layout();
}

void TWLForm::SetCopyButtonCaption(const std::string& Text) {
  CopyButtonCaption_ = Text;
  if (!Text.empty()) CopyButton->SetCaption(Text);
}

// ---- layout ----

void TWLForm::Layout() {
  const int rw = RightPanel->Width();
  const int g = CopyButton->Left();
  const int cw = ClientWidth();
  const int ch = ClientHeight();

  const int keyLeft = LookupLab->Left() + LookupLab->Width() + kLabelGap;
  KeyWord->SetBounds(keyLeft, KeyWord->Top(), cw - rw - keyLeft - g - SearchButton->Width(),
                     KeyWord->Height());
  SearchButton->SetLeft(KeyWord->Left() + KeyWord->Width() + g);

  Defs->SetBounds(Defs->Left(), Defs->Top(), cw - rw - Defs->Left(),
                  std::max(0, (ch - Defs->Top() - kMargin) * DefinitionsHeightPercent_ / 100));

  const int tabsTop = Defs->Top() + Defs->Height() + (NoDefinitions ? 0 : kTabsGap);
  ViewTabs->SetBounds(ViewTabs->Left(), tabsTop, cw - rw - ViewTabs->Left(),
                      std::max(0, ch - kMargin - tabsTop));

  CloseButton->SetTop(ViewTabs->Top() + ViewTabs->Height() - CloseButton->Height());
  CopyButton->SetTop(CloseButton->Top() - kMargin - CopyButton->Height());
  LayoutDone = true;
  LaidOutFor_ = {cw, ch};
}

void TWLForm::FormResize(TObject*) {
  if (ComponentState & csDestroying) return;
  // A layout made for this very size is not repeated; one made for another size (before the window
  // was shown, or for a new share of the definitions) does not stand for this one.
  if (!LayoutDone || LaidOutFor_ != TSize{ClientWidth(), ClientHeight()}) Layout();
  LayoutDone = false;
  FollowDefsWidth();
  CopyButton->SetEnabled(Synonyms->ItemIndex() >= 0);
}

void TWLForm::FollowDefsWidth() {
  if (Database == nullptr || Result().Senses.Count() == 0 || Defs->Width() == DefsWidth) return;
  RebuildSenses();
}

void TWLForm::RebuildSenses() {
  const int highlighted = SenseLabelPosition();
  ShowSenses();
  if (highlighted >= 0 && highlighted < Defs->ControlCount()) {
    if (auto* label = dynamic_cast<TSenseNumberLabel*>(Defs->Controls(highlighted))) Highlight(label);
  }
}

int TWLForm::SenseLabelPosition() const {
  for (int i = 0; i < Defs->ControlCount(); ++i)
    if (Defs->Controls(i) == HighlightedLabel) return i;
  return -1;
}

LRESULT TWLForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DELAYED_SEARCH:
      Search();
      KeyWord->SetFocus();
      return 0;
    case WM_GETMINMAXINFO: {
      const LRESULT result = TForm::WndProc(message, wParam, lParam);
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      info->ptMinTrackSize.x = kMinTrackButtonWidths * SearchButton->Width();
      info->ptMinTrackSize.y = MinTrackLines * SearchButton->Height();
      return result;
    }
    case WM_MOUSEWHEEL: {
      bool handled = false;
      FormMouseWheel(this, CurrentShiftState(), GET_WHEEL_DELTA_WPARAM(wParam),
                     {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}, handled);
      if (handled) return 0;
      break;
    }
    default:
      break;
  }
  return TForm::WndProc(message, wParam, lParam);
}

void TWLForm::FormMouseWheel(TObject*, TShiftState, int WheelDelta, TPoint, bool& Handled) {
  if (ActiveControl() == Synonyms) return;
  for (int i = 0; i < kWheelLines; ++i)
    Defs->Perform(WM_VSCROLL, WheelDelta > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
  Handled = true;
}

void TWLForm::FormShow(TObject*) {
  InitLanguage(siLangDispatcher1, nullptr, nullptr, nullptr, nullptr);
}

// ---- look-ups ----

void TWLForm::LookUpWord(const std::string& Word) {
  KeyWord->SetText(Word);
  Search();
}

bool TWLForm::Search() {
  const TScreenCursorScope hourglass;
  // Whatever the look-up found or raised, the buttons wait for the user's next step.
  struct TAfterSearch {
    TWLForm& Form;
    ~TAfterSearch() {
      Form.SearchButton->SetEnabled(false);
      Form.CopyButton->SetEnabled(false);
      Form.FocusedMemo = nullptr;
    }
  } after{*this};
  CurrentWord = KeyWord->Text();
  return DoLookup();
}

bool TWLForm::DoLookup() {
  if (Database == nullptr) return false;
  const TWLDatabaseOpen open(*Database);
  CurrentRelation = rlSynonyms;
  Database->Lookup(CurrentWord);
  ShowSenses();
  ResetPartOfSpeechButtons();
  TWordLookup& result = Result();
  if (!DefinitionsOnly) {
    if (result.Synonyms.Count() > 0) {
      FillSynonyms(result.Synonyms);
    } else if (result.RelationMask & (1u << rlTypeOf)) {
      CurrentRelation = rlTypeOf;
      SetRelatedWords(rlTypeOf);
    } else {
      Synonyms->Clear();
    }
    BuildTabs();
  }

  if (result.Senses.Count() > 0) {
    TStrings& history = KeyWord->Items();
    PreviousBut->SetEnabled(history.Count() > 0);
    if (history.Count() == 0 || history.Get(history.Count() - 1) != CurrentWord) history.Add(CurrentWord);
    HistoryIndex = history.Count() - 1;
    return true;
  }
  if (!DefinitionsOnly && Database->Index) {
    const int position = Database->Index->NearbyWords(Synonyms->Items(), NearbyWordCount);
    Synonyms->SetItemIndex(position);
  }
  if (!CurrentWord.empty()) ShowNotFound(CurrentWord);
  return false;
}

std::string TWLForm::GetSelectedWord() {
  if (FocusedMemo != nullptr) return FocusedMemo->SelText();
  const int index = Synonyms->ItemIndex();
  if (index < 0) return {};
  return WithoutStar(Synonyms->Items().Get(index));
}

std::string TWLForm::TrimWord(const std::string& Text) {
  return TrimLookupWord(Text);
}

void TWLForm::SetRelatedWords(int Relation) {
  const TScreenCursorScope hourglass;
  FillSynonyms(Result().RelatedWordsOf(Relation));
}

void TWLForm::FillSynonyms(const TStrings& Words) {
  TStrings& items = Synonyms->Items();
  const TStringsUpdate update(items);
  items.Clear();
  items.AddStrings(Words);
}

// ---- the user's actions ----

void TWLForm::KeyWordChange(TObject*) {
  SearchButton->SetEnabled(true);
}

void TWLForm::SearchButtonClick(TObject*) {
  KeyWord->Perform(CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
  Search();
}

void TWLForm::PreviousButClick(TObject*) {
  TStrings& history = KeyWord->Items();
  const int i = HistoryIndex;
  if (i < 1 || i >= history.Count()) return;
  KeyWord->SetText(history.Get(i - 1));
  Search();
  history.Delete(history.Count() - 1);
  HistoryIndex = i - 1;
  if (i == 1) PreviousBut->SetEnabled(false);
}

void TWLForm::SynonymsClick(TObject*) {
  CopyButton->SetEnabled(true);
}

void TWLForm::SynonymsDblClick(TObject*) {
  const int index = Synonyms->ItemIndex();
  if (index < 0) return;
  if (ListDblClickAction == ldcReturnWord) {
    SetModalResult(mrOk);
  } else {
    LookUpWord(WithoutStar(Synonyms->Items().Get(index)));
  }
}

void TWLForm::SynonymsKeyPress(TObject* Sender, char& Key) {
  if (Key != '\r' || Synonyms->ItemIndex() < 0) return;
  Key = 0;
  SynonymsDblClick(Sender);
}

void TWLForm::CopyButtonClick(TObject*) {
  if (OnCopyClick) OnCopyClick(this);
  switch (CopyClickAction) {
    case cbpCopyClipboard:
      Clipboard().SetAsText(GetSelectedWord());
      break;
    case cbpCloseAndReturn:
      SetModalResult(mrOk);
      break;
    case cbpNoAction:
      break;
  }
}

void TWLForm::CloseButtonClick(TObject*) {
  SetModalResult(mrCancel);
}

void TWLForm::HelpButtonClick(TObject*) {
  // Help that cannot be opened is not worth a message.
  Application.HelpContext(HelpContextWindow);
}

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "reference/wl_database.h"
#include "win/button.h"
#include "win/combo_box.h"
#include "win/form.h"
#include "win/label.h"
#include "win/lang/lang_dispatcher.h"
#include "win/lang/lang_translator.h"
#include "win/list_box.h"
#include "win/panel.h"
#include "win/scroll_box.h"
#include "win/speed_button.h"
#include "win/tab_control.h"

class TDefEdit;
class TSenseNumberLabel;

// What the Replace button of the look-up window does.
enum TCopyButtonPressAction { cbpCloseAndReturn, cbpCopyClipboard, cbpNoAction };
// What a double-click in the window's word list does.
enum TListDoubleClickAction { ldcLookupWord, ldcReturnWord };

// The definitions look-up window: a word box with a history, the senses of the word with their
// definitions, buttons that filter by part of speech, tabs for the synonyms and the relations of
// the selected senses, and a list of words to look up in turn or to pick as the result.
class TWLForm : public TForm {
 public:
  static constexpr int DesignClientWidth = 522;
  static constexpr int DesignClientHeight = 314;
  static constexpr int InitialDefinitionsPercent = 35;
  static constexpr int NearbyWordCount = 20;
  static constexpr int HelpContextWindow = 6000;
  static constexpr int HelpContextRelations = 109;
  static constexpr int MaxTypedLength = 40;
  static constexpr int PanelButtonWidth = 93;
  static constexpr int SearchButtonWidth = 87;
  // Posted to run a look-up after the handler that asked for it has finished.
  static constexpr UINT WM_DELAYED_SEARCH = WM_USER + 1;

  explicit TWLForm(TComponent* owner);
  ~TWLForm() override;

  // The text colour of a selected sense for the given system colours (as RGB values): the
  // highlight colour unless it would not stand out from the window or its text.
  static TColor ChooseHighlightColor(COLORREF Window, COLORREF WindowText, COLORREF Highlight,
                                     COLORREF HighlightText);

  virtual bool DoLookup();
  // The selected text of the focused definition, else the selected word of the list without a
  // trailing "*", else empty.
  virtual std::string GetSelectedWord();
  virtual bool Search();
  virtual void Layout();
  virtual void ShowNotFound(const std::string& Word);
  virtual void ShowSenses();
  virtual void BuildTabs();
  virtual std::string TrimWord(const std::string& Text);

  void LookUpWord(const std::string& Word);
  int DefinitionsHeightPercent() const { return DefinitionsHeightPercent_; }
  // Clamped to 0-100; a change lays the window out again.
  void SetDefinitionsHeightPercent(int Percent);
  // A caption the program gives the Replace button; it outlasts every change of language.
  void SetCopyButtonCaption(const std::string& Text);

  TLabel* LookupLab;
  TComboBox* KeyWord;
  TButton* SearchButton;
  TScrollBox* Defs;
  TTabControl* ViewTabs;
  TListBox* Synonyms;
  TPanel* RightPanel;
  TSpeedButton* PreviousBut;
  TSpeedButton* NounButton;
  TSpeedButton* VerbButton;
  TSpeedButton* AdjButton;
  TSpeedButton* AdvButton;
  TButton* HelpButton;
  TSpeedButton* CopyButton;
  TButton* CloseButton;
  TLangTranslator* siLangWLForm;
  TLangDispatcher* siLangDispatcher1;

  TWLDatabase* Database = nullptr;
  TNotifyEvent OnCopyClick;
  TCopyButtonPressAction CopyClickAction = cbpCloseAndReturn;
  TListDoubleClickAction ListDblClickAction = ldcLookupWord;
  bool NoDefinitions = false;
  bool DefinitionsOnly = false;
  TColor HighlightColor = clHighlight;
  std::string CurrentWord;
  int HistoryIndex = -1;
  int CurrentRelation = rlSynonyms;
  std::array<int, kSectionCount> SectionTop{};
  TSenseNumberLabel* HighlightedLabel = nullptr;
  TDefEdit* FocusedMemo = nullptr;
  TDefEdit* FirstMemo = nullptr;
  TDefEdit* LastMemo = nullptr;
  int DefsWidth = 0;
  bool LayoutDone = false;
  int MinTrackLines = 10;

  void SearchButtonClick(TObject* Sender);
  void ViewTabsChange(TObject* Sender);
  void SetRelatedWords(int Relation);
  void WordTypeButClick(TObject* Sender);
  void SynonymsDblClick(TObject* Sender);
  void FormResize(TObject* Sender);
  void WTypeMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void KeyWordChange(TObject* Sender);
  void CopyButtonClick(TObject* Sender);
  void SynonymsClick(TObject* Sender);
  void PreviousButClick(TObject* Sender);
  void SynonymsKeyPress(TObject* Sender, char& Key);
  void CloseButtonClick(TObject* Sender);
  void FormMouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled);
  void HelpButtonClick(TObject* Sender);
  void FormShow(TObject* Sender);
  // A click on a sense's number selects that sense alone, a second click all senses again.
  void SenseNumberClick(TObject* Sender);
  // What the definitions do with the focus.
  void DefEditEnter(TObject* Sender);
  void DefEditExit(TObject* Sender);
  void DefEditSelectionChanged(TDefEdit& Memo);

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void CreateControls();
  void CreateRightPanel();
  void CreateTranslations();
  // Widens the buttons (and with them the right panel) for captions longer than the English ones.
  void FitCaptions();
  void BindHandlers();
  TWordLookup& Result() const { return *Database->Result; }
  std::array<TSpeedButton*, 4> PartOfSpeechButtons() const {
    return {NounButton, VerbButton, AdjButton, AdvButton};
  }
  void ResetPartOfSpeechButtons();
  void ClearDefs();
  void Highlight(TSenseNumberLabel* Label);
  void Unhighlight();
  void RefreshRelation();
  void FillSynonyms(const TStrings& Words);
  int SenseLabelPosition() const;
  // Builds the definition lines again, the highlighted sense kept, when the pane's width changed
  // since they were built: its lines follow the pane whatever narrowed or widened it.
  void FollowDefsWidth();
  // Builds the definition lines again with the highlighted sense kept.
  void RebuildSenses();
  // Shows the definitions, the not-found notice and the tabs again in the language now active.
  void RetranslateLookup();
  int Language() const { return siLangDispatcher1->ActiveLanguage(); }

  int DefinitionsHeightPercent_ = InitialDefinitionsPercent;
  TSize LaidOutFor_;
  std::string CopyButtonCaption_;
};

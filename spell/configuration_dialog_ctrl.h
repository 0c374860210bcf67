#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/component.h"
#include "spell/spell_types.h"
#include "spell/spell_ui_text.h"

class TCustomDictionary;
class TMainDictionary;
class TStrings;
class TVerbaConfig;
class TVerbaSpell3Base;

// The non-visual go-between on every spelling form: the form talks only to its controller, and
// the controller forwards to the spelling component it is bound to. Unbound, every operation does
// nothing and answers nothing (UseExcludeWords answers true), so a form without a component keeps
// its placeholder captions and its buttons stay inert.
class TConfigurationDialogCtrl : public TComponent {
 public:
  using TNotifyEvent = std::function<void(TObject* Sender)>;
  using TWordPromptEvent = std::function<void(TObject* Sender, const std::string& Word, bool Repeated)>;

  static constexpr const char* VersionText = "3.00.00";

  explicit TConfigurationDialogCtrl(TComponent* AOwner);

  TVerbaSpell3Base* SpellComponent = nullptr;
  TCustomDictionary* CustomDictionary = nullptr;
  TVerbaConfig* Configuration = nullptr;
  TSpellOptions AvailableOptions;
  TNotifyEvent OnConfigurationAvailable;
  TNotifyEvent OnCustomDictionaryAvailable;
  // Fired by the component at every stop of a check (Sender is the component).
  TWordPromptEvent OnPromptWord;

  std::string Version() const { return VersionText; }
  void SetVersion(const std::string&) {}

  // Only the first binding counts: a form serves one component for its whole life.
  void Bind(TVerbaSpell3Base* Component);
  void SetCustomDictionary(TCustomDictionary* Dictionary);

  // Lists the component keeps; an unbound controller answers an empty list.
  const TStrings& MainDictionaryFiles();
  const TStrings& CustomDictionaryFiles();
  const TStrings& MSWordCustomDictionaries();
  bool UseExcludeWords() const;
  bool CanUndo() const;
  TCustomDictionary* SessionDictionary() const;
  TCustomDictionary* ActiveCustomDictionary() const;
  TSpellDialogCommands CommandsVisible() const;
  TSpellDialogCommands CommandsEnabled() const;
  // The caller owns the result; none when the file does not open.
  std::unique_ptr<TMainDictionary> OpenMainDictionary(const std::string& Name);
  std::unique_ptr<TCustomDictionary> OpenCustomDictionary(const std::string& Name);
  // The caption of a checking option: the program's text for the four user options, else the
  // text table's.
  std::string GetOptionText(TSpellOption Option);
  std::string GetString(TSpellLanguageString Id);

  // The component's dialogs, owned by this controller; the folder browser's parent is the form
  // that owns the controller.
  void ShowConfigDialog();
  void ShowCustomDictionariesDialog();
  void ShowEditCustomDictionaryDialog(TCustomDictionary* Dictionary);
  void ShowAddDictionaryDir();

  void IncludeCustomDictionary(const std::string& Name, bool Include);
  void IncludeMSWordCustom(const std::string& Name, bool Include);
  void DeleteCustomDictionary(const std::string& Name);
  void NewCustomDictionary(const std::string& Name);
  bool RenameCustomDictionary(const std::string& OldName, const std::string& NewName);

  // The answers to a prompt.
  void Ignore();
  void IgnoreAll();
  void Change(const std::string& Text);
  void ChangeAll(const std::string& Text);
  void Add();
  void AutoCorrect(const std::string& Text);
  void Cancel();
  void Undo();
  void IgnoreRepeated();
  void DeleteRepeated();
  void GetSuggestions(const std::string& Word, TStrings& List);

  void HelpSpellDialog();
  void HelpConfigDialog();
  void HelpDictionariesDialog();
  void HelpDictionaryEditDialog();

 protected:
  void Notification(TComponent* Component, TOperation Operation) override;

 private:
  void ShowHelp(std::int32_t Context);
};

// The first controller among the components Form owns, or none.
TConfigurationDialogCtrl* FindDialogCtrl(TComponent* Form);

#pragma once

#include <string>
#include <vector>

#include "richtext/editor/win/wp_rich_text.h"
#include "win/form.h"
#include "win/lang/lang_dispatcher.h"
#include "win/lang/lang_translator.h"

class TBarItem;
class TBarManager;
class TBarPopupMenu;
class TDataSpell;
class TFileDrag;
class TGlyphBarButton;
class TOpenDialog;
class TPanel;

// "Divudur Ezeri": the library's scratch editor. Text typed, pasted, opened or dropped on it is
// checked while it is typed (live spelling) and on demand with the spelling dialog (F7).
//
// The window's check runs on the library's data module. Closing the window while that check's
// dialog waits is put off until the check has returned, so nothing the check stands on goes from
// under it. The window frees the data module when it goes only when it made the module itself and
// no COM object holds it resident.
class TfrmInstantSpell : public TForm {
 public:
  static constexpr int DefaultWidth = 555;
  static constexpr int DefaultHeight = 346;
  static constexpr const char* SettingsKey = "Software\\Quillmere\\Dialogs\\InstantSpell";
  static constexpr const char* PromptToSaveValue = "PromptToSave";
  static constexpr const char* ActiveSpellModeValue = "ActiveSpellModeIS";

  explicit TfrmInstantSpell(TComponent* owner);
  ~TfrmInstantSpell() override;

  TPanel* EditAreaPanel;
  TWPRichText* wprInstantSpell;
  TFileDrag* FileDrag1;
  TOpenDialog* OpenDialog1;
  TBarManager* dxBarManager1;
  TBarPopupMenu* dxbpmInstaSpell;
  TLangTranslator* siLangInstantSpell;
  TLangDispatcher* siLangDispatcher1;

  TGlyphBarButton* dxbbNewClear1;
  TGlyphBarButton* dxbbOpen1;
  TGlyphBarButton* dxbbSave1;
  TGlyphBarButton* dxbbSaveAs1;
  TGlyphBarButton* dxbbPromptToSave;
  TGlyphBarButton* dxbbPrint1;
  TGlyphBarButton* dxbbCloseInstantSpell1;
  TGlyphBarButton* dxbbUndo;
  TGlyphBarButton* dxbbCut1;
  TGlyphBarButton* dxbbCopy1;
  TGlyphBarButton* dxbbPaste1;
  TGlyphBarButton* dxbbDelete1;
  TGlyphBarButton* dxbbSelectAll1;
  TGlyphBarButton* dxbbLexivet1;
  TGlyphBarButton* dxbbActiveSpellModeIS;
  TGlyphBarButton* dxbbFont;

  // Set while the window shows; the library's call waits for it to clear.
  bool IsOpen = false;
  // "&No Prompt to Save": a modified text is given up without a question.
  bool NoPromptToSave = false;
  // "&Active Spell": live spelling on.
  bool ActiveSpellMode = true;

  // Reads a file into the editor as a dropped file is read; a file that cannot be read leaves
  // the text as it was and the status value at 5.
  void OpenFile(const std::string& name);
  // Cut and Copy follow the selection, Paste the clipboard's text.
  void UpdateEditCommands();
  // The whole text checked with the spelling dialog.
  void SpellCheck();
  // Delete: the selection when there is one, else the character after the caret.
  void DeleteCommand();
  // Live spelling on or off as ActiveSpellMode says.
  void ApplyActiveSpell();
  bool Checking() const { return Checking_; }

 protected:
  void DoShow() override;
  void DoHide() override;

 private:
  void CreateEditor();
  void CreateCommands();
  void CreateMenus();
  void CreateTranslations();
  // The menus' and commands' captions follow the interface language.
  void TranslateCommands();
  void ReadSwitches();
  void WriteSwitch(const char* name, bool value);
  void LoadPlacement();
  void SavePlacement();
  void NewClear();
  void OpenWithDialog();
  void ReadFile(const std::string& name);
  void ShowPopupAtCursor();
  void FormCloseQuery(bool& canClose);
  void FormClose();
  void LetGoOfDataModule();

  // The data module this window made, the one it may free.
  TDataSpell* OwnData_ = nullptr;
  bool Checking_ = false;
  bool CloseDeferred_ = false;
  // The menus of the menu bar, made again with their captions when the language changes.
  std::vector<TBarItem*> MainMenuLinks_;
};

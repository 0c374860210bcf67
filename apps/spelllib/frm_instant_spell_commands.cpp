// The commands of the Divudur Ezeri window and where they show: the menu bar, the tool bar and the
// editor's pop-up menu.
#include <string>

#include "apps/spelllib/frm_instant_spell.h"
#include "richtext/editor/win/glyph_bar_button.h"
#include "win/bars/bar_manager.h"
#include "win/bars/bar_popup_menu.h"
#include "win/bars/bar_sub_item.h"

namespace {

constexpr char InstantSpellToolbarsPath[] = "\\Software\\Quillmere\\Dialogs\\InstantSpell\\Toolbars";

struct TInstantSpellCommand {
  const char* Name;
  const char* Caption;
  TShortCut ShortCut;
  // The picture on the tool bar; none keeps the command off it.
  const char* Glyph;
};

TGlyphBarButton* MakeInstantSpellCommand(TBarManager& manager, const TInstantSpellCommand& command,
                                         std::function<void()> action) {
  auto* item = new TGlyphBarButton(manager);
  item->SetName(command.Name);
  item->Caption = command.Caption;
  item->ShortCut = command.ShortCut;
  item->Glyph = command.Glyph;
  item->OnClick = [action = std::move(action)](TObject*) { action(); };
  return item;
}

TBarSubItem* MakeInstantSpellMenu(TBarManager& manager, const char* caption, std::vector<TBarItem*> items) {
  auto* menu = new TBarSubItem(manager);
  menu->Caption = caption;
  menu->ItemLinks = std::move(items);
  return menu;
}

}  // namespace

void TfrmInstantSpell::CreateCommands() {
  dxBarManager1 = new TBarManager(this, *this);
  dxBarManager1->SetName("dxBarManager1");
  dxBarManager1->RegistryPath = InstantSpellToolbarsPath;
  TBarManager& bars = *dxBarManager1;
  dxbbNewClear1 = MakeInstantSpellCommand(bars, {"dxbbNewClear1", "&New/Clear", scCtrl | 'N', "WPI_New"},
                                          [this] { NewClear(); });
  dxbbOpen1 = MakeInstantSpellCommand(bars, {"dxbbOpen1", "&Open", scCtrl | 'O', "WPI_OPEN"},
                                      [this] { OpenWithDialog(); });
  dxbbSave1 = MakeInstantSpellCommand(bars, {"dxbbSave1", "&Save", scCtrl | 'S', "WPI_SAVE"}, [this] {
    wprInstantSpell->Save();
    UpdateEditCommands();
  });
  dxbbSaveAs1 = MakeInstantSpellCommand(bars, {"dxbbSaveAs1", "Save &As", scNone, "WPI_SAVEAS"}, [this] {
    std::string name;
    wprInstantSpell->SaveAs(name);
    UpdateEditCommands();
  });
  dxbbPromptToSave =
      MakeInstantSpellCommand(bars, {"dxbbPromptToSave", "&No Prompt to Save", scNone, ""}, [this] {
        NoPromptToSave = dxbbPromptToSave->Down();
        WriteSwitch(PromptToSaveValue, NoPromptToSave);
      });
  dxbbPromptToSave->ButtonStyle = bsChecked;
  dxbbPrint1 = MakeInstantSpellCommand(bars, {"dxbbPrint1", "&Print", scCtrl | 'P', "WPI_PRINT"},
                                       [this] { wprInstantSpell->Print(); });
  dxbbCloseInstantSpell1 = MakeInstantSpellCommand(
      bars, {"dxbbCloseInstantSpell1", "&Close Divudur Ezeri", scAlt | VK_F4, ""}, [this] { Close(); });
  dxbbUndo = MakeInstantSpellCommand(bars, {"dxbbUndo", "&Undo", scCtrl | 'Z', ""},
                                     [this] { wprInstantSpell->Undo(); });
  dxbbCut1 = MakeInstantSpellCommand(bars, {"dxbbCut1", "C&ut", scCtrl | 'X', "WPI_CUT"},
                                     [this] { wprInstantSpell->CutToClipboard(); });
  dxbbCopy1 = MakeInstantSpellCommand(bars, {"dxbbCopy1", "&Copy", scCtrl | 'C', "WPI_COPY"},
                                      [this] { wprInstantSpell->CopyToClipboard(); });
  dxbbPaste1 = MakeInstantSpellCommand(bars, {"dxbbPaste1", "&Paste", scCtrl | 'V', "WPI_PASTE"},
                                       [this] { wprInstantSpell->PasteFromClipboard(); });
  dxbbDelete1 =
      MakeInstantSpellCommand(bars, {"dxbbDelete1", "D&elete", VK_DELETE, ""}, [this] { DeleteCommand(); });
  dxbbSelectAll1 =
      MakeInstantSpellCommand(bars, {"dxbbSelectAll1", "Select &All", scCtrl | 'A', "WPI_SelAll"},
                              [this] { wprInstantSpell->SelectAll(); });
  dxbbLexivet1 = MakeInstantSpellCommand(bars, {"dxbbLexivet1", "&Spell Check", VK_F7, "WPI_SPELL"},
                                         [this] { SpellCheck(); });
  dxbbActiveSpellModeIS = MakeInstantSpellCommand(
      bars, {"dxbbActiveSpellModeIS", "&Active Spell", scCtrl | scShift | VK_F7, ""}, [this] {
        ActiveSpellMode = dxbbActiveSpellModeIS->Down();
        ApplyActiveSpell();
      });
  dxbbActiveSpellModeIS->ButtonStyle = bsChecked;
  dxbbActiveSpellModeIS->Visible = false;
  dxbbFont = MakeInstantSpellCommand(bars, {"dxbbFont", "&Font...", scNone, ""}, [] {});
  dxbbFont->Visible = false;
}

void TfrmInstantSpell::CreateMenus() {
  TBarManager& bars = *dxBarManager1;
  MainMenuLinks_ = {
      MakeInstantSpellMenu(bars, "&File",
                           {dxbbNewClear1, dxbbOpen1, dxbbSave1, dxbbSaveAs1, dxbbPromptToSave, dxbbPrint1,
                            dxbbCloseInstantSpell1}),
      MakeInstantSpellMenu(bars, "&Edit",
                           {dxbbUndo, dxbbCut1, dxbbCopy1, dxbbPaste1, dxbbDelete1, dxbbSelectAll1}),
      MakeInstantSpellMenu(bars, "&Tools", {dxbbLexivet1, dxbbActiveSpellModeIS, dxbbFont}),
  };
  bars.SetMainMenu(MainMenuLinks_);
  TBar* toolbar = bars.AddBar("MainToolbar", "Main Toolbar");
  toolbar->ItemLinks = {
      dxbbNewClear1, dxbbOpen1,  dxbbSave1,      dxbbSaveAs1,  dxbbPrint1,           dxbbCut1,
      dxbbCopy1,     dxbbPaste1, dxbbSelectAll1, dxbbLexivet1, dxbbActiveSpellModeIS};
  bars.LoadFromRegistry();
  bars.DockBars();
  dxbpmInstaSpell = new TBarPopupMenu(this, bars);
  dxbpmInstaSpell->SetName("dxbpmInstaSpell");
  dxbpmInstaSpell->ItemLinks = {dxbbNewClear1,
                                dxbbSave1,
                                dxbbSaveAs1,
                                dxbbPromptToSave,
                                dxbbCloseInstantSpell1,
                                dxbbUndo,
                                dxbbCut1,
                                dxbbCopy1,
                                dxbbPaste1,
                                dxbbDelete1,
                                dxbbSelectAll1,
                                dxbbLexivet1,
                                dxbbActiveSpellModeIS};
  TranslateCommands();
}

// The main window's tool bars: the manager's bars of file, clipboard, zoom, search and word-tool
// commands, and the rich-text component's Format tool bar over the page control.
#include "apps/editor/add_menu_item.h"
#include "apps/editor/editor_class.h"
#include "apps/editor/editor_messages.h"
#include "apps/editor/format_commands.h"
#include "apps/editor/frm_kesto_editor.h"
#include "apps/editor/zoom_text.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/win/glyph_bar_button.h"
#include "richtext/editor/win/wp_tool_bar.h"
#include "win/application.h"
#include "win/bars/bar_combo.h"
#include "win/bars/bar_edit.h"
#include "win/bars/bar_manager.h"
#include "win/bars/bar_sub_item.h"
#include "win/popup_menu.h"

namespace {

using enum TEditorCommand;

constexpr char ToolbarsPath[] = "\\Software\\Quillmere\\KestoEditor\\Toolbars";
// Wide enough for "Page Width" in the field.
constexpr int ZoomListWidth = 96;
constexpr int ZoomListLines = 11;
// The Format bar's outline level buttons by their number in the button table.
constexpr int IndentButton = 3;
constexpr int UndentButton = 4;
constexpr char IndentHintKey[] = "WPI_IncIndent";
constexpr char UndentHintKey[] = "WPI_DecIndent";

}  // namespace

TGlyphBarButton* TfrmKestoEditor::AddBarButton(const std::string& caption, const char* glyph,
                                               std::function<void()> action, std::function<bool()> enabled) {
  auto* button = new TGlyphBarButton(*dxBarManager1);
  button->Caption = caption;
  button->Glyph = glyph;
  button->OnClick = [this, action = std::move(action)](TObject*) { Application.Guard(action); };
  BarButtons_.emplace_back(button, std::move(enabled));
  return button;
}

void TfrmKestoEditor::CreateToolbars() {
  dxBarManager1 = new TBarManager(this, *this);
  dxBarManager1->SetName("dxBarManager1");
  dxBarManager1->RegistryPath = ToolbarsPath;
  const auto always = [] { return true; };
  const auto withPage = [this] { return PageCount() > 0; };
  const auto command = [this](TEditorCommand which) { return [this, which] { RunCommand(which); }; };
  const auto commandEnabled = [this](TEditorCommand which) {
    return [this, which] { return CommandItem(which)->Enabled; };
  };

  dxbcZoom = new TBarCombo(*dxBarManager1);
  dxbcZoom->SetName("dxbcZoom");
  dxbcZoom->Caption = "Zoom";
  dxbcZoom->Width = ZoomListWidth;
  dxbcZoom->DropDownCount = ZoomListLines;
  for (const char* item : ZoomText::Items) dxbcZoom->Items.Add(item);
  dxbcZoom->SetText(ZoomListText_);
  // A zoom is applied whole: "150" typed over "100%" would otherwise pass through 1 per cent.
  dxbcZoom->TypedTextOnEnter = true;
  // The program's own writes of the text are not the user's: they apply nothing and never end a fit
  // to the page.
  dxbcZoom->OnChange = [this](TObject*) {
    if (SettingZoomText_ || PageCount() == 0) return;
    Application.Guard([this] {
      const int item = dxbcZoom->ItemIndex();
      if (item >= 0) {
        ZoomListItemChosen(item);
      } else {
        ZoomTextEntered(dxbcZoom->Text());
      }
    });
  };

  const auto closeAll = [this] { PostMessageA(Handle(), EditorMessages::CloseAllPages, 0, 0); };
  // An item that starts a group of its bar, after a separator.
  const auto group = [](TBarItem* item) {
    item->BeginGroup = true;
    return item;
  };
  dxbbOpen = AddBarButton(
      "&Open", "WPI_OPEN", [this] { FileOpen(); }, always);
  CreateRecentFilesDropDown(*dxbbOpen);
  TBar* tools = dxBarManager1->AddBar("ToolsToolbar", "Tools Toolbar");
  tools->ItemLinks = {
      AddBarButton(
          "&New", "WPI_New", [this] { FileNew(); }, always),
      group(dxbbOpen),
      group(AddBarButton(
          "&Close", "WPI_CLOSE", [this] { PostMessageA(Handle(), EditorMessages::ClosePage, 0, 0); },
          withPage)),
      AddBarButton("Clos&e All", "WPI_CLOSEALL", closeAll, withPage),
      group(AddBarButton(
          "&Save", "WPI_SAVE", [this] { FileSave(); },
          [this] { return PageCount() > 0 && ActiveEditor()->Modified; })),
      AddBarButton(
          "Save A&ll", "WPI_SAVEALL", [this] { FileSaveAll(); }, withPage),
      AddBarButton(
          "Save &As", "WPI_SAVEAS", [this] { FileSaveAs(); }, withPage),
      group(AddBarButton(
          "&Print", "WPI_PRINT", [this] { FilePrintNow(); }, withPage)),
      AddBarButton(
          "Print Pre&view", "WPI_PREVIEW", [this] { FilePrintPreview(); }, withPage),
      group(AddBarButton("C&ut", "WPI_CUT", command(Cut), commandEnabled(Cut))),
      AddBarButton("&Copy", "WPI_COPY", command(Copy), commandEnabled(Copy)),
      AddBarButton("&Insert", "WPI_PASTE", command(Paste), commandEnabled(Paste)),
      group(AddBarButton("Undo", "WPI_UNDO", command(Undo), commandEnabled(Undo))),
      AddBarButton("&Redo", "WPI_REDO", command(Redo), commandEnabled(Redo)),
      group(dxbcZoom),
      AddBarButton(
          "&Contents", "WPI_HELP", [this] { HelpContents(); }, always),
  };
  TBar* search = dxBarManager1->AddBar("SearchToolbar", "Search Toolbar");
  search->ItemLinks = {
      AddBarButton("&Find...", "WPI_FIND", command(Find), commandEnabled(Find)),
      AddBarButton("Find &Next", "WPI_NEXT", command(FindNext), commandEnabled(FindNext)),
      AddBarButton("&Change...", "WPI_REPLACE", command(Replace), commandEnabled(Replace)),
      group(CreateQuickFindBox()),
      AddBarButton("&QuickFind", "WPI_TOEND", command(QuickFind), commandEnabled(QuickFind)),
  };
  search->Position = 1;
  // The word tools and the colours on the second row: the first is full with the file and search
  // commands.
  TBar* words = dxBarManager1->AddBar("MainToolbar", "Main Toolbar");
  words->ItemLinks = {
      AddBarButton(
          "&Spell Check", "WPI_SPELL", [this] { SpellCheck(); }, withPage),
      AddBarButton(
          "&Thesaurus", "WPI_THESAURUS", [this] { LookupThesaurus(); }, withPage),
      AddBarButton(
          "&Definitions", "WPI_DEFINITIONS", [this] { LookupDefinitions(); }, withPage),
  };
  words->Row = 1;
  CreateColorButtons();
  dxBarManager1->LoadFromRegistry();
  dxBarManager1->SetListWindowsHeld(PageFirst_);
  dxBarManager1->DockBars();

  FormatToolBar = new TWPToolBar(this);
  FormatToolBar->SetName("FormatToolBar");
  // Everything that shapes its buttons and lists is set before it has a window: it makes them once,
  // when the window comes, instead of again for every setting.
  FormatToolBar->FlatButtons = true;
  FormatToolBar->SetFontChoice(fsScreenFonts);
  FormatToolBar->FontSizes.assign(FormatCommands::FontSizeListItems.begin(),
                                  FormatCommands::FontSizeListItems.end());
  BindIndentButtons();
  TWPToolIconSets sets;
  sets.Status = SelBold | SelItalic | SelUnder | SelLeft | SelCenter | SelRight | SelBlock;
  sets.Action = 0;
  sets.Edit = 0;
  // Its outline level buttons stand for Indent and Undent (BindIndentButtons).
  sets.Outline = SelBullets | SelNumbers | SelNextLevel | SelPriorLevel;
  // The colours have buttons with drop-downs of their own on the manager's bar.
  sets.ListBoxes = SelFontName | SelFontSize;
  FormatToolBar->SetIconSets(sets);
  FormatToolBar->SetListWindowsHeld(PageFirst_);
  FormatToolBar->SetParent(this);
  FormatToolBar->SetAlign(alTop);
  // Below the manager's rows.
  FormatToolBar->SetTop(Height());
  // The bar makes its lists with its window, and they are bound here.
  FormatToolBar->HandleNeeded();
  FilterNumberListKeys();
  BindFontLists();
  if (!PageFirst_) GiveBarListsWindows();
  FillToolbarsMenu();
}

void TfrmKestoEditor::GiveBarListsWindows() {
  if (ListWindowsGiven_) return;
  ListWindowsGiven_ = true;
  dxBarManager1->SetListWindowsHeld(false);
  FormatToolBar->SetListWindowsHeld(false);
  if (TWPTBCombo* sizes = FormatToolBar->List(ToolListTag::FontSize)) {
    // Each choice of an item is a round of window messages, so the last size is chosen once, as
    // showing each in turn would leave it.
    sizes->SetItemIndex(sizes->Items().Count() - 1);
  }
}

void TfrmKestoEditor::BindIndentButtons() {
  // The Format commands' half-inch steps, in place of the component's outline levels, named as the
  // commands are.
  FormatToolBar->Hints().SetValue(IndentHintKey, "Indent");
  FormatToolBar->Hints().SetValue(UndentHintKey, "Undent");
  FormatToolBar->OnIconSelection = [this](TObject*, TWpSelNr& typ, const std::string&, int group, int number,
                                          int) {
    if (group != ToolGroup::Outline || (number != IndentButton && number != UndentButton)) return;
    typ = 0;
    Application.Guard([this, number] { RunCommand(number == IndentButton ? Indent : Undent); });
  };
}

void TfrmKestoEditor::FillToolbarsMenu() {
  for (TBar* bar : dxBarManager1->Bars()) {
    AddItem(ToolbarsMenu_, bar->Caption, [this, bar] {
      bar->Visible = !bar->Visible;
      dxBarManager1->DockBars();
      UpdateControls();
    });
  }
  AddItem(ToolbarsMenu_, "Format", [this] {
    FormatToolBar->SetVisible(!FormatToolBar->Visible());
    UpdateControls();
  });
}

void TfrmKestoEditor::UpdateBarButtons() {
  for (const auto& [button, enabled] : BarButtons_) button->SetEnabled(enabled());
  dxbeQuickFind->SetEnabled(PageCount() > 0);
  dxbcZoom->SetEnabled(PageCount() > 0);
  if (FormatToolBar == nullptr) return;
  FormatToolBar->SetEnabled(PageCount() > 0);
  const std::vector<TBar*>& bars = dxBarManager1->Bars();
  for (std::size_t index = 0; index < bars.size(); ++index)
    ToolbarsMenu_->Items(static_cast<int>(index))->Checked = bars[index]->Visible;
  ToolbarsMenu_->Items(static_cast<int>(bars.size()))->Checked = FormatToolBar->Visible();
}

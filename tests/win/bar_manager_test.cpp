#include "win/bars/bar_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/bars/bar_color_combo.h"
#include "win/bars/bar_combo.h"
#include "win/bars/bar_edit.h"
#include "win/bars/bar_item.h"
#include "win/bars/bar_menu.h"
#include "win/bars/bar_popup_menu.h"
#include "win/bars/bar_sub_item.h"
#include "win/edit.h"
#include "win/form.h"
#include "win/panel.h"
#include "win/registry.h"
#include "win/speed_button.h"

namespace {

using wintest::PressKey;

constexpr char LayoutPath[] = "\\Software\\KestoTest\\Toolbars";

class BarManagerTest : public ::testing::Test {
 protected:
  BarManagerTest() {
    Form.SetBounds(40, 40, 320, 200);
    Edit = new TEdit(&Form);
    Edit->SetParent(&Form);
    Edit->SetBounds(8, 8, 200, 21);
    Edit->SetText("abc");
    Form.Show();
    Edit->SetFocus();
  }

  TBarButton* Button(const std::string& caption, TShortCut shortCut) {
    auto* button = new TBarButton(Manager);
    button->Caption = caption;
    button->ShortCut = shortCut;
    return button;
  }

  wintest::TWatchdog Watchdog;
  wintest::TRegistrySandbox Sandbox;
  TForm Form{nullptr};
  TEdit* Edit = nullptr;
  TBarManager Manager{nullptr, Form};
};

TEST_F(BarManagerTest, ShortcutsAreTakenBeforeTheFocusedEdit) {
  std::vector<std::string> clicked;
  for (auto [caption, shortCut] :
       {std::pair{"Delete", TShortCut{VK_DELETE}}, std::pair{"Close", static_cast<TShortCut>(VK_F4 | scAlt)},
        std::pair{"Spell", TShortCut{VK_F7}}})
    Button(caption, shortCut)->OnClick = [&clicked, caption = std::string(caption)](TObject*) {
      clicked.push_back(caption);
    };
  Edit->SetSelStart(0);
  PressKey({VK_DELETE});
  PressKey({VK_F4, false, true});
  PressKey({VK_F7});
  EXPECT_EQ(clicked, (std::vector<std::string>{"Delete", "Close", "Spell"}));
  // Del went to the command, not to the edit; Alt+F4 did not close the form.
  EXPECT_EQ(Edit->Text(), "abc");
  EXPECT_TRUE(Form.Visible());

  // Keys without a command, and the keys of a disabled command, still reach the edit.
  Manager.Items().front()->Enabled = false;
  PressKey({VK_DELETE});
  EXPECT_EQ(Edit->Text(), "bc");
  EXPECT_EQ(clicked.size(), 3u);
}

TEST_F(BarManagerTest, CheckButtonIsDownBeforeItsClickEventAndGroupsKeepOneDown) {
  TBarButton* ruler = Button("Ruler", VK_F7);
  ruler->ButtonStyle = bsChecked;
  std::vector<bool> seen;
  ruler->OnClick = [&](TObject*) { seen.push_back(ruler->Down()); };
  PressKey({VK_F7});
  PressKey({VK_F7});
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));

  struct Case {
    bool allowAllUp;
    int press;                   // index of the button clicked
    std::vector<bool> expected;  // Down of the three buttons afterwards
  };
  for (const Case& c : {Case{false, 1, {false, true, false}}, Case{false, 0, {true, false, false}},
                        Case{true, 0, {false, false, false}}}) {
    TBarManager manager(nullptr, Form);
    std::vector<TBarButton*> group;
    for (int index = 0; index < 3; ++index) {
      auto* button = new TBarButton(manager);
      button->ButtonStyle = bsChecked;
      button->GroupIndex = 1;
      button->AllowAllUp = c.allowAllUp;
      group.push_back(button);
    }
    group[0]->SetDown(true);
    group[static_cast<std::size_t>(c.press)]->Click();
    for (std::size_t index = 0; index < group.size(); ++index)
      EXPECT_EQ(group[index]->Down(), c.expected[index])
          << "allow all up " << c.allowAllUp << ", button " << index;
  }
}

TEST_F(BarManagerTest, LayoutIsSavedAndADamagedOneIsClampedWhenRead) {
  Manager.RegistryPath = LayoutPath;
  TBar* tools = Manager.AddBar("ToolsBar", "Tools Toolbar");
  TBar* format = Manager.AddBar("FormatBar", "Format");
  tools->Row = 0;
  tools->Position = 10;
  format->Row = 1;
  format->Position = 120;
  format->Visible = false;
  Manager.SaveToRegistry();

  TRegistry registry(HKEY_CURRENT_USER);
  ASSERT_TRUE(registry.OpenKey("\\Software\\KestoTest\\Toolbars\\FormatBar", false));
  EXPECT_EQ(registry.ReadInteger("Visible"), 0);
  EXPECT_EQ(registry.ReadInteger("Row"), 1);
  EXPECT_EQ(registry.ReadInteger("Position"), 120);

  // Damage: numbers out of range, a text where a number belongs, a value missing.
  registry.WriteInteger("Row", 9999);
  registry.WriteInteger("Position", -50);
  registry.WriteString("Visible", "yes");
  ASSERT_TRUE(registry.OpenKey("\\Software\\KestoTest\\Toolbars\\ToolsBar", false));
  registry.DeleteValue("Position");
  registry.WriteInteger("Visible", 7);
  registry.CloseKey();

  format->Row = 3;
  format->Position = 5;
  format->Visible = true;
  tools->Position = 33;
  Manager.LoadFromRegistry();
  EXPECT_EQ(format->Row, TBarManager::MaxRow);
  EXPECT_EQ(format->Position, 0);
  EXPECT_TRUE(format->Visible);  // the text is ignored, the bar keeps its state
  EXPECT_EQ(tools->Position, 33);
  EXPECT_TRUE(tools->Visible);
  EXPECT_EQ(tools->Row, 0);
}

TEST_F(BarManagerTest, DockedBarsStandInRowsAndAClickedCheckButtonIsDownBeforeItsEvent) {
  TBar* tools = Manager.AddBar("ToolsBar", "Tools Toolbar");
  TBar* search = Manager.AddBar("SearchBar", "Search Toolbar");
  TBar* format = Manager.AddBar("FormatBar", "Format");
  TBarButton* bold = Button("B", scNone);
  bold->ButtonStyle = bsChecked;
  tools->ItemLinks = {Button("N", scNone), Button("O", scNone)};
  search->ItemLinks = {Button("F", scNone)};
  format->ItemLinks = {bold};
  search->Position = 10;  // would stand over the tools bar
  format->Row = 1;
  Manager.DockBars();

  ASSERT_EQ(Manager.Rows().size(), 2u);
  const TBarRow* first = Manager.Rows()[0];
  EXPECT_LT(first->Top(), Manager.Rows()[1]->Top());
  const std::vector<TRect>& frames = first->BarFrames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_GE(frames[1].Left, frames[0].Right);

  bool downInEvent = false;
  bold->OnClick = [&](TObject*) { downInEvent = bold->Down(); };
  TBarRow* boldRow = Manager.Rows()[1];
  const TControl* boldButton = boldRow->Controls(0);
  wintest::ClickAt(boldRow->Handle(), boldButton->Left() + 5, boldButton->Top() + 5);
  EXPECT_TRUE(downInEvent);
  EXPECT_TRUE(bold->Down());
  EXPECT_TRUE(static_cast<const TSpeedButton*>(boldButton)->Down());
  EXPECT_FALSE(SaveWindowShot(Form.Handle(), "docked_bars").empty());
}

// The controls that show items, in the order they were made, with their bounds in the row's client
// coordinates, however deep below the row they stand.
void CollectItemBounds(const TControl& control, const TWinControl& row, std::vector<TRect>& bounds) {
  const auto* holder = dynamic_cast<const TPanel*>(&control);
  if (holder == nullptr) {
    const TPoint origin =
        row.ScreenToClient(control.Parent()->ClientToScreen({control.Left(), control.Top()}));
    bounds.push_back(Bounds(origin.X, origin.Y, control.Width(), control.Height()));
    return;
  }
  for (int index = 0; index < holder->ControlCount(); ++index)
    CollectItemBounds(*holder->Controls(index), row, bounds);
}

int WindowsBelow(HWND window) {
  int count = 0;
  EnumChildWindows(
      window,
      [](HWND, LPARAM counter) {
        ++*reinterpret_cast<int*>(counter);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

// A bar costs no window: a docked set makes one window per row and one per item that needs a window
// of its own (an edit box), and a drop-down button's picture and arrow stand on the row as well. Every
// item keeps its place: a bar's items start two pixels into it, a bar never stands over the one before
// it on its row.
TEST_F(BarManagerTest, DockedBarsMakeOneWindowPerRowWithTheItemsInPlace) {
  TBarPopupMenu menu(nullptr, Manager);
  menu.ItemLinks.push_back(Button("a.rtf", scNone));
  struct TCase {
    const char* name;
    bool secondBarOnNewRow;
    bool withDropDown;
    bool withEdit;
    int rows;
    int windows;  // below the rows
    std::vector<TRect> items;
  };
  // The tools bar's two buttons, the same in every case.
  const TRect n{2, 2, 25, 25};
  const TRect o{27, 2, 50, 25};
  for (const TCase& c : {
           TCase{"one row", false, false, false, 1, 0, {n, o, {54, 2, 77, 25}}},
           TCase{"a drop-down", false, true, false, 1, 0, {n, o, {54, 2, 77, 25}, {77, 2, 89, 25}}},
           TCase{
               "an edit on a second row", true, false, true, 2, 1, {n, o, {12, 2, 35, 25}, {37, 2, 117, 23}}},
       }) {
    TBarManager manager(nullptr, Form);
    TBar* tools = manager.AddBar("ToolsBar", "Tools Toolbar");
    TBar* search = manager.AddBar("SearchBar", "Search Toolbar");
    const auto button = [&manager](const char* caption) {
      auto* item = new TBarButton(manager);
      item->Caption = caption;
      return item;
    };
    tools->ItemLinks = {button("N"), button("O")};
    TBarButton* find = button("F");
    if (c.withDropDown) find->DropDownMenu = &menu;
    search->ItemLinks = {find};
    if (c.withEdit) {
      auto* box = new TBarEdit(manager);
      box->Width = 80;
      search->ItemLinks.push_back(box);
    }
    search->Position = 10;  // would stand over the tools bar
    search->Row = c.secondBarOnNewRow ? 1 : 0;
    manager.DockBars();

    ASSERT_EQ(static_cast<int>(manager.Rows().size()), c.rows) << c.name;
    int windows = 0;
    std::vector<TRect> items;
    for (auto* row : manager.Rows()) {
      windows += WindowsBelow(row->Handle());
      for (int index = 0; index < row->ControlCount(); ++index)
        CollectItemBounds(*row->Controls(index), *row, items);
    }
    EXPECT_EQ(windows, c.windows) << c.name;
    EXPECT_EQ(items, c.items) << c.name;
  }
}

// A combo held back while the bars are docked keeps its place free, and the items after it stand
// where they would beside it. Let go, it gets its window there, with its items and the text the
// program gave it meanwhile.
TEST_F(BarManagerTest, AHeldComboGetsItsWindowInItsPlaceOnceLetGo) {
  std::vector<TRect> unheld;
  for (const bool held : {false, true}) {
    TBarManager manager(nullptr, Form);
    TBar* tools = manager.AddBar("ToolsBar", "Tools Toolbar");
    auto* zoom = new TBarCombo(manager);
    zoom->Width = 80;
    for (const char* item : {"50%", "100%"}) zoom->Items.Add(item);
    zoom->SetText("100%");
    const auto button = [&manager](const char* caption) {
      auto* item = new TBarButton(manager);
      item->Caption = caption;
      return item;
    };
    tools->ItemLinks = {button("N"), zoom, button("A")};
    manager.SetListWindowsHeld(held);
    manager.DockBars();
    TBarRow* row = manager.Rows()[0];
    const auto itemBounds = [row] {
      std::vector<TRect> items;
      for (int index = 0; index < row->ControlCount(); ++index)
        CollectItemBounds(*row->Controls(index), *row, items);
      std::sort(items.begin(), items.end(), [](const TRect& a, const TRect& b) { return a.Left < b.Left; });
      return items;
    };
    if (!held) {
      unheld = itemBounds();
      continue;
    }
    EXPECT_EQ(zoom->Control(), nullptr);
    EXPECT_EQ(WindowsBelow(row->Handle()), 0);
    std::vector<TRect> buttons = unheld;
    buttons.erase(buttons.begin() + 1);
    EXPECT_EQ(itemBounds(), buttons);

    zoom->SetText("50%");
    manager.SetListWindowsHeld(false);
    ASSERT_NE(zoom->Control(), nullptr);
    EXPECT_EQ(itemBounds(), unheld);
    EXPECT_EQ(zoom->Control()->Items().Count(), 2);
    EXPECT_EQ(zoom->Control()->Text(), "50%");
    EXPECT_GT(WindowsBelow(row->Handle()), 0);
  }
}

TEST_F(BarManagerTest, ComboReportsProgramAndUserChangesAsChanges) {
  TBar* format = Manager.AddBar("FormatBar", "Format");
  auto* size = new TBarCombo(Manager);
  for (const char* item : {"8", "10", "12"}) size->Items.Add(item);
  auto* zoom = new TBarCombo(Manager);
  zoom->Style = csDropDownList;
  for (const char* item : {"50%", "100%", "200%"}) zoom->Items.Add(item);
  format->ItemLinks = {size, zoom};
  std::vector<std::string> changes;
  for (TBarCombo* combo : {size, zoom})
    combo->OnChange = [&changes, combo](TObject*) { changes.push_back(combo->Text()); };
  Manager.DockBars();
  TBarRow* panel = Manager.Rows()[0];
  auto* sizeBox = static_cast<TComboBox*>(panel->Controls(0));
  auto* zoomBox = static_cast<TComboBox*>(panel->Controls(1));

  // The program's text is a change and shows in the control; the same text again is none.
  size->SetText("10");
  size->SetText("10");
  EXPECT_EQ(sizeBox->Text(), "10");
  EXPECT_EQ(size->ItemIndex(), 1);
  // The user's typing and the user's pick are changes too.
  sizeBox->SetFocus();
  PressKey({VK_END});
  PressKey({VK_BACK});
  PressKey({VK_BACK});
  wintest::TypeText("14");
  zoom->SetItemIndex(0);
  zoomBox->SetFocus();
  PressKey({VK_DOWN});
  EXPECT_EQ(changes, (std::vector<std::string>{"10", "1", "", "1", "14", "50%", "100%"}));
  EXPECT_EQ(size->Text(), "14");
  EXPECT_EQ(zoom->ItemIndex(), 1);
}

TEST_F(BarManagerTest, EditItemReportsProgramAndUserTextsAsChanges) {
  TBar* search = Manager.AddBar("SearchBar", "Search Toolbar");
  auto* quickFind = new TBarEdit(Manager);
  quickFind->Width = 120;
  search->ItemLinks = {quickFind};
  std::vector<std::string> changes;
  quickFind->OnChange = [&](TObject*) { changes.push_back(quickFind->Text()); };
  Manager.DockBars();
  TBarRow* panel = Manager.Rows()[0];
  auto* box = static_cast<TEdit*>(panel->Controls(0));
  EXPECT_EQ(box->Width(), 120);

  quickFind->SetText("find");
  quickFind->SetText("find");
  EXPECT_EQ(box->Text(), "find");
  box->SetFocus();
  PressKey({VK_END});
  wintest::TypeText("x");
  EXPECT_EQ(changes, (std::vector<std::string>{"find", "findx"}));
}

// The text of a menu entry, as the user reads it.
std::string EntryText(HMENU menu, int index) {
  char text[128] = {};
  GetMenuStringA(menu, static_cast<UINT>(index), text, sizeof text, MF_BYPOSITION);
  return text;
}

bool EntryChecked(HMENU menu, int index) {
  return (GetMenuState(menu, static_cast<UINT>(index), MF_BYPOSITION) & MF_CHECKED) != 0;
}

// The keys wait in the queue; a menu's own loop reads them once it is open.
void QueueKeysForMenu(HWND window, std::initializer_list<WORD> keys) {
  for (WORD key : keys) {
    PostMessageA(window, WM_KEYDOWN, key, 1);
    PostMessageA(window, WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
  }
}

// Opens a sub-menu of the menu bar and chooses one of its entries, with the messages the system's
// menu loop sends the form.
void ChooseFromMenuBar(HWND form, HMENU menu, int entry) {
  SendMessageA(form, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
  SendMessageA(form, WM_COMMAND, MAKEWPARAM(GetMenuItemID(menu, entry), 0), 0);
}

TEST_F(BarManagerTest, MenuBarShowsSubMenusShortcutsStatesAndTheToolbarsList) {
  TBar* tools = Manager.AddBar("ToolsBar", "Tools Toolbar");
  TBar* format = Manager.AddBar("FormatBar", "Format");
  tools->ItemLinks = {Button("New", scNone)};
  format->ItemLinks = {Button("Bold", scNone)};
  format->Row = 1;
  Manager.DockBars();

  TBarButton* spell = Button("&Spell Check", static_cast<TShortCut>(VK_F7 | scCtrl | scShift));
  TBarButton* ruler = Button("&Ruler", scNone);
  ruler->ButtonStyle = bsChecked;
  auto* toolbars = new TBarSubItem(Manager);
  toolbars->Caption = "&Toolbars";
  toolbars->ItemLinks = {new TBarToolbarsListItem(Manager)};
  auto* recent = new TBarListItem(Manager);
  int filled = 0;
  recent->OnGetData = [&](TObject*) {
    ++filled;
    recent->Items.Clear();
    recent->Items.Add("a.rtf");
    recent->Items.Add("b.rtf");
  };
  auto* view = new TBarSubItem(Manager);
  view->Caption = "&View";
  view->ItemLinks = {spell, ruler, toolbars, recent};
  Manager.SetMainMenu({view});

  HMENU bar = GetMenu(Form.Handle());
  ASSERT_EQ(GetMenuItemCount(bar), 1);
  EXPECT_EQ(EntryText(bar, 0), "&View");
  HMENU viewMenu = GetSubMenu(bar, 0);
  SendMessageA(Form.Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(viewMenu), 0);
  ASSERT_EQ(GetMenuItemCount(viewMenu), 5);
  EXPECT_EQ(EntryText(viewMenu, 0), "&Spell Check\tCtrl+Shift+F7");
  EXPECT_EQ(EntryText(viewMenu, 2), "&Toolbars");
  EXPECT_EQ(EntryText(viewMenu, 3), "a.rtf");
  EXPECT_EQ(filled, 1);

  // A check button's entry flips it and shows its state the next time the menu opens.
  ChooseFromMenuBar(Form.Handle(), viewMenu, 1);
  EXPECT_TRUE(ruler->Down());
  SendMessageA(Form.Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(viewMenu), 0);
  EXPECT_TRUE(EntryChecked(viewMenu, 1));

  // The list's entry is chosen; the toolbars list hides a bar and docks the rest again.
  int recentClicks = 0;
  recent->OnClick = [&](TObject*) { ++recentClicks; };
  ChooseFromMenuBar(Form.Handle(), viewMenu, 4);
  EXPECT_EQ(recent->ItemIndex, 1);
  EXPECT_EQ(recentClicks, 1);
  SendMessageA(Form.Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(viewMenu), 0);
  HMENU toolbarsMenu = GetSubMenu(viewMenu, 2);
  SendMessageA(Form.Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(toolbarsMenu), 0);
  ASSERT_EQ(GetMenuItemCount(toolbarsMenu), 2);
  EXPECT_EQ(EntryText(toolbarsMenu, 1), "Format");
  EXPECT_TRUE(EntryChecked(toolbarsMenu, 1));
  ChooseFromMenuBar(Form.Handle(), toolbarsMenu, 1);
  EXPECT_FALSE(format->Visible);
  EXPECT_EQ(Manager.Rows().size(), 1u);
}

// The button on a bar shows the item's Enabled, whether it was set before the bar was docked or after;
// a disabled button's click runs nothing.
TEST_F(BarManagerTest, ButtonOnABarFollowsTheItemsEnabled) {
  TBar* tools = Manager.AddBar("ToolsBar", "Tools Toolbar");
  TBarButton* cut = Button("Cut", scNone);
  TBarButton* paste = Button("Paste", scNone);
  int clicks = 0;
  cut->OnClick = [&clicks](TObject*) { ++clicks; };
  cut->Enabled = false;
  tools->ItemLinks = {cut, paste};
  Manager.DockBars();
  TBarRow* panel = Manager.Rows()[0];
  ASSERT_EQ(panel->ControlCount(), 2);
  const TControl* cutButton = panel->Controls(0);
  const TControl* pasteButton = panel->Controls(1);
  EXPECT_FALSE(cutButton->Enabled());
  EXPECT_TRUE(pasteButton->Enabled());
  wintest::ClickAt(panel->Handle(), cutButton->Left() + 5, cutButton->Top() + 5);
  EXPECT_EQ(clicks, 0);

  struct TCase {
    TBarButton* item;
    bool enabled;
    const TControl* control;
  };
  for (const TCase& c : {TCase{cut, true, cutButton}, TCase{paste, false, pasteButton},
                         TCase{cut, false, cutButton}, TCase{paste, true, pasteButton}}) {
    c.item->SetEnabled(c.enabled);
    EXPECT_EQ(c.control->Enabled(), c.enabled) << c.item->Caption;
  }
  cut->SetEnabled(true);
  wintest::ClickAt(panel->Handle(), cutButton->Left() + 5, cutButton->Top() + 5);
  EXPECT_EQ(clicks, 1);
}

TEST_F(BarManagerTest, ArrowOfADropDownButtonOpensItsMenu) {
  TBar* tools = Manager.AddBar("ToolsBar", "Tools Toolbar");
  TBarPopupMenu recent(nullptr, Manager);
  std::vector<std::string> clicked;
  for (const char* caption : {"a.rtf", "b.rtf"}) {
    TBarButton* entry = Button(caption, scNone);
    entry->OnClick = [&clicked, caption](TObject*) { clicked.push_back(caption); };
    recent.ItemLinks.push_back(entry);
  }
  TBarButton* open = Button("Open", scNone);
  open->OnClick = [&clicked](TObject*) { clicked.push_back("Open"); };
  open->DropDownMenu = &recent;
  tools->ItemLinks = {open};
  Manager.DockBars();
  TBarRow* row = Manager.Rows()[0];
  ASSERT_EQ(row->ControlCount(), 2);

  const TControl* button = row->Controls(0);
  wintest::ClickAt(row->Handle(), button->Left() + 5, button->Top() + 5);
  QueueKeysForMenu(Form.Handle(), {VK_DOWN, VK_DOWN, VK_RETURN});
  row->Controls(1)->Click();
  EXPECT_EQ(clicked, (std::vector<std::string>{"Open", "b.rtf"}));
}

// A drop-down with nothing to offer greys its arrow while its button still works; the arrow follows
// the button too. In the menu, an item that begins a group stands after a separator.
TEST_F(BarManagerTest, ADropDownIsGreyedApartFromItsButtonAndItsGroupsAreSeparated) {
  TBar* tools = Manager.AddBar("ToolsBar", "Tools Toolbar");
  TBarPopupMenu recent(nullptr, Manager);
  TBarButton* clear = Button("&Clear", scNone);
  clear->BeginGroup = true;
  recent.ItemLinks = {Button("a.rtf", scNone), clear};
  TBarButton* open = Button("Open", scNone);
  open->DropDownMenu = &recent;
  tools->ItemLinks = {open};
  open->SetDropDownEnabled(false);
  Manager.DockBars();
  const TControl* arrow = open->DropDownArrow();
  ASSERT_NE(arrow, nullptr);
  struct TCase {
    bool Enabled, DropDownEnabled, ButtonShown, ArrowShown;
  };
  for (const TCase& c : {TCase{true, false, true, false}, TCase{true, true, true, true},
                         TCase{false, true, false, false}, TCase{true, true, true, true}}) {
    open->SetEnabled(c.Enabled);
    open->SetDropDownEnabled(c.DropDownEnabled);
    EXPECT_EQ(Manager.Rows()[0]->Controls(0)->Enabled(), c.ButtonShown);
    EXPECT_EQ(arrow->Enabled(), c.ArrowShown) << c.Enabled << c.DropDownEnabled;
  }
  TBarMenu menu(false);
  menu.Build(recent.ItemLinks);
  ASSERT_EQ(GetMenuItemCount(menu.Handle()), 3);
  EXPECT_EQ(GetMenuState(menu.Handle(), 1, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(EntryText(menu.Handle(), 2), "&Clear");
  recent.ItemLinks = {clear, recent.ItemLinks[0]};
  menu.Build(recent.ItemLinks);
  EXPECT_EQ(GetMenuItemCount(menu.Handle()), 2) << "a group that comes first needs no separator";
}

TEST_F(BarManagerTest, PopupMenuRunsTheEntryChosenWithTheKeyboard) {
  std::vector<std::string> clicked;
  TBarPopupMenu popup(nullptr, Manager);
  for (const char* caption : {"Cut", "Copy", "Paste"}) {
    TBarButton* button = Button(caption, scNone);
    button->OnClick = [&clicked, caption](TObject*) { clicked.push_back(caption); };
    popup.ItemLinks.push_back(button);
  }
  popup.ItemLinks[2]->Enabled = false;
  QueueKeysForMenu(Form.Handle(), {VK_DOWN, VK_DOWN, VK_RETURN});
  popup.Popup(60, 60);
  EXPECT_EQ(clicked, std::vector<std::string>{"Copy"});
}

// A colour list in a menu shows one entry per colour of its palette and one for a colour of its
// own, the current one checked; a new colour fires the change and then the close-up, the same
// colour again the close-up alone.
TEST_F(BarManagerTest, ColourListInAMenuChecksItsColourAndReportsEachChoice) {
  TBarColorCombo colors(Manager);
  colors.SetColor(0x123456);
  std::vector<std::string> events;
  colors.OnChange = [&](TObject*) { events.push_back("change " + std::to_string(colors.Color())); };
  colors.OnCloseUp = [&](TObject*) { events.push_back("close-up"); };
  TBarMenu menu(false);
  menu.Build({&colors});
  const int count = GetMenuItemCount(menu.Handle());
  ASSERT_EQ(count, static_cast<int>(TBarColorCombo::Palette.size()) + 1) << "the palette and the own colour";
  for (int entry = 0; entry < count; ++entry)
    EXPECT_EQ((GetMenuState(menu.Handle(), static_cast<UINT>(entry), MF_BYPOSITION) & MF_CHECKED) != 0,
              entry == count - 1)
        << entry;
  // The eleventh entry is lime.
  menu.Command(GetMenuItemID(menu.Handle(), 10));
  colors.Choose(0x00FF00);
  EXPECT_EQ(events, (std::vector<std::string>{"change " + std::to_string(0x00FF00), "close-up", "close-up"}));
  menu.Build({&colors});
  EXPECT_EQ(GetMenuItemCount(menu.Handle()), count - 1) << "a palette colour needs no entry of its own";
}

// A colour list with an automatic colour names it first, and names a colour of its own, outside the
// palette, by its custom text; the automatic entry chooses the automatic colour.
TEST_F(BarManagerTest, ColourListNamesItsAutomaticAndItsCustomColour) {
  TBarColorCombo colors(Manager);
  colors.AutoColorText = "(None)";
  colors.CustomColorText = "(Custom)";
  colors.SetColor(0x010101);
  TBarMenu menu(false);
  menu.Build({&colors});
  const int count = GetMenuItemCount(menu.Handle());
  ASSERT_EQ(count, static_cast<int>(TBarColorCombo::Palette.size()) + 2);
  EXPECT_EQ(EntryText(menu.Handle(), 0), "(None)");
  EXPECT_FALSE(EntryChecked(menu.Handle(), 0));
  EXPECT_EQ(EntryText(menu.Handle(), 1), "") << "the palette's entries are pictures";
  EXPECT_EQ(EntryText(menu.Handle(), count - 1), "(Custom)");
  EXPECT_TRUE(EntryChecked(menu.Handle(), count - 1));
  menu.Command(GetMenuItemID(menu.Handle(), 0));
  EXPECT_EQ(colors.Color(), clNone);
  menu.Build({&colors});
  EXPECT_EQ(GetMenuItemCount(menu.Handle()), count - 1) << "the automatic colour is no custom one";
  EXPECT_TRUE(EntryChecked(menu.Handle(), 0));
}

}  // namespace

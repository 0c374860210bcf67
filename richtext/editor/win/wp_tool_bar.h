#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/string_list.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/win/wp_custom_tool_panel.h"
#include "richtext/editor/win/wp_speed_button.h"
#include "richtext/editor/win/wp_tb_combo.h"

enum TFontSelChoice { fsPrinterFonts, fsScreenFonts };

// The rich-text editor's own tool bar. It makes its buttons from the fixed button table as its seven
// icon sets choose, and its font, size, colour and style lists, lays them out in wrapping rows group
// by group, and reports a press to the bound editor's ToolbarCommand and a list choice to its
// ToolbarSelection. The editor keeps the buttons and lists in step with the caret through the tool
// operations, passed along the chain of tool bars.
class TWPToolBar : public TWPCustomToolPanel {
 public:
  explicit TWPToolBar(TComponent* owner);
  ~TWPToolBar() override;

  // The icon sets; a change makes the controls anew.
  const TWPToolIconSets& IconSets() const { return IconSets_; }
  void SetIconSets(const TWPToolIconSets& value);
  TwpTbIcons sel_StatusIcons() const { return IconSets_.Status; }
  void Setsel_StatusIcons(TwpTbIcons value) { SetIconSet(&TWPToolIconSets::Status, value); }
  TwpTbIcons2 sel_ActionIcons() const { return IconSets_.Action; }
  void Setsel_ActionIcons(TwpTbIcons2 value) { SetIconSet(&TWPToolIconSets::Action, value); }
  TwpTbIcons3 sel_DatabaseIcons() const { return IconSets_.Database; }
  void Setsel_DatabaseIcons(TwpTbIcons3 value) { SetIconSet(&TWPToolIconSets::Database, value); }
  TwpTbIcons4 sel_EditIcons() const { return IconSets_.Edit; }
  void Setsel_EditIcons(TwpTbIcons4 value) { SetIconSet(&TWPToolIconSets::Edit, value); }
  TwpTbIcons5 sel_TableIcons() const { return IconSets_.Table; }
  void Setsel_TableIcons(TwpTbIcons5 value) { SetIconSet(&TWPToolIconSets::Table, value); }
  TwpTbIcons6 sel_OutlineIcons() const { return IconSets_.Outline; }
  void Setsel_OutlineIcons(TwpTbIcons6 value) { SetIconSet(&TWPToolIconSets::Outline, value); }
  TwpTbListboxen sel_ListBoxes() const { return IconSets_.ListBoxes; }
  void Setsel_ListBoxes(TwpTbListboxen value) { SetIconSet(&TWPToolIconSets::ListBoxes, value); }

  TFontSelChoice FontChoice() const { return FontChoice_; }
  void SetFontChoice(TFontSelChoice value);
  bool TrueTypeOnly() const { return TrueTypeOnly_; }
  void SetTrueTypeOnly(bool value);
  // Draws the open font list's names in their own faces.
  bool ShowFont() const { return ShowFont_; }
  void SetShowFont(bool value);
  int WidthBetweenGroups() const { return WidthBetweenGroups_; }
  void SetWidthBetweenGroups(int value);
  bool KeepGroupsTogether() const { return KeepGroupsTogether_; }
  void SetKeepGroupsTogether(bool value);
  // Used at the next rebuild.
  int FontSizeFrom = 8;
  int FontSizeTo = 72;
  // The sizes the size list offers, in this order, in place of every size from FontSizeFrom to
  // FontSizeTo; used at the next rebuild. Set before the tool bar has a window, the list is filled
  // and measured once.
  std::vector<int> FontSizes;
  bool FlatButtons = false;

  // "WPI_<key>=<text>" lines; filled with the defaults whenever found empty. Used at the next rebuild.
  TStrings& Hints();
  // The buttons and lists already made take the hints the lines hold now (a new interface language
  // reaches the tool tips at once).
  void ShowHints();

  // An ordinary memo, edit, label or panel the tool bar formats directly: UpdateObject takes list
  // choices, the control named UpdateObjectName on the parent takes list choices and character
  // buttons.
  TControl* UpdateObject() const { return UpdateObject_; }
  void SetUpdateObject(TControl* value);
  std::string UpdateObjectName;

  TWPSelectEvent OnSelection;
  TWPIconSelectEvent OnIconSelection;
  TNotifyEvent OnChange;

  // The buttons made, in list order, with their entries.
  int ButtonCount() const { return static_cast<int>(Entries_.size()); }
  TWPSpeedButton* Buttons(int index) const { return Buttons_.at(static_cast<std::size_t>(index)); }
  const TToolButtonEntry& ButtonEntry(int index) const {
    return Entries_.at(static_cast<std::size_t>(index));
  }
  // The list with the tag (ToolListTag), or null when the tool bar shows none.
  TWPTBCombo* List(int tag) const;

  void DoRTFEditChanged(TWPCustomRtfEditClass* NewEditor) override;
  void SetColorTable(const TWPColorTable* Table) override;
  bool SetButtonDown(int Index, int Group, int Number) override;
  void UpdateEnabledState() override;
  void UsePreviewIcons() override;
  bool SetButtonUp(int Index, int Group, int Number) override;
  void SetButtonsEnabled(int Index, int Group, bool Enabled, int Number) override;
  void ShowSelection(int Kind, const std::string& Text, int Number) override;
  void ToolMessage(int Message, int Flag, std::intptr_t Code) override;
  void RebuildControls() override;
  // Places the controls in rows again.
  void LayOut();
  // While held, the lists take their places without windows and show no selection: a combo box's
  // window costs a program's start more than the rest of the bar. Letting go gives them their
  // windows, filled.
  void SetListWindowsHeld(bool value);
  // The list to show the caret's values on: none while the lists are held, as a list touched then
  // would make its window with no place to show it.
  TWPTBCombo* ShownList(int tag) const { return ListWindowsHeld_ ? nullptr : List(tag); }

 protected:
  // Runs before a press goes to the editor; may change the code (0 stops it) or the number.
  virtual void BeforeIconCommand(TWpSelNr& Typ, int& number);

  void CreateWnd() override;
  void BindControls(TWPCustomRtfEditClass* editor) override;
  void EnabledChanged() override;
  void BoundsChanged() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void SetIconSet(std::uint32_t TWPToolIconSets::*set, std::uint32_t value);
  void MakeButtons();
  void MakeLists();
  void MakeList(const TToolListKind& kind, int itemHeight);
  // Gives new lists their windows, then fills every list.
  void ShowLists();
  void FillList(TWPTBCombo& list, int tag);
  // The sizes the size list offers, in its order.
  std::vector<int> OfferedSizes();
  void ReadFontNames();
  void ListFonts(TWPTBCombo& list);
  void ShowFontName(TWPTBCombo& list, const std::string& name);
  void FillColorList(TWPTBCombo& list);
  // Measured from what the list will hold, so a new list has its width before its window.
  int ListWidth(int tag);
  void SetHintOf(TControl& control, const std::string& key);
  void ControlClick(TObject* sender);
  void ListClick(TWPTBCombo& list);
  void ButtonClick(TWPSpeedButton& button, int position);
  void ListClosedUp(TObject* sender);
  void DrawListItem(TWinControl* control, int index, TRect rect, TOwnerDrawState state);
  void DrawFontItem(TWPTBCombo& list, TCanvas& canvas, int index, TRect rect, TOwnerDrawState state);
  void DrawColorItem(TWPTBCombo& list, TCanvas& canvas, int index, TRect rect);
  bool IsTrueType(TWPTBCombo& list, int index);
  bool SetButtonState(int Index, int Group, int Number, bool down);
  void ApplyToPlainControl(TControl* control, TWpSelNr Typ, const std::string& text, int number,
                           int buttonNumber);
  TControl* NamedPlainControl();
  TColor TableColor(int index) const;
  int ButtonSize() const;

  TWPToolIconSets IconSets_;
  TFontSelChoice FontChoice_ = fsPrinterFonts;
  bool TrueTypeOnly_ = false;
  bool ShowFont_ = false;
  int WidthBetweenGroups_ = 4;
  bool KeepGroupsTogether_ = true;
  std::unique_ptr<TStringList> Hints_;
  TControl* UpdateObject_ = nullptr;
  std::vector<TToolButtonEntry> Entries_;
  std::vector<TWPSpeedButton*> Buttons_;
  std::array<TWPTBCombo*, 6> Lists_{};
  // The font list's names, read when the lists are made; they go into the list only when the user
  // first reaches it, as adding each is a round trip through the window system.
  std::vector<std::string> FontNames_;
  bool FontsListed_ = false;
  TWPColorTable OwnColors_;
  bool Rebuilding_ = false;
  bool ListWindowsHeld_ = false;
  bool LayingOut_ = false;
};

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "richtext/editor/file_commands.h"
#include "richtext/editor/find_replace_commands.h"
#include "richtext/editor/set_mode_control.h"
#include "richtext/editor/toolbar_commands.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "win/scroll_bar.h"

class TCustomActionList;
class TWPBasicRulerType;
class TWPCustomToolCtrl;
class TWPRichTextFileTarget;
class TWPRichTextFindTarget;
class TWPRichTextModeHost;
class TWPRichTextCommandHost;

using TWPNotifyAttrEvent = std::function<void(TObject* Sender, TWPSetModeControl* Attribute)>;

// The rich-text component that forms place and programs use: the editor window control with a
// finder, the file, find and font dialogs, and a tool bar and rulers kept in step with the caret.
//
// One component is the program's current editor: the one activated last (focused, moved, resized
// or re-zoomed). The shared find and replace dialogs report to it; formatting dialogs without an
// editor of their own act on it. A component being destroyed stops being current and takes its
// handlers off the shared dialogs, so nothing is left pointing at it.
//
// File commands keep their outcome in the status value (GetLastIOResult): 0 done, 1 cancelled, 3
// read only in part, 4 refused or a dialog already showing, 5 failed. They never give up the
// user's text or file before its replacement is complete (see TFileCommands).
class TWPCustomRichText : public TWPCustomRtfEdit {
 public:
  explicit TWPCustomRichText(TComponent* owner);
  ~TWPCustomRichText() override;
  TWPCustomRichText(const TWPCustomRichText&) = delete;
  TWPCustomRichText& operator=(const TWPCustomRichText&) = delete;

  // The component activated last; null before any and after it is destroyed.
  static TWPCustomRichText* CurrentEditor();

  // ---- Bindings ----
  TWPCustomToolCtrl* WPToolBar() const { return ToolBar_; }
  void SetWPToolBar(TWPCustomToolCtrl* value);
  TWPBasicRulerType* WPRuler() const { return Ruler_; }
  void SetWPRuler(TWPBasicRulerType* value);
  TWPBasicRulerType* WPVertRuler() const { return VertRuler_; }
  void SetWPVertRuler(TWPBasicRulerType* value);
  TCustomActionList* ActionList() const { return ActionList_; }
  void SetActionList(TCustomActionList* value);
  // Scroll bars outside the editor that scroll it and follow its scrolling.
  TScrollBar* ExternVerScrollBar() const { return VertBar_; }
  void SetExternVerScrollBar(TScrollBar* value);
  TScrollBar* ExternHorScrollBar() const { return HorzBar_; }
  void SetExternHorScrollBar(TScrollBar* value);
  // The folder the open and save dialogs start in.
  std::string InitialDir;
  // The selection's background and text colours.
  TColor HighLightColor() const;
  void SetHighLightColor(TColor value);
  TColor HighLightTextColor() const;
  void SetHighLightTextColor(TColor value);

  // ---- Events ----
  TNotifyEvent StartLexivet;
  TNotifyEvent OnChangeLastFilename;
  // The caret's paragraph or character attributes changed (as the attribute facade reads them).
  TWPNotifyAttrEvent OnParagraphAttrChange;
  TWPNotifyAttrEvent OnCharacterAttrChange;

  // ---- Formatting ----
  // The attribute facade: the caret's attributes as properties, and their writers.
  TWPSetModeControl& GetModeControl() { return *ModeControl_; }
  // Each asks Changing first (see TWPSetModeControl).
  void SetParAlignment(int Value) { ModeControl_->SetParAlignment(Value); }
  void SetParIndents(int First, int Left, int Right) { ModeControl_->SetParIndents(First, Left, Right); }
  void SetParColor(int Shading, int Color) { ModeControl_->SetParColor(Shading, Color); }
  void SetOutline(int Kind, int Level) { ModeControl_->SetOutline(Kind, Level); }
  void SetParBorderLines(int Kind, int Width, int Color, int Spacing) {
    ModeControl_->SetParBorderLines(Kind, Width, Color, Spacing);
  }
  // Whether the text at the caret is hidden (the hidden button's state).
  bool HiddenAtCaret = false;
  bool IsDestroying() const { return Destroying_; }
  // Tells the horizontal ruler where the page and the caret paragraph's text lie.
  void PlaceRulerText();

  // ---- Files ----
  // The user picks a file to replace the text (asked first about a modified text).
  void Open();
  // Under the last file name, else as SaveAs.
  void Save();
  // The user picks a name; FileName receives the name written, empty when nothing was.
  void SaveAs(std::string& FileName);
  // Asks whether to save a modified text: true when nothing is lost (saved, not modified, or No).
  bool QuerySaveChanges();
  // An empty, nameless text; tool bar, rulers and status refresh.
  void NewText();
  // As the editor's, and then the component's status, last file name and tools follow.
  bool LoadFromFile(const std::string& FileName);
  bool SaveToFile(const std::string& FileName);
  bool LoadFromStream(TStream& Stream, const std::string& Name) override;
  std::string GetLastFilename();
  // Also fires OnChangeLastFilename.
  void SetLastFilename(const std::string& Name);
  // With a selection, the selected text in TextSaveFormat; nothing without one.
  void SaveSelection(TStream& Stream);
  // What asks the user for file names and about saving; the built-in one shows the system's
  // dialogs and message boxes.
  void SetFileDialogs(std::unique_ptr<TFileDialogProvider> dialogs);

  // ---- Find and replace ----
  // Shows the shared find (or replace) dialog, closing the other one, and routes it to this
  // component. The dialogs stay open without holding the caller.
  void ShowFindDialog();
  void ShowReplaceDialog();
  // The dialogs' handlers: Sender is the dialog that reported.
  void FindDialogFind(TObject* Sender);
  void ReplaceDialogReplace(TObject* Sender);
  // A message of the component: a task-modal box over the editor, captioned with the application's
  // title.
  void ShowComponentMessage(const std::string& text);

  // ---- Fonts and page ----
  // The font dialog, starting with the font at the caret; the choice goes to the selection or the
  // typing attribute. False when Changing refused or the user cancelled.
  bool ExecuteFontDialog();
  // Page size and margins in twips; kKeepValue (-1000) keeps a value.
  static constexpr int kKeepValue = -1000;
  virtual void SetPageLayout(int Width, int Height, int Left, int Right, int Top, int Bottom);
  // The print dialog over the text's pages; collated copies print the range that many times.
  bool PrintDialog() override;
  // The printer set-up; a text formatted for the printer is measured again for a new printer.
  bool PrinterSetup() override;

  // ---- Tool bar ----
  // The buttons' disabled and down states as the text shows them; the tool bar and the actions of
  // the action list follow them. A number of 0 or less enables or disables the whole group.
  const TToolButtonStates& ButtonStates() const { return ButtonStates_; }
  void MarkButtonEnabled(int group, int number, bool enabled);
  // Answers `down`, so that calls can be chained.
  bool MarkButtonDown(int group, int number, bool down);
  // A press of a tool-bar button (Typ 6 down, 7 up); Typ becomes 0 when the press needs no further
  // handling. Nothing under BeginUpdate.
  void ToolbarCommand(TObject* Sender, TWpSelNr& Typ, const std::string& name, int group, int number,
                      int index) override;
  // A list choice: 1 font name, 2 size, 3 text colour, 4 background, 10 paragraph colour,
  // 11 alignment. A read-only or refusing text changes nothing and leaves the status value as the
  // last file command left it.
  void ToolbarSelection(TObject* Sender, TWpSelNr& Typ, const std::string& text, int number) override;
  // Enables copy, cut, paste and hide-selection as the selection and clipboard allow, and shows
  // select-all down while the whole text is selected.
  void DoEditState(TObject* Sender, bool selection_marked, bool clipboard_not_empty) override;

  // ---- Tables ----
  // A table of `Columns` (at most 30) x `Rows` after the caret's paragraph (see the free functions
  // of the same names); InsertTable is undone in one step.
  void InsertTable(int Columns, int Rows, bool Borders);
  void InsertTableWithTexts(int Columns, int Rows, std::span<const std::string> Texts, bool Borders);
  // Each asks Changing and answers whether it acted: a copy of the caret's row after it, or the
  // caret's row deleted; the bottom border stays on the table's last row.
  bool InsertTableRow();
  bool DeleteTableRow();
  // With the caret in a table: the caret's column split in two, or deleted. Each answers whether it
  // acted.
  bool InsertTableColumn();
  bool DeleteTableColumn();
  // On the marked cells, or the caret's cell; one undo step each.
  void SplitTableCells();
  void CombineTableCells();
  void DeleteTableCells();
  void MarkCurrentColumn();

  // ---- Rulers ----
  void RulerFocus(TObject* Sender, bool& Flag) override;
  void RulerTabsChanged(TObject* Sender, bool Remove, TTabSet Tabs) override;

  // ---- Slots of the editor ----
  void Activate() override;
  void Deactivate() override;
  void UpdateStatus(int Flags) override;
  void AdjustToWindowSize() override;
  void SetWordWrap(bool value) override;
  void SetZooming(int value) override;
  void SetResizing(int value) override;
  void Loaded() override;
  void UpdateHorzScrollBar() override;
  bool UpdateVertScrollBar() override;

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Tab in a table's last cell adds a row when the edit options ask for it.
  bool DoKeyDown(unsigned short& key, TShiftState shift) override;

 private:
  friend class TWPRichTextCommandHost;
  // Tab with wpAutoInsertRow in the last cell of a table's last row of more than one cell.
  bool AutoInsertRowKey(unsigned short key, TShiftState shift);
  bool CaretInTableCell();
  // A cell operation of the document on the marked cells or the caret's cell, as one undo step.
  void RunCellOperation(void (TWPRTFTextIo::*operation)());
  void ActivateIfFocused();
  // The tool-bar actions of the action list report on this component.
  void BindActions();
  // The tools forget this component.
  void DetachTools();
  // A ruler bound to this component lets it go.
  void ReleaseRuler(TWPBasicRulerType* ruler);
  void UpdateRulerOffset();
  void UpdateVertRulerRange();
  // The status of a file command, kept where the editor keeps it.
  void SetStatus(std::uint8_t status) { SetLastIOResult(status); }
  TFindRequest RequestOf(TObject* dialog) const;
  void ScrollFromOutside(TScrollBar* bar, TScrollCode code, int position);
  // Gives an outside bar the editor's range, steps and position.
  static void FollowBar(TScrollBar* bar, const TScrollBarState& state, int smallChange);

  std::unique_ptr<TWPRichTextModeHost> ModeHost_;
  std::unique_ptr<TWPSetModeControl> ModeControl_;
  std::unique_ptr<TWPRichTextFileTarget> FileTarget_;
  std::unique_ptr<TFileDialogProvider> FileDialogs_;
  std::unique_ptr<TFileCommands> FileCommands_;
  std::unique_ptr<TWPRichTextFindTarget> FindTarget_;
  std::unique_ptr<TFindReplaceCommands> FindCommands_;
  TToolButtonStates ButtonStates_;
  std::unique_ptr<TWPRichTextCommandHost> CommandHost_;
  TWPCustomToolCtrl* ToolBar_ = nullptr;
  TWPBasicRulerType* Ruler_ = nullptr;
  TWPBasicRulerType* VertRuler_ = nullptr;
  TCustomActionList* ActionList_ = nullptr;
  TScrollBar* VertBar_ = nullptr;
  TScrollBar* HorzBar_ = nullptr;
  bool Destroying_ = false;
};

// The component as forms place it; it adds nothing to its base.
class TWPRichText : public TWPCustomRichText {
 public:
  using TWPCustomRichText::TWPCustomRichText;
};

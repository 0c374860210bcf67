#pragma once

#include <array>
#include <cstdint>

#include "richtext/model/wp_events.h"

// What a tool-bar press makes the editor do, as data: the command of each group and number for the
// button coming down (state 6) or up (state 7), whether it asks the editor's Changing first, whether
// the button comes up again afterwards, whether the press needs no further handling, and the
// document call it stands for. The editor runs the calls; this table decides which.
enum class TToolCommandKind {
  None,
  PlainText,          // the style set becomes empty
  IncludeStyle,       // Style included
  ExcludeStyle,       // Style excluded
  ExcludeProtection,  // afsProtected excluded with the protection override on
  Superscript,        // subscript off, superscript on
  Subscript,          // superscript off, subscript on
  ToggleHidden,       // hidden on when the caret's text is not hidden, off when it is
  Align,              // Value: 0 left, 1 centre, 2 right, 3 justified
  Copy,
  Cut,
  Paste,
  SelectAll,
  HideSelection,
  Find,
  Replace,
  Spell,
  Undo,
  NewText,  // after the editor's QuerySaveChanges allows it
  Open,     // after QuerySaveChanges allows it, as for a new text
  SaveAs,
  SaveAndNew,  // a new text when the save's status is 0
  Print,
  PrinterSetup,
  PrintDialog,
  AutoZoom,  // Value: 1 page width, 2 full page; off when it is already that
  ZoomIn,
  ZoomOut,
  ZoomReset,
  NextPage,
  PriorPage,
  ParProtect,  // Value: 1 on, 0 off
  ParKeep,     // Value: 1 on, 0 off
  TableSizeChooser,
  TableBorders,  // Borders: left, top, right, bottom, inner; 0 keep, 1 set, 2 clear
  MarkRow,
  InsertRow,
  DeleteRow,
  DeleteColumn,
  InsertColumn,
  MarkColumn,
  SplitCells,
  CombineCells,
  Outline,  // Value: the numbering style, 1 bullets, 6 numbers
  NextLevel,
  PriorLevel,
  NumberingOff,
};

struct TToolCommand {
  TToolCommandKind Kind = TToolCommandKind::None;
  std::uint32_t Style = 0;
  int Value = 0;
  std::array<std::uint8_t, 5> Borders{};
  bool Guarded = false;      // asks Changing; nothing runs when it refuses
  bool NotReadOnly = false;  // runs only while the editor is not read-only
  bool Released = false;     // the button comes up again afterwards
  bool Handled = false;      // the state becomes 0: the tool bar need do nothing more
  bool Change = false;       // fires the editor's Change after running
  int ReleasesOther = 0;     // a button of the same group released first (superscript and subscript)

  bool operator==(const TToolCommand&) const = default;
};

// The command of a press of button `number` of `group`, now down (state 6) or up (state 7).
TToolCommand ToolbarCommandFor(int group, int number, TWpSelNr state);

// Zoom steps of 20 per cent within 10 to 1000.
int ZoomInStep(int zoom);
int ZoomOutStep(int zoom);

// The editor's record of its buttons: per group (code div 256) a mask of disabled and one of down
// buttons, bit n for button n, so tool bars and actions show the state of the text.
class TToolButtonStates {
 public:
  static constexpr int kGroups = 16;

  bool Disabled(int group, int number) const;
  bool Down(int group, int number) const;
  // Number 0 or less sets the whole group.
  void SetEnabled(int group, int number, bool enabled);
  void SetDown(int group, int number, bool down);
  void ToggleDown(int group, int number);

  // What an action bound to the button shows; false (not handled) for a group code of 4096 or more
  // or a number of 32 or more.
  bool ActionState(int group, int number, bool& enabled, bool& checked) const;

 private:
  static bool Valid(int group, int number);
  std::array<std::uint32_t, kGroups> Disabled_{};
  std::array<std::uint32_t, kGroups> Down_{};
};

// The side of the editor a press reaches: its locks and questions, its tool bar, and the runner of
// the document calls.
class TToolCommandHost {
 public:
  virtual ~TToolCommandHost() = default;
  virtual bool UpdateLocked() const = 0;
  virtual bool ReadOnly() const = 0;
  virtual bool Changing() = 0;
  virtual void Change() = 0;
  // Presses or releases the button on the tool bar.
  virtual void ShowButtonDown(int group, int number, bool down) = 0;
  // Runs the document call; false when the user declined it (New or Open with a modified text
  // kept), so the button is neither released nor the press finished.
  virtual bool Run(const TToolCommand& command) = 0;
};

// Handles a press: nothing under the update lock or for state 0; else the button's down bit
// toggles, a table button acts as a plain click that sets (down) or clears (up) its borders, the
// command runs as its guards allow, and a released button comes up again.
void DispatchToolbarCommand(TToolCommandHost& host, TToolButtonStates& states, TWpSelNr& state, int group,
                            int number);

#pragma once

#include <cstdint>
#include <string>

#include "richtext/model/text_header.h"
#include "richtext/model/wp_events.h"
#include "win/win_control.h"

class TWPCustomRtfEditClass;

// The base of the tool panels an editor keeps in step with the text at its caret. The editor (the
// rich-text component or the page preview) knows its tool bar only through these operations: it
// binds itself, hands over its colour table, presses, releases, enables and disables buttons by
// group code and number, and shows the caret's values in the lists.
//
// Buttons are addressed by a group code (256 character, 512 alignment, 768 edit, 1024 file, 1280
// view and print, 1536 database, 1792 paragraph, 2048 table, 2304 outline) and a number from 1;
// every caller passes index 0.
class TWPCustomToolCtrl : public TCustomControl {
 public:
  // The message-style entry's messages (ToolMessage): bind the editor the code carries, press or
  // release the button the code names (group in the high byte, number in the low byte; flag 1
  // presses), enable or disable it (flag 1 enables).
  static constexpr int kBindEditorMessage = 47105;
  static constexpr int kButtonDownMessage = 47106;
  static constexpr int kButtonsEnabledMessage = 47107;

  explicit TWPCustomToolCtrl(TComponent* owner) : TCustomControl(owner) {}

  // Fired by DoRTFEditChanged with the editor now bound (null when none).
  TNotifyRTFEditChangedEvent RTFEditChanged;

  // Binds an editor (null unbinds); the base only fires RTFEditChanged.
  virtual void DoRTFEditChanged(TWPCustomRtfEditClass* NewEditor);
  // The colour table the colour lists show; null goes back to the tool bar's own.
  virtual void SetColorTable(const TWPColorTable* Table) = 0;
  // Presses a button; answers whether it was down before.
  virtual bool SetButtonDown(int Index, int Group, int Number) = 0;
  // Recomputes the enabled state of the buttons and lists; nothing in the base.
  virtual void UpdateEnabledState() {}
  // Switches to the preview's set of buttons; nothing in the base.
  virtual void UsePreviewIcons() {}
  // Releases a button; answers whether it was down before.
  virtual bool SetButtonUp(int Index, int Group, int Number) = 0;
  // Number 0: the whole group; a negative number: the whole group but the button -Number.
  virtual void SetButtonsEnabled(int Index, int Group, bool Enabled, int Number) = 0;
  // Shows the caret's value in a list: kind 1 font name (Text), 2 size, 3 text colour, 4 background
  // colour, 10 paragraph colour, 11 alignment (Number).
  virtual void ShowSelection(int Kind, const std::string& Text, int Number) = 0;
  virtual void ToolMessage(int Message, int Flag, std::intptr_t Code) = 0;
};

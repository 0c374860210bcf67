#pragma once

#include "richtext/editor/toolbar_commands.h"

class TObject;
class TWPCustomRichText;

// The rich-text component as its tool bar's presses reach it: its locks and questions, and the
// document and component calls each command of the press table stands for.
class TWPRichTextCommandHost : public TToolCommandHost {
 public:
  explicit TWPRichTextCommandHost(TWPCustomRichText& editor) : Editor_(editor) {}

  // The control that was pressed, under which the table-size chooser opens; null for none.
  TObject* Sender = nullptr;

  bool UpdateLocked() const override;
  bool ReadOnly() const override;
  bool Changing() override;
  void Change() override;
  void ShowButtonDown(int group, int number, bool down) override;
  bool Run(const TToolCommand& command) override;

 private:
  void RunStyle(const TToolCommand& command);
  void RunView(const TToolCommand& command);
  bool RunFile(const TToolCommand& command);
  void RunTable(const TToolCommand& command);

  TWPCustomRichText& Editor_;
};

#pragma once

#include <string>

#include "win/bars/bar_item.h"
#include "win/edit.h"

// An edit box on a docked bar. Like a combo, it reports every new text as a change, the program's
// as well as the user's.
class TBarEdit : public TBarItem {
 public:
  explicit TBarEdit(TBarManager& manager) : TBarItem(manager) {}

  int Width = 100;

  const std::string& Text() const { return Text_; }
  void SetText(const std::string& value);
  // Sets Enabled and the box on a bar follows it.
  void SetEnabled(bool value);
  // The box on a bar has the keyboard focus: the user is typing into it.
  bool Focused() const;

  TNotifyEvent OnChange;

  // Edit boxes stand on bars only.
  void AddToMenu(TBarMenu&, HMENU) override {}
  TControl* CreateControl(TWinControl* parent) override;
  void ForgetControl() override { Control_ = nullptr; }

 protected:
  void ShowTexts() override;

 private:
  std::string Text_;
  TEdit* Control_ = nullptr;
};

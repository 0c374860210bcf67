#pragma once

#include "win/label.h"
#include "win/memo.h"

class TWLForm;
class TSenseNumberLabel;

// The definition of one sense in the look-up window: a read-only memo without a border. A
// double-click on a word in it looks that word up; the keys move through the definitions.
class TDefEdit : public TMemo {
 public:
  TDefEdit(TComponent* owner, int left, int top, int width, int height);

  TSenseNumberLabel* SenseLabel = nullptr;
  TWLForm* Form = nullptr;

  // Tab and Enter act inside the definitions instead of the form's dialog keys.
  unsigned DialogCode(MSG& msg) override;

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool DoKeyDown(unsigned short& key, TShiftState shift) override;

 private:
  void DefEditDblClick();
  int CaretLine();
};

// The number beside a sense's definition; clicking it selects that sense. Its Tag is the sense's
// index among the look-up result's senses.
class TSenseNumberLabel : public TLabel {
 public:
  TSenseNumberLabel(TComponent* owner, int left, int top, int width, int height);

  TDefEdit* Memo = nullptr;
};

#pragma once

#include <functional>

#include "win/win_control.h"

enum TUDBtnType { btNext, btPrev };

// A pair of arrows that steps a number between Min and Max. With an associated control (an edit),
// the arrows sit at its right edge and the number shows as its text.
class TUpDown : public TWinControl {
 public:
  explicit TUpDown(TComponent* owner);

  int Min() const { return Min_; }
  void SetMin(int value);
  int Max() const { return Max_; }
  void SetMax(int value);
  int Increment() const { return Increment_; }
  void SetIncrement(int value);
  // The number now; with an associated edit, the edit's number when it holds one in range.
  int Position();
  // Clamped to Min..Max.
  void SetPosition(int value);
  TWinControl* Associate() const { return Associate_; }
  void SetAssociate(TWinControl* control);

  // The user stepped the number (after Position changed).
  std::function<void(TObject* sender, TUDBtnType button)> OnClick;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  bool NotifyReflect(NMHDR& header, LRESULT& result) override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void ApplyRange();

  int Min_ = 0;
  int Max_ = 100;
  int Increment_ = 1;
  int Position_ = 0;
  TWinControl* Associate_ = nullptr;
};

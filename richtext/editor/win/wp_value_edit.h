#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "richtext/model/wp_types.h"
#include "win/edit.h"

class TPopupMenu;
class TWPSpinButton;

// The set of edit units, one bit per TWPEditUnit.
using TWPEditUnits = std::uint8_t;
constexpr TWPEditUnits EditUnitBit(TWPEditUnit unit) {
  return static_cast<TWPEditUnits>(1u << unit);
}

// The unit in which the formatting dialogs open their value edits; inches until the program sets it
// from its measurement setting, and the unit a user picks in a dialog from then on.
extern TWPEditUnit DialogEditUnit;

// A one-line edit for a length held in twips: it shows the value in a unit with the unit's text,
// reads back what the user types in that unit, steps with its spin button, the arrow keys and the
// wheel, and offers other units on a right click.
//
// The exact twips survive: while the text is the one shown for the value, Value answers the twips
// it was given (1450 twips shown as "72.5 pt" or "2.56 cm" stay 1450); only typed or pasted text is
// read again. Text that is no number, or a number outside MinValue ... MaxValue, is refused with a
// beep when the edit is left, pasted into or validated, and the last valid value comes back; it is
// never taken as 0. Negative values need AllowNegative, and a minus sign can then be typed first.
class TWPValueEdit : public TCustomEdit {
 public:
  static constexpr int kSpinWidth = 15;
  static constexpr int kSpinHeight = 17;
  // A tenth of a line is the smallest multiple a paragraph's spacing can hold.
  static constexpr int kMinMultiple = 24;

  explicit TWPValueEdit(TComponent* owner);
  ~TWPValueEdit() override;
  TWPValueEdit(const TWPValueEdit&) = delete;
  TWPValueEdit& operator=(const TWPValueEdit&) = delete;

  // The exact twips while the text is unchanged, else what the text reads as; the last valid value
  // while the text reads as nothing valid.
  int Value();
  // Shows the value, limited to the edit's range, and fires OnChange.
  void SetValue(int twips);
  TWPEditUnit UnitType() const { return Unit_; }
  void SetUnitType(TWPEditUnit unit);
  // Takes typed text: a valid number becomes the value (shown in the unit's format); anything else
  // is refused with a beep and the last valid value shown again. True when the text was valid.
  bool Validate();
  // The step of the spin button and the arrow keys, twips.
  int Increment() const { return Increment_; }

  TWPEditUnits AvailableUnits = EditUnitBit(euInch) | EditUnitBit(euCm) | EditUnitBit(euPt);
  bool AllowNegative = false;
  // Cut and paste are carried out only with this set (and not read-only).
  bool EditorEnabled = true;
  bool AutoSelect = true;
  // The range a value may take, twips; the lower end counts only with AllowNegative below 0.
  int MinValue = -32767;
  int MaxValue = 32767;
  // The locale's decimal separator, taken when the program started.
  char DecimalSeparator;

  TNotifyEvent OnUnitChange;
  TNotifyEvent OnUpClick;
  TNotifyEvent OnDownClick;

  virtual bool IsValidChar(char key);
  virtual void UpClick();
  virtual void DownClick();

  // The edit keeps the arrows and characters but leaves Enter, Escape and Tab to the form.
  unsigned DialogCode(MSG& msg) override;

  TWPSpinButton& SpinButton() { return *Spin_; }
  // The unit menu of the last right click; null before the first.
  TPopupMenu* UnitMenu() const { return UnitMenu_.get(); }

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool DoKeyDown(unsigned short& key, TShiftState shift) override;
  bool DoKeyPress(char& key) override;
  void DoEnter() override;
  void DoExit() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void EnabledChanged() override;
  void Change() override;
  // The edit's refusal of a key or a text; the system's default beep.
  virtual void Beep();

 private:
  int Limited(int twips) const;
  bool InRange(int twips) const;
  // Writes the text of a value without OnChange.
  void ShowValue(int twips);
  void StepBy(int twips);
  void ShowUnitMenu(int x, int y);
  void LayOut();
  void SetFormattingRect();
  int MinimumHeight();
  void TakePastedText();

  TWPSpinButton* Spin_;
  std::unique_ptr<TPopupMenu> UnitMenu_;
  TWPEditUnit Unit_ = euTwips;
  int Increment_ = 1;
  int Value_ = 0;
  // The text shown for Value_; other text was typed or pasted.
  std::string Shown_ = "0";
  bool Quiet_ = false;
};

#pragma once

#include <functional>
#include <memory>

#include "base/strings.h"
#include "win/win_control.h"

// The tabs of a system tab control: their captions, and objects kept as item data.
class TTabStrings : public TStrings {
 public:
  explicit TTabStrings(TWinControl& control) : Control_(control) {}
  int Count() const override;
  std::string Get(int index) const override;
  void Put(int index, std::string s) override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* object) override;
  void Insert(int index, std::string s) override;
  void Delete(int index) override;
  void Clear() override;

 private:
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const;
  TWinControl& Control_;
};

// The side of the control the tabs stand on.
enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };

// What tab controls and page controls share: the system control, the area below the tabs where
// their children go, and the user's tab changes.
class TCustomTabControl : public TWinControl {
 public:
  explicit TCustomTabControl(TComponent* owner);

  bool MultiLine() const { return MultiLine_; }
  void SetMultiLine(bool value);
  TTabPosition TabPosition() const { return TabPosition_; }
  // Tabs at the left or right stand in rows of their own whatever MultiLine says: the system draws
  // side tabs only so.
  void SetTabPosition(TTabPosition value);
  // The area beside the tabs, in client coordinates.
  TRect DisplayRect();

  TNotifyEvent OnChange;
  std::function<void(TObject* sender, bool& allowChange)> OnChanging;

 protected:
  void CreateParams(TCreateParams& params) override;
  bool NotifyReflect(NMHDR& header, LRESULT& result) override;
  TRect AlignArea() const override;
  // The user picked another tab; the base fires OnChange.
  virtual void Change();
  virtual bool CanChange();
  int CurrentTab();
  void SelectTab(int index);

 private:
  // The style bits of the rows and the side, and the window taking them when it exists.
  DWORD TabStyle() const;
  void ApplyTabStyle();

  bool MultiLine_ = false;
  TTabPosition TabPosition_ = tpTop;
};

// Tabs over a shared area (the program shows what belongs to the chosen tab).
class TTabControl : public TCustomTabControl {
 public:
  explicit TTabControl(TComponent* owner);

  TStrings& Tabs() { return *Tabs_; }
  int TabIndex() { return CurrentTab(); }
  // Selecting from the program fires nothing.
  void SetTabIndex(int value) { SelectTab(value); }

 private:
  std::unique_ptr<TTabStrings> Tabs_;
};

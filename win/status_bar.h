#pragma once

#include <memory>
#include <string>
#include <vector>

#include "win/win_control.h"

class TStatusBar;

// One part of a status bar: its width in pixels and its text.
class TStatusPanel {
 public:
  explicit TStatusPanel(TStatusBar& bar) : Bar_(bar) {}
  TStatusPanel(const TStatusPanel&) = delete;
  TStatusPanel& operator=(const TStatusPanel&) = delete;

  int Width() const { return Width_; }
  void SetWidth(int value);
  const std::string& Text() const { return Text_; }
  void SetText(const std::string& value);
  int Index() const;

 private:
  TStatusBar& Bar_;
  int Width_ = 50;
  std::string Text_;
};

// The panels of a status bar, left to right; the last one takes the rest of the bar's width.
class TStatusPanels {
 public:
  explicit TStatusPanels(TStatusBar& bar) : Bar_(bar) {}

  int Count() const { return static_cast<int>(Items_.size()); }
  // Throws EListError outside 0..Count-1.
  TStatusPanel& Items(int index) const;
  TStatusPanel& operator[](int index) const { return Items(index); }
  TStatusPanel& Add();
  void Delete(int index);
  void Clear();

 private:
  friend class TStatusPanel;

  TStatusBar& Bar_;
  std::vector<std::unique_ptr<TStatusPanel>> Items_;
};

// A bar along the bottom of a form with a row of panels, or one simple text over the whole bar.
class TStatusBar : public TWinControl {
 public:
  explicit TStatusBar(TComponent* owner);

  TStatusPanels& Panels() { return Panels_; }
  bool SimplePanel() const { return SimplePanel_; }
  void SetSimplePanel(bool value);
  const std::string& SimpleText() const { return SimpleText_; }
  void SetSimpleText(const std::string& value);

  // The text a panel shows now, read back from the bar's window (the simple text in simple mode).
  std::string PanelText(int index);

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  friend class TStatusPanel;
  friend class TStatusPanels;

  void UpdatePanels();
  void UpdatePanel(int index);
  void ShowPartText(WPARAM part, const std::string& text);

  TStatusPanels Panels_{*this};
  bool SimplePanel_ = false;
  std::string SimpleText_;
  bool PaintHeld_ = false;
};

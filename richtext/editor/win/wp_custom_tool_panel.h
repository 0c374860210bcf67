#pragma once

#include "richtext/editor/tool_chain_link.h"
#include "richtext/editor/win/wp_custom_tool_ctrl.h"
#include "win/panel.h"

// Lines drawn across a tool panel: a groove at its top or bottom edge.
enum TWPHorzLine : unsigned { wplTop = 1, wplBottom = 2 };
using TWPHorzLines = unsigned;

// A tool panel: the bevelled surface a tool bar stands on, the editor it is bound to, the colour
// table its lists show, and its place in a chain of tool bars (NextToolBar) that one editor drives.
// Calls passed along the chain never come round again: a loop is reported once and cut.
class TWPCustomToolPanel : public TWPCustomToolCtrl {
 public:
  explicit TWPCustomToolPanel(TComponent* owner);

  TBevelCut BevelInner() const { return BevelInner_; }
  void SetBevelInner(TBevelCut value);
  TBevelCut BevelOuter() const { return BevelOuter_; }
  void SetBevelOuter(TBevelCut value);
  int BevelWidth() const { return BevelWidth_; }
  void SetBevelWidth(int value);
  int BorderWidth() const { return BorderWidth_; }
  void SetBorderWidth(int value);
  TWPHorzLines BevelLines() const { return BevelLines_; }
  void SetBevelLines(TWPHorzLines value);

  // A locked panel keeps its place when the form lays tool controls out.
  bool Locked = false;
  // A resize repaints the whole panel rather than its edges.
  bool FullRepaint = true;
  // Enabled exactly while an editor is bound.
  bool AutoEnabling = true;

  TWPCustomToolCtrl* NextToolBar() const { return NextToolBar_; }
  // A link to the panel itself is ignored.
  void SetNextToolBar(TWPCustomToolCtrl* value);
  TWPCustomRtfEditClass* RtfEdit() const { return RtfEdit_; }
  // The colour table the lists show: the bound editor's, or the panel's own.
  const TWPColorTable* ColorTable() const { return ColorTable_; }

  // Makes the panel's controls anew; nothing in the plain panel.
  virtual void RebuildControls() {}

  void DoRTFEditChanged(TWPCustomRtfEditClass* NewEditor) override;
  void Loaded() override;

 protected:
  // Calls `call` on the next tool bar of the chain, with this one marked busy for the duration.
  template <class Call>
  void PassOn(Call&& call) {
    if (NextToolBar_ == nullptr) return;
    auto* nextPanel = dynamic_cast<TWPCustomToolPanel*>(NextToolBar_);
    Chain_.PassOn(
        nextPanel != nullptr ? &nextPanel->Chain_ : nullptr, [&] { call(*NextToolBar_); },
        [] { ReportChainLoop(); }, [this] { SetNextToolBar(nullptr); });
  }
  // Binds the panel's own controls to the editor; the panel has none.
  virtual void BindControls(TWPCustomRtfEditClass*) {}
  void SetColorTableReference(const TWPColorTable* table) { ColorTable_ = table; }

  void Notification(TComponent* component, TOperation operation) override;
  void Paint(TCustomCanvas& canvas) override;
  TRect AlignArea() const override;

 private:
  static void ReportChainLoop();
  int BevelSpace() const;

  TBevelCut BevelInner_ = bvNone;
  TBevelCut BevelOuter_ = bvRaised;
  int BevelWidth_ = 1;
  int BorderWidth_ = 0;
  TWPHorzLines BevelLines_ = 0;
  TWPCustomToolCtrl* NextToolBar_ = nullptr;
  TWPCustomRtfEditClass* RtfEdit_ = nullptr;
  const TWPColorTable* ColorTable_ = nullptr;
  TToolChainLink Chain_;
};

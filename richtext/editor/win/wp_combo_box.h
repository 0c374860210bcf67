#pragma once

#include <cstdint>
#include <string>

#include "richtext/editor/combo_box_style.h"
#include "richtext/editor/win/wp_tb_combo.h"
#include "richtext/model/text_header.h"

// A stand-alone tool list: set to a style, it fills itself as a font, size, colour or alignment list,
// draws its items as the tool bar's lists do, and sends a choice to the bound editor.
class TWPComboBox : public TWPTBCombo {
 public:
  // Shows a value the editor reports: the first parameter a code, the second the value as text.
  static constexpr int kShowValueMessage = 47108;

  explicit TWPComboBox(TComponent* owner);

  TWPComboBoxStyle ComboBoxStyle() const { return ComboBoxStyle_; }
  void SetComboBoxStyle(TWPComboBoxStyle value);
  // Never sends a choice to the editor.
  bool DontApplyChanges = false;

  void Click() override;
  // 47105 binds the editor `second`; 47108 shows the value `second` (text) under the code `first`
  // when the code is this style's.
  void ToolMessage(int message, std::intptr_t first, std::intptr_t second);

 private:
  void FillItems();
  void FillEditorColors();
  void ShowValue(const std::string& text);
  void DrawItemOf(int index, TRect rect, TOwnerDrawState state);
  TColor ItemColor(int number) const;
  const TWPColorTable* ColorTable() const;

  TWPComboBoxStyle ComboBoxStyle_ = cbsStandard;
};

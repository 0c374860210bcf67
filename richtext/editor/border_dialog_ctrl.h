#pragma once

#include <optional>

#include "richtext/editor/border_choice.h"
#include "richtext/editor/dialog_field_range.h"

class TWPRTFTextInput;
class TWPSetModeControl;

// The border dialog's fields: the border choice, the paragraph's background colour (a colour-table
// index) and its shading percentage.
struct TBorderFields {
  TBorderChoice Borders;
  int ShadingColor = 0;
  int Shading = 100;

  friend bool operator==(const TBorderFields&, const TBorderFields&) = default;
};

enum TBorderField { bfWidth, bfDistance, bfShadingColor, bfShading, bfSideColor };

inline constexpr TFieldRange kShadingRange{0, 100};

// The rich-text component's change protocol, which the border record's writer does not go through
// by itself.
class TChangeProtocol {
 public:
  virtual ~TChangeProtocol() = default;
  virtual bool Changing() = 0;
  virtual void Change() = 0;
};

// The dialog between opening and closing: what it showed, and an apply that hands the selected
// paragraphs only what the user changed. The shading goes through the attribute facade; the border
// record, when the choice changed, through the document's border writer after the text's Changing
// allowed it, with Change announced afterwards.
class TBorderDialogCtrl {
 public:
  // A paragraph without shading opens with 100 per cent, which changes nothing unless touched.
  void Load(const TParagraph& par, bool extendedColors, int shadingColor, int shading);
  const TBorderFields& Shown() const { return Shown_; }

  // The first value outside what the records hold, given the colour layout.
  static std::optional<TBorderField> FirstInvalid(const TBorderFields& fields, bool extendedColors);

  // Refuses (answers the field, applies nothing) when a value is invalid.
  std::optional<TBorderField> Apply(TWPSetModeControl& facade, TWPRTFTextInput& doc,
                                    TChangeProtocol& protocol, const TBorderFields& fields);

 private:
  TBorderFields Shown_;
  bool Extended_ = false;
};

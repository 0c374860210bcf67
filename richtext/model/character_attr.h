#pragma once

#include <cstdint>
#include <functional>

#include "base/persistent.h"
#include "richtext/model/wp_types.h"

// How one kind of special text (hidden, protected, hyperlink, field, bookmark, insert point,
// automatic text) is shown. A change calls OnChange with the style bit of the text it describes and
// whether that text must be reformatted (true for changes that alter metrics).
class TCharacterAttr : public TPersistent {
 public:
  using TChangeEvent = std::function<void(WrtStyle kind, bool reformat)>;

  TThreeState Bold() const { return Bold_; }
  TThreeState Italic() const { return Italic_; }
  TThreeState Underline() const { return Underline_; }
  TThreeState DoubleUnderline() const { return DoubleUnderline_; }
  TThreeState StrikeOut() const { return StrikeOut_; }
  TThreeState SuperScript() const { return SuperScript_; }
  TThreeState SubScript() const { return SubScript_; }
  TThreeState Hidden() const { return Hidden_; }
  bool UseUnderlineColor() const { return UseUnderlineColor_; }
  bool UseTextColor() const { return UseTextColor_; }
  bool UseBackgroundColor() const { return UseBackgroundColor_; }
  TColor UnderlineColor() const { return UnderlineColor_; }
  TColor TextColor() const { return TextColor_; }
  TColor BackgroundColor() const { return BackgroundColor_; }

  void SetBold(TThreeState value);
  void SetItalic(TThreeState value);
  void SetUnderline(TThreeState value);
  void SetDoubleUnderline(TThreeState value);
  void SetStrikeOut(TThreeState value);
  void SetSuperScript(TThreeState value);
  void SetSubScript(TThreeState value);
  void SetHidden(TThreeState value);
  void SetUseUnderlineColor(bool value);
  void SetUseTextColor(bool value);
  void SetUseBackgroundColor(bool value);
  void SetUnderlineColor(TColor value);
  void SetTextColor(TColor value);
  void SetBackgroundColor(TColor value);

  // Copies the looks of another preset, but neither its double underline, its kind nor its callback,
  // and tells nobody.
  void Assign(const TPersistent& source) override;

  WrtStyle Kind = 0;
  TChangeEvent OnChange;

 private:
  void Notify(bool reformat);
  void Store(TThreeState& field, TThreeState value, bool reformat);
  void Store(bool& field, bool value, bool reformat);

  TThreeState Bold_ = tsIgnore;
  TThreeState Italic_ = tsIgnore;
  TThreeState Underline_ = tsIgnore;
  TThreeState DoubleUnderline_ = tsIgnore;
  TThreeState StrikeOut_ = tsIgnore;
  TThreeState SuperScript_ = tsIgnore;
  TThreeState SubScript_ = tsIgnore;
  TThreeState Hidden_ = tsIgnore;
  bool UseUnderlineColor_ = false;
  bool UseTextColor_ = false;
  bool UseBackgroundColor_ = false;
  TColor UnderlineColor_ = 0;
  TColor TextColor_ = 0;
  TColor BackgroundColor_ = 0;
};

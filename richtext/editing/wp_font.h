#pragma once

#include <string>

#include "base/color.h"
#include "base/persistent.h"
#include "richtext/model/wp_types.h"

class TFont;
class TWPRTFTextInput;

// A font as the editor's commands see it: colour, background, name, size and style bits. A font
// linked to an editing layer stands for that layer's typing attribute: writing a property changes
// the typing attribute (and the selection) and reading one reads the typing attribute. A
// free-standing one (Layer null) only keeps its values.
class TWPFont : public TPersistent {
 public:
  static constexpr const char* kDefaultName = "Arial";
  static constexpr int kDefaultSize = 11;

  TWPFont() { SetDefaults(); }

  // "Arial", 11 points, no colours, no style.
  void SetDefaults();

  // A colour other than clNone is found or added in the colour table (black when the table is
  // full); clNone is only kept.
  TColor Color() const;
  void SetColor(TColor value);
  // clNone while UseBKColor is off.
  TColor BKColor() const;
  void SetBKColor(TColor value);
  // An empty name changes nothing in the text.
  const std::string& Name() const;
  void SetName(const std::string& value);
  // A size of 0 or less changes nothing in the text.
  int Size() const;
  void SetSize(int value);
  // The style bits replace the character styles of the text.
  WrtStyle Style() const;
  void SetStyle(WrtStyle value);
  bool UseBKColor = false;

  // From a TWPFont: the source's values written in the order style, size, name, colour,
  // background.
  void Assign(const TPersistent& source) override;
  void AssignTo(TPersistent& dest) const override;
  // From the class library's font: name, colour, size and its four styles, no background.
  void AssignFont(const TFont& font);
  // To the class library's font: name, colour, size and the four styles.
  void AssignToFont(TFont& font) const;

  TWPRTFTextInput* Layer = nullptr;

 private:
  // Readers of a linked font keep what they read.
  mutable TColor Color_ = clNone;
  mutable TColor BKColor_ = clNone;
  mutable std::string Name_;
  mutable int Size_ = 0;
  mutable WrtStyle Style_ = 0;
};

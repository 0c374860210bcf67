#pragma once

#include <string>

#include "base/color.h"
#include "base/persistent.h"
#include "richtext/model/wp_types.h"

class TWPRTFTextInput;

// A font as the editor's commands see it: colour, background, name, size and style bits. A font
// linked to an editing layer stands for that layer's typing attribute; a free-standing one (Layer
// null) only keeps its values.
class TWPFont : public TPersistent {
 public:
  static constexpr const char* kDefaultName = "Arial";
  static constexpr int kDefaultSize = 11;

  TWPFont() { SetDefaults(); }

  // "Arial", 11 points, no colours, no style.
  void SetDefaults();

  TColor Color() const { return Color_; }
  void SetColor(TColor value) { Color_ = value; }
  TColor BKColor() const { return BKColor_; }
  void SetBKColor(TColor value) { BKColor_ = value; }
  const std::string& Name() const { return Name_; }
  void SetName(const std::string& value) { Name_ = value; }
  int Size() const { return Size_; }
  void SetSize(int value) { Size_ = value; }
  WrtStyle Style() const { return Style_; }
  void SetStyle(WrtStyle value) { Style_ = value; }
  bool UseBKColor = false;

  TWPRTFTextInput* Layer = nullptr;

 private:
  TColor Color_ = clNone;
  TColor BKColor_ = clNone;
  std::string Name_;
  int Size_ = 0;
  WrtStyle Style_ = 0;
};

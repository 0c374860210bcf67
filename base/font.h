#pragma once

#include <functional>
#include <string>

#include "base/color.h"

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// A font description. Height is in pixels as the platform takes it (negative: character height);
// Size in points is derived from it at the screen's resolution.
class TFont {
 public:
  static constexpr const char* DefaultName = "MS Sans Serif";
  static constexpr int DefaultHeight = -11;
  static constexpr int DefaultCharset = 1;  // the system's default character set

  TFont() = default;
  TFont(const TFont& other) { Assign(other); }
  TFont& operator=(const TFont& other) {
    Assign(other);
    return *this;
  }

  void Assign(const TFont& source);

  const std::string& Name() const { return Name_; }
  void SetName(const std::string& name);
  int Height() const { return Height_; }
  void SetHeight(int height);
  int Size() const;
  void SetSize(int points);
  TFontStyles Style() const { return Style_; }
  void SetStyle(TFontStyles style);
  TColor Color() const { return Color_; }
  void SetColor(TColor color);
  int Charset() const { return Charset_; }
  void SetCharset(int charset);

  bool SameAs(const TFont& other) const;

  // Fired after every change of a value; the owner repaints or re-applies the font.
  std::function<void(TFont*)> OnChange;

  // Pixels per inch of the screen that Size converts with.
  static int PixelsPerInch();
  static void SetPixelsPerInch(int ppi);

 private:
  void Changed();

  std::string Name_ = DefaultName;
  int Height_ = DefaultHeight;
  TFontStyles Style_ = 0;
  TColor Color_ = clWindowText;
  int Charset_ = DefaultCharset;
};

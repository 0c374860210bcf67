#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "richtext/model/wp_object.h"

class TWPRTFTextIo;
struct TNumberLevel;
struct TParagraph;

using TWPObjectFieldFrameOpt = std::uint8_t;

// Frame options of a tag field's box: a plain box, or one with its corners on the left or right
// cut off, filled in the field's background colour and outlined in its frame colour.
enum TWPOneObjectFieldFrameOpt : std::uint8_t {
  wpfoBox = 0x1,
  wpfoCornersLeft = 0x2,
  wpfoCornersRight = 0x4,
  wpfoBackColor = 0x8,
  wpfoFrameColor = 0x10,
};
constexpr TWPObjectFieldFrameOpt kAllFieldFrameOpts = 0x1F;

// A text field: an in-text object whose text is computed when it is shown (page numbers, the page
// count, date and time, the paragraph number) or supplied by the application's event. Fields are
// never hit by the mouse.
class TWPObjectField : public TWPObject {
 public:
  explicit TWPObjectField(TComponent* owner = nullptr);

  // The field's text; `measuring` tells that the caller only measures it.
  virtual std::string GetFieldText(bool measuring);
  // The text of the built-in names; empty for any other name.
  std::string GetBuiltinFieldText();
  // Whether GetBuiltinFieldText computes a text for the name (compared without regard to case).
  static bool IsBuiltinName(std::string_view name);
  // Width and height from the application's bounds event, -1 without one.
  int GetDefaultWidthTW() const override;
  int GetDefaultHeightTW() const override;
  void DefineProperties(TPropertyTable& table) override;

  std::string FieldName;
  std::string FieldMask;  // stored with the field, not interpreted here
  bool Measuring = false;
  bool PageDependent = false;  // the last text depended on the page
  int ParagraphIndex = 0;      // set by the paint layer before it asks for the text
  int BoundsWidth = -1;
  int BoundsHeight = -1;
  int BoundsBase = -1;

 protected:
  // The owning document when it is one of the input and output layer.
  TWPRTFTextIo* Owner() const;

 private:
  void AskBounds() const;
};

// A field that shows a marker for a piece of raw HTML and writes that HTML unchanged.
class TWPTagField : public TWPObjectField {
 public:
  explicit TWPTagField(TComponent* owner = nullptr);

  virtual void SetCode(const std::string& code) { Code_ = code; }
  virtual void SetTag(const std::string& tag) { Tag_ = tag; }
  virtual std::string GetCode() const { return Code_; }
  virtual std::string GetTag() const { return Tag_; }

  std::string GetFieldText(bool measuring) override;
  // The HTML written for the field.
  std::string HTMLText() const { return Code_; }
  void DefineProperties(TPropertyTable& table) override;

  TWPObjectFieldFrameOpt BoxOpt = wpfoCornersLeft | wpfoCornersRight | wpfoBackColor | wpfoFrameColor;
  TColor BackColor;
  TColor FrameColor;

 private:
  std::string Code_;
  std::string Tag_;
};

// The numbering text in front of a numbered paragraph; every document owns one.
class TWPNumberingField : public TWPObjectField {
 public:
  using TWPObjectField::TWPObjectField;

  std::string GetFieldText(bool measuring) override;
  // The indent of the paragraph's numbering style, 0 without one.
  int GetDefaultWidthTW() const override;

  TParagraph* Paragraph = nullptr;
  const TNumberLevel* Level = nullptr;  // the level record the last text used
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/custom_canvas.h"
#include "base/string_list.h"
#include "richtext/formats/html_object.h"
#include "richtext/formats/wpo_field_control.h"
#include "richtext/layout/canvas_painted_object.h"
#include "richtext/layout/window_control_object.h"
#include "richtext/model/wp_object.h"

// The HTML form fields that stand in a document as objects: an edit field, a combo box, a check box
// and a memo. This is their portable part: the state a platform control shows while the user edits
// the field, the field's own picture of that state on any canvas, its object-stream data and its
// HTML form element. HTML is outside input: attribute values are bounded by the reader, numbers are
// taken in 64 bits and clamped, and nothing a page holds is trusted to close its tags.

// A check-box value that means "checked": "1", ".T.", "TRUE", "YES", "X" or the program's own truth
// word, without regard to case.
bool IsCheckBoxTruthWord(std::string_view value);
// The program's own truth word (set when the object classes are registered); empty for none.
void SetCheckBoxTruthWord(std::string word);

// What the four fields share: font and colour as published properties, text painted on the
// field's colour, and the platform control shown over the field wherever the editor shows the
// field and it is not selected, so the user types, ticks and picks in the text at once.
class TWPOFormField : public TWPObject,
                      public TWPHTMLObject,
                      public TCanvasPaintedObject,
                      public TWindowControlObject {
 public:
  explicit TWPOFormField(TComponent* owner = nullptr);
  ~TWPOFormField() override;

  // The control, made on first use; null where the platform has none.
  TComponent* GetControl() override;
  void FreeControl() override;
  // Shows the control over the object's screen rectangle and marks the object activated; without a
  // control the field paints itself.
  void ShowControl() override;
  void HideControl() override;
  // The control is shown where the screen shows the field (and loaded) only when it is not up
  // there already: a repaint must not take the user's caret or open list away.
  bool PlaceWindowControl(const TRect& rect, bool visible, int pixelsPerInch) override;
  // The field's font, sized for the screen's zoom once the editor has placed the control.
  TFont ControlFont() const;
  // The window the control shows in. A new one hides the control first.
  void SetParentWindow(TComponent* parent);
  TComponent* ParentWindow() const { return ParentWindow_; }
  void SetText(const std::string& text) override;
  using TWPObject::AssignText;
  void AssignText(const std::string& text) override;

  void DefineProperties(TPropertyTable& table) override;
  // The field as it shows while no control is over it.
  virtual void PaintOn(TCustomCanvas& canvas, const TRect& rect) = 0;
  // How the editor's paint layer draws the field where the text places it.
  void PaintTo(TCustomCanvas& canvas, const TRect& rect) override { PaintOn(canvas, rect); }

  // Unused by form fields: they are collected only by what their tag says.
  void AddContentChar(char c, TWPCustomTextReader& reader) override {
    (void)c;
    (void)reader;
  }
  bool IsInsideTag(std::string_view tagText, TWPCustomTextReader& reader) override {
    (void)tagText;
    (void)reader;
    return false;
  }

 protected:
  // Text at (left + 1, top + 1) of the rectangle, cut to it, on the field's colour.
  void PaintText(TCustomCanvas& canvas, const TRect& rect, int x, std::string_view text);
  // The font size the form arithmetic works with: a size of 0 or less counts as the default font's.
  int FieldFontSize() const;
  // Shows a change the program made to the field in its control, when it has one.
  void LoadControl();
  // The control's width or height in twips, the size a new field takes; the object's own default
  // where the platform makes no control.
  int ControlWidthTW() const;
  int ControlHeightTW() const;

 private:
  TWPOFieldControl* FieldControl() const;

  // Made on first use, also by the const size questions.
  mutable std::unique_ptr<TWPOFieldControl> Control_;
  TComponent* ParentWindow_ = nullptr;
  int ControlPixelsPerInch_ = 0;  // 0: not placed by an editor, the font as it is
};

// A one-line edit field; HTML <INPUT TYPE=text>.
class TWPOEdit : public TWPOFormField {
 public:
  using TWPOFormField::TWPOFormField;
  void DefineProperties(TPropertyTable& table) override;
  void PaintOn(TCustomCanvas& canvas, const TRect& rect) override;
  bool ReadHTMLTag(std::string_view tagName, TWPCustomTextReader& reader) override;
  bool WriteHTML(TStream& stream, const std::string& htmlFilePath) override;
  using TWPObject::WriteHTML;
  // Reads bytes up to a NUL byte or the end of the stream into Text.
  void LoadFromStream(TStream& stream) override;
  std::string GetFileFilter() const override;
  std::string GetDataKind() const override { return {}; }
};

// A combo box with its items; HTML <SELECT> with <OPTION>s.
class TWPOComboBox : public TWPOFormField {
 public:
  // Scoped to the field: the class library's combo box names its own styles the same way.
  enum TComboBoxStyle : std::uint8_t {
    csDropDown,
    csSimple,
    csDropDownList,
    csOwnerDrawFixed,
    csOwnerDrawVariable
  };

  explicit TWPOComboBox(TComponent* owner = nullptr);
  int GetDefaultWidthTW() const override { return ControlWidthTW(); }
  int GetDefaultHeightTW() const override { return ControlHeightTW(); }
  void DefineProperties(TPropertyTable& table) override;
  void PaintOn(TCustomCanvas& canvas, const TRect& rect) override;
  // The value becomes the text; it selects its item when that is not the first one, or whenever
  // the list only offers its items. The combo box shows no label.
  void AssignText(const std::string& label, const std::string& value) override;
  void AssignText(const std::string& value) override { AssignText({}, value); }
  bool ReadHTMLTag(std::string_view tagName, TWPCustomTextReader& reader) override;
  void AddContentChar(char c, TWPCustomTextReader& reader) override;
  bool IsInsideTag(std::string_view tagText, TWPCustomTextReader& reader) override;
  bool WriteHTML(TStream& stream, const std::string& htmlFilePath) override;
  using TWPObject::WriteHTML;
  // The items as lines.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;
  std::string GetFileFilter() const override;
  std::string GetDataKind() const override { return "TXT"; }

  TStringList Items;
  TComboBoxStyle ComboboxStyle = csDropDown;
  int ItemIndex = -1;

 private:
  // The option being read and its text so far.
  int CurrentOption_ = -1;
  std::string Option_;
};

// A check box with its label text; HTML <INPUT TYPE=CHECKBOX>.
class TWPOCheckBox : public TWPOFormField {
 public:
  // Scoped to the field, beside the class library's own text alignment.
  enum TCheckBoxAlignment : std::uint8_t { taLeftJustify, taRightJustify };

  explicit TWPOCheckBox(TComponent* owner = nullptr);
  int GetDefaultHeightTW() const override { return ControlHeightTW(); }
  void DefineProperties(TPropertyTable& table) override;
  void PaintOn(TCustomCanvas& canvas, const TRect& rect) override;
  // The value becomes the text and checks the box when it is a truth word; the label becomes the
  // caption of the control, where the platform makes one. The one-argument form labels the box
  // with its value.
  void AssignText(const std::string& label, const std::string& value) override;
  void AssignText(const std::string& value) override { AssignText(value, value); }
  // The object text, which the control shows as its caption again.
  void SetText(const std::string& text) override;
  // What the control shows beside its box: the label last assigned, else Text.
  const std::string& Caption() const { return Label_.empty() ? Text : Label_; }
  bool ReadHTMLTag(std::string_view tagName, TWPCustomTextReader& reader) override;
  bool WriteHTML(TStream& stream, const std::string& htmlFilePath) override;
  using TWPObject::WriteHTML;
  std::string GetDataKind() const override { return {}; }

  bool Checked = false;
  TCheckBoxAlignment Alignment = taLeftJustify;

 private:
  std::string Label_;
};

// A memo of several lines; HTML <TEXTAREA>.
class TWPOMemo : public TWPOFormField {
 public:
  using TWPOFormField::TWPOFormField;
  void PaintOn(TCustomCanvas& canvas, const TRect& rect) override;
  using TWPOFormField::AssignText;
  void AssignText(const std::string& value) override;
  bool ReadHTMLTag(std::string_view tagName, TWPCustomTextReader& reader) override;
  void AddContentChar(char c, TWPCustomTextReader& reader) override;
  bool IsInsideTag(std::string_view tagText, TWPCustomTextReader& reader) override;
  bool WriteHTML(TStream& stream, const std::string& htmlFilePath) override;
  using TWPObject::WriteHTML;
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;
  std::string GetFileFilter() const override;
  std::string GetDataKind() const override { return "TXT"; }

  TStringList Lines;

 private:
  std::string Collected_;
};

// Sizes in twips a form field takes from HTML rows and columns, in 64 bits and clamped to a page.
constexpr std::int64_t kMaxFieldTwips = 31680;  // 22 inches
constexpr int kTwipsPerFieldRowPoint = 28;
constexpr int kTwipsPerFieldColumnPoint = 7;

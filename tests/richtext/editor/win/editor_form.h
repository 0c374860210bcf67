#pragma once

#include <string>
#include <string_view>

#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "tests/support/win/win_test_support.h"
#include "win/form.h"

// An editor control on a shown form, as a program places one: the tests drive it with window
// messages and read its document.
class TEditorForm {
 public:
  // The text font of the window tests, one of a fixed set (fonts-dejavu-core, which setup installs).
  static constexpr const char* kFont = "DejaVu Sans";

  TEditorForm(int width, int height);
  ~TEditorForm();
  TEditorForm(const TEditorForm&) = delete;
  TEditorForm& operator=(const TEditorForm&) = delete;

  TWPCustomRtfEdit& Edit() { return *Edit_; }
  TWPRTFTextInput& Doc() { return Edit_->Document(); }
  TForm& Form() { return Form_; }
  // Replaces the document (in the notation of tests/support/richtext/document_notation.h), lays it
  // out in the window and paints it; unasked, as a load is.
  void Load(std::string_view notation);
  std::string Dump();
  // `count` paragraphs of a few words each.
  static std::string Paragraphs(int count);

 private:
  TForm Form_{nullptr};
  TWPCustomRtfEdit* Edit_;
};

// Replaces an editor control's document (in the notation of
// tests/support/richtext/document_notation.h), lays it out in the window and paints it; unasked, as a
// load is.
void LoadNotation(TWPCustomRtfEdit& edit, std::string_view notation);

// The client point on character `index` of the first line of paragraph `paragraph`, as the engine
// laid it out.
TPoint PointOfChar(TWPCustomRtfEdit& edit, int index, int paragraph = 0);
// Selects from one client point of the editor to another with the mouse, as the user does.
void SelectWithMouse(TWPCustomRtfEdit& edit, TPoint from, TPoint to);

// The number of pixels in a box of the window that are darker than mid-grey, or than the grey of
// `brightness` (0 to 255): small text is drawn in light greys.
int DarkPixels(HWND window, int left, int top, int right, int bottom, int brightness = 128);

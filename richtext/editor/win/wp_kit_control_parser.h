#pragma once

#include <string>

#include "richtext/editor/wp_editor_parser.h"

class TComponent;
class TWPCustomRtfEdit;

// The engines' text access over one editor window: the dialog-driven spelling check, the thesaurus
// look-up and the right-click menu of checking while typing all read and change the editor through
// it. It lives for one engine run and does not own the editor.
class TWPKitControlParser : public TWPEditorParser {
 public:
  // Target is the editor as a TComponent (the form the engines hand their live control in); any
  // other component leaves the parser unattached.
  void AttachTo(void* Target) override;
  // The editor's client area on the screen.
  void ControlScreenRect(TScreenRect& R) override;
  // The selection on the screen, from the top of its first line to the bottom of its last, for
  // placing a dialog or menu beside the word; Left is -1 without a selection.
  void SelectionScreenRect(TScreenRect& R) override;

  TWPCustomRtfEdit* Editor() const { return Editor_; }

 protected:
  TTextAccess* Access() override;
  void ReplaceSelectedText(const std::string& Text) override;
  // The view moves to the cursor's line without painting; the editor's scroll bar follows and the
  // window paints once, when its messages next run, however many steps of a check come first.
  void ShowLater() override;

 private:
  TWPCustomRtfEdit* Editor_ = nullptr;
};

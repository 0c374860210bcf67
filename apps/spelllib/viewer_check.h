#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "apps/spelllib/frm_spell_viewer.h"

class TDataSpell;

// The steps every check through the "Spelling" window shares. Making one creates the window, starts
// the spelling component from its own settings and applies the caller's option string and ini
// file; Check shows the window and runs the spelling dialog over its whole text; the end lets the
// window go and unbinds the component from it, also when a step failed.
class TViewerCheck {
 public:
  explicit TViewerCheck(std::string_view options);
  ~TViewerCheck();
  TViewerCheck(const TViewerCheck&) = delete;
  TViewerCheck& operator=(const TViewerCheck&) = delete;

  TfrmSpellViewer& Viewer() { return *Viewer_; }
  TWPRichText& Editor() { return *Viewer_->WPRichText1; }

  // Puts another program's text into the window as the characters it is, never read as RTF or
  // HTML it may look like.
  void LoadPlainText(const std::string& text);
  // Takes what the clipboard holds into the window, as rich text when it offers rich text.
  void PasteFromClipboard();
  // Puts the whole checked text on the clipboard: as rich text (with plain text beside it) when
  // the text came from a clipboard that offered rich text, else as plain text.
  void CopyToClipboard();
  // Shows the window and checks its text; true when the user cancelled.
  bool Check();
  // The window's text as plain text with CR LF line breaks and no NUL characters.
  std::string PlainText();

 private:
  std::unique_ptr<TfrmSpellViewer> Viewer_;
  TDataSpell& Data_;
  bool RichText_ = false;
  // Line breaks at the end of the pasted text that the source's plain text does not have.
  std::size_t SurplusLineBreaks_ = 0;
};

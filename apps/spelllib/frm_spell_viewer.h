#pragma once

#include "richtext/editor/win/wp_rich_text.h"
#include "win/form.h"
#include "win/lang/lang_dispatcher.h"
#include "win/lang/lang_translator.h"

// The "Spelling" window: shows the text a library call checks, in a rich-text editor the spelling
// engine walks. It has no system menu, so the user cannot close it while a check needs it, and it
// comes back where and as large as the user left it.
class TfrmSpellViewer : public TForm {
 public:
  static constexpr int DefaultWidth = 500;
  static constexpr int DefaultHeight = 310;
  static constexpr const char* PlacementKey = "Software\\Quillmere\\Dialogs\\SpellViewer";

  explicit TfrmSpellViewer(TComponent* owner);
  ~TfrmSpellViewer() override;

  TWPRichText* WPRichText1;
  TLangTranslator* siLangSpellViewer;
  TLangDispatcher* siLangDispatcher1;

  // While a check runs, the text changes only by the engine's replacements: the user can neither
  // type nor drop files into it. Nor can the window be activated then: the spelling dialog beside it
  // asks the questions, and a window manager that hands the keyboard to this window, the first of the
  // two to show, has it passed on to the dialog.
  void SetChecking(bool checking);

  // Moves and sizes the window as asked when that rectangle has a size and shows on a screen; a
  // place off every screen (a monitor since removed, a stray option) or without a size is not used
  // and the window stays where it was. Answers whether it was used.
  bool Place(int left, int top, int width, int height);
  // Keeps the window's present size within Constraints too, not only the user's resizing.
  void ApplyConstraints();

 protected:
  void DoShow() override;

 private:
  void CreateEditor();
  void CreateTranslations();
  void LoadPlacement();
  void SavePlacement();
};

// The Insert menu of the main window: characters chosen from the table of the active document's
// font go in at the caret.
#include <string>
#include <vector>

#include "apps/editor/character_dialog_ctrl.h"
#include "apps/editor/editor_class.h"
#include "apps/editor/frm_character.h"
#include "apps/editor/frm_kesto_editor.h"
#include "win/screen.h"

namespace {

std::vector<std::string> ScreenFontNames() {
  const TStringList& fonts = Screen.Fonts();
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(fonts.Count()));
  for (int index = 0; index < fonts.Count(); ++index) names.push_back(fonts.Get(index));
  return names;
}

}  // namespace

void TfrmKestoEditor::InsertCharacter() {
  const std::string fontName = ActiveEditor()->GetCurrentFont().Name();
  auto* form = new TfrmCharacter(nullptr);
  form->siLangCharacter->SetDispatcher(LangDispatcher);
  TCharacterDialogCtrl ctrl(*form);
  form->Bind(ctrl);
  if (const auto text = ctrl.Run(fontName, ScreenFontNames())) InsertText(*text);
}

void TfrmKestoEditor::InsertText(const std::string& text) {
  ActiveEditor()->InsertText(text);
  UpdateControls();
}

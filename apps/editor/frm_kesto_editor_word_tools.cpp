// The word tools of the main window on the active page: the thesaurus and the definitions, each
// loaded on first use and let go after the stay-resident minutes, whatever the look-up did.
#include "apps/editor/data_managed_definitions.h"
#include "apps/editor/data_managed_thesaurus.h"
#include "apps/editor/editor_class.h"
#include "apps/editor/frm_kesto_editor.h"
#include "apps/editor/managed_reference_modules.h"
#include "common/win/app_dir.h"
#include "reference/win/word_lens.h"
#include "richtext/editor/win/wp_kit_control_parser.h"
#include "richtext/engine_bridge/win/wp_kit_thesaurus.h"

namespace {

// The thesaurus on the word at the editor's caret, through a parser over the editor, which writes
// the chosen word over it; false when no word follows the caret.
bool LookupThesaurusInEditor(TEditorClass& editor, TWPKitThesaurus& thesaurus) {
  TWPKitControlParser parser;
  parser.AttachTo(static_cast<TComponent*>(&editor));
  return thesaurus.LookupParser(&parser);
}

}  // namespace

void TfrmKestoEditor::LookupThesaurus() {
  CheckAppDirFile("Thesaurus.adt");
  TEditorClass& editor = *ActiveEditor();
  const TManagedUse use(*ManagedThesaurus_);
  TWPKitThesaurus& thesaurus = *use.Module().Thesaurus;
  if (LookupThesaurusInEditor(editor, thesaurus)) return;
  std::string replacement;
  thesaurus.LookupWord("", replacement);
  if (!thesaurus.ResultWord.empty()) editor.InsertText(thesaurus.ResultWord);
}

void TfrmKestoEditor::LookupDefinitions() {
  CheckAppDirFile("Definitions.kdd");
  TEditorClass& editor = *ActiveEditor();
  const TManagedUse use(*ManagedDefinitions_);
  TWordLens& lens = *use.Module().WordLens1;
  lens.LookupWord = editor.GetCurrentWord();
  if (!lens.Execute()) return;
  const std::string result = lens.GetResult();
  if (result.empty()) return;
  editor.SetSelLength(0);
  editor.ReplaceCurrentWord(result);
  editor.SetModified();
}

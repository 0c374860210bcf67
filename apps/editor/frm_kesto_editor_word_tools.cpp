// The word tools of the main window on the active page: the thesaurus and the definitions, each
// loaded on first use and let go after the stay-resident minutes, whatever the look-up did.
#include "apps/editor/data_managed_definitions.h"
#include "apps/editor/data_managed_thesaurus.h"
#include "apps/editor/editor_class.h"
#include "apps/editor/frm_kesto_editor.h"
#include "apps/editor/managed_reference_modules.h"
#include "common/win/app_dir.h"
#include "reference/win/thesaurus3.h"
#include "reference/win/word_lens.h"

void TfrmKestoEditor::LookupThesaurus() {
  CheckAppDirFile("Thesaurus.adt");
  TEditorClass& editor = *ActiveEditor();
  const TManagedUse use(*ManagedThesaurus_);
  TThesaurus3& thesaurus = *use.Module().Thesaurus;
  const std::string word = editor.GetCurrentWord();
  std::string replacement;
  thesaurus.LookupWord(word, replacement);
  if (thesaurus.ResultWord.empty()) return;
  if (word.empty()) {
    editor.InsertText(thesaurus.ResultWord);
  } else {
    editor.ReplaceCurrentWord(thesaurus.ResultWord);
  }
  editor.SetModified();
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

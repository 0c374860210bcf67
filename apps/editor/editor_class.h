#pragma once

#include <string>

#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/engine_bridge/win/wp_kit_verba_spell.h"

// The checker-while-typing of one page: the spelling component bound to the page's editor, with
// the main window's spelling configuration.
class TEditorClassLiveSpell : public TWPKitVerbaSpell {
 public:
  TEditorClassLiveSpell(TComponent* owner, const TWPKitVerbaSpell& configuration);

  // Takes the configuration of the main window's spelling component (not its dictionaries' user
  // list nor its event handlers).
  void CopyConfiguration(const TWPKitVerbaSpell& configuration);
};

// One document of the editor: the rich-text component on a page of the main window, with the file
// it shows, the caption of its page's tab and its own checker-while-typing.
class TEditorClass : public TWPRichText {
 public:
  explicit TEditorClass(TComponent* owner);
  // The checker goes first, while the editor it watches is whole.
  ~TEditorClass() override;

  // The file-name part of FileName, with "*" while the document is modified.
  std::string TabCaption;
  // The document's full path, or "untitled" and a number for a new document.
  std::string FileName;
  // Made by the main window's idle work; owned by the editor.
  TEditorClassLiveSpell* LiveSpell = nullptr;

  // Whether any editor was made in this process (the idle work waits for the first).
  static bool AnyCreated();

  // Marks the document modified and tells OnChange, as a typed change would.
  void SetModified();
  void SetFileName(const std::string& path);
  // Also the caption of the tab sheet the editor stands on.
  void SetTabCaption(const std::string& text);
  void CreateLiveSpell(const TWPKitVerbaSpell& configuration);
  // The checker follows a changed configuration.
  void SyncLiveSpell(const TWPKitVerbaSpell& configuration);
};

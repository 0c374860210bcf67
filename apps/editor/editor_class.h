#pragma once

#include <string>

#include "richtext/editor/win/wp_rich_text.h"

// One document of the editor: the rich-text component on a page of the main window, with the file
// it shows and the caption of its page's tab.
class TEditorClass : public TWPRichText {
 public:
  explicit TEditorClass(TComponent* owner);

  // The file-name part of FileName, with "*" while the document is modified.
  std::string TabCaption;
  // The document's full path, or "untitled" and a number for a new document.
  std::string FileName;

  // Whether any editor was made in this process (the idle work waits for the first).
  static bool AnyCreated();

  // Marks the document modified and tells OnChange, as a typed change would.
  void SetModified();
  void SetFileName(const std::string& path);
  // Also the caption of the tab sheet the editor stands on.
  void SetTabCaption(const std::string& text);
};

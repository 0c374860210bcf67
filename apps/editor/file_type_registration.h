#pragma once

#include <string>
#include <vector>

#include "apps/editor/file_type_associations.h"

// The editor's document type in the shell: the type's key "KestoEditor" with the program's icon and
// its Open command, so extensions the user associates in the options open in the editor.
inline constexpr char EditorFileTypeKey[] = "KestoEditor";

// The Open command line: the program path and the document path, each quoted, so a program or a
// document in a folder with blanks opens as one path.
std::string OpenCommandLine(const std::string& programPath);

// Registers the type for the program. Nothing is reported when the registry refuses (a user without
// rights to the classes root keeps a working editor).
void RegisterFileTypes(const std::string& programPath);

// The extensions the shell opens with the editor's document type, in the classes root.
class TEditorFileAssociations : public TFileTypeAssociations {
 public:
  std::vector<std::string> List() override;
  // Registry failures raise ERegistryException, which the error box shows.
  void Associate(const std::string& extension) override;
  void Unassociate(const std::string& extension) override;
};

#include "apps/editor/file_type_registration.h"

#include <exception>

#include "base/string_list.h"
#include "win/file_associate.h"

std::string OpenCommandLine(const std::string& programPath) {
  return "\"" + programPath + "\" \"%1\"";
}

void RegisterFileTypes(const std::string& programPath) {
  TFileAssociate association;
  association.KeyName = EditorFileTypeKey;
  association.TypeName = EditorFileTypeKey;
  association.ProgramPath = programPath;
  association.IconPath = programPath;
  association.IconIndex = 1;
  association.ShellCommand = "Open";
  association.CommandLine = OpenCommandLine(programPath);
  association.QuickView = true;
  try {
    association.Register();
  } catch (const std::exception&) {
    // The editor works without the shell knowing its type.
  }
}

namespace {

TFileAssociate EditorType() {
  TFileAssociate association;
  association.KeyName = EditorFileTypeKey;
  return association;
}

}  // namespace

std::vector<std::string> TEditorFileAssociations::List() {
  TStringList extensions;
  EditorType().GetAssociations(extensions);
  std::vector<std::string> listed;
  for (int index = 0; index < extensions.Count(); ++index) listed.push_back(extensions.Get(index));
  return listed;
}

void TEditorFileAssociations::Associate(const std::string& extension) {
  EditorType().Associate(extension);
}

void TEditorFileAssociations::Unassociate(const std::string& extension) {
  EditorType().Unassociate(extension);
}

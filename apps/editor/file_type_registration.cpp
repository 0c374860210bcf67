#include "apps/editor/file_type_registration.h"

#include <exception>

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

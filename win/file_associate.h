#pragma once

#include <string>

#include "base/exception.h"
#include "base/win/windows_api.h"

class TStrings;

// An extension the association refuses (empty, a path, blanks or wildcards).
class EFileAssociate : public Exception {
 public:
  using Exception::Exception;
};

// Registers a program as the handler of a document type under the classes root: the type's key
// (KeyName) with TypeName as its default value, "DefaultIcon", "Shell\<ShellCommand>\Command"
// and, when asked, "QuickView". Extensions are then pointed at that key one by one. An extension
// that another program handles is never taken from it by Unassociate, and only the extensions that
// point at KeyName are listed as ours. Registry failures raise ERegistryException.
class TFileAssociate {
 public:
  explicit TFileAssociate(HKEY root = HKEY_CLASSES_ROOT) : Root_(root) {}

  std::string KeyName;
  std::string TypeName;
  std::string ProgramPath;
  std::string IconPath;
  int IconIndex = 0;
  std::string ShellCommand = "Open";
  std::string CommandLine;
  bool QuickView = false;

  // Writes the type's key and tells the shell that associations changed.
  void Register();
  // Points the extension (".txt" or "txt") at KeyName, replacing what the user asked to replace.
  void Associate(const std::string& extension);
  // Removes the extension's pointer when it names KeyName; false when it names another program or
  // nothing. The extension's key goes only when nothing else is left in it.
  bool Unassociate(const std::string& extension);
  // The extensions (with their dot) that point at KeyName, in registry order.
  void GetAssociations(TStrings& extensions);

  // ".txt" for "txt" or ".TXT" as given; raises EFileAssociate for an extension that is empty or
  // holds a backslash, a slash, a blank or a wildcard.
  static std::string CheckedExtension(const std::string& extension);

 private:
  void RequireKeyName() const;
  void NotifyShell();

  HKEY Root_;
};

#pragma once

#include <string>
#include <string_view>

#include "base/platform_seam.h"

// What the path macros need from the system. The built-in environment answers from the standard
// library alone; the Windows build installs the system's answers by itself (see
// common/win/win_macro_environment.h), and tests install their own with a TMacroEnvironmentOverride.
class TMacroEnvironment {
 public:
  virtual ~TMacroEnvironment() = default;

  // The full path of the running program's executable; empty when unknown.
  virtual std::string ProgramFileName() const = 0;
  // False when the user name cannot be had.
  virtual bool UserName(std::string& Name) const = 0;
  // The path of a shell folder without trailing path delimiter; empty when it cannot be had.
  virtual std::string SpecialFolder(int Folder) const = 0;
  // Replaces "%NAME%" references by the variables' values, leaving unknown names as they are.
  // False when the expansion fails; Result is then not to be used.
  virtual bool ExpandEnvironment(std::string_view Text, std::string& Result) const = 0;
};

// Shell folder identifiers the macros use.
constexpr int sfMyDocuments = 5;
constexpr int sfAppData = 26;

struct TMacroEnvironmentSeam {
  using TValue = const TMacroEnvironment*;
  static TValue BuiltIn();
};
// Installs an environment for the scope of the guard; it must outlive the guard.
using TMacroEnvironmentOverride = TPlatformSeam<TMacroEnvironmentSeam>::TOverride;

// The environment ExpandMacros and GetSpecialFolder use.
const TMacroEnvironment& MacroEnvironment();

// Source with the first occurrence of Pattern replaced; Source itself when Pattern does not occur.
std::string ReplaceFirst(std::string_view Pattern, std::string_view Replacement, std::string_view Source);

// Expands "%AppDir%", "%AppName%", "%UserName%", "%AppData%" and "%MyDocuments%" (each once) and
// then the environment variables. "%ConfigID%" belongs to the configuration store.
std::string ExpandMacros(std::string_view Text, const TMacroEnvironment& Environment);
std::string ExpandMacros(std::string_view Text);

std::string GetSpecialFolder(int Folder);

// True when a file of that name can be opened for writing. An existing file is never changed. A
// missing one is created, or with DeleteAfter only tested: a temporary file is made beside it and
// removed, so the name itself is never touched (another program may be creating that file).
bool CanCreateFile(const std::string& Name, bool DeleteAfter);

#pragma once

#include "common/path_macros.h"

// The system's answers for the path macros: the executable of the running program, the logged-on
// user, the shell folders and the environment. Every Windows program that links the library has it
// installed as the macro environment (common/win/platform_defaults.cpp).
class TWinMacroEnvironment : public TMacroEnvironment {
 public:
  // Expansions longer than this are retried once with the length the system asks for.
  static constexpr unsigned ExpandBufferSize = 4096;
  static constexpr unsigned UserNameBufferSize = 256;

  std::string ProgramFileName() const override;
  bool UserName(std::string& Name) const override;
  std::string SpecialFolder(int Folder) const override;
  bool ExpandEnvironment(std::string_view Text, std::string& Result) const override;
};

const TWinMacroEnvironment& WinMacroEnvironment();

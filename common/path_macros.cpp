#include "common/path_macros.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/exception.h"
#include "base/file_name.h"
#include "base/file_system.h"
#include "base/safe_save.h"

namespace {

constexpr std::string_view kAppDirMacro = "%AppDir%";
constexpr std::string_view kAppNameMacro = "%AppName%";
constexpr std::string_view kUserNameMacro = "%UserName%";
constexpr std::string_view kAppDataMacro = "%AppData%";
constexpr std::string_view kMyDocumentsMacro = "%MyDocuments%";
constexpr std::string_view kDefaultUserName = "default";

// Answers from the standard library alone: environment variables, and the user name from the
// variables that hold it. It knows neither the program's file nor the shell folders.
class TStandardMacroEnvironment : public TMacroEnvironment {
 public:
  std::string ProgramFileName() const override { return {}; }

  bool UserName(std::string& Name) const override {
    for (const char* variable : {"USERNAME", "USER"}) {
      if (const char* value = std::getenv(variable)) {
        Name = value;
        return true;
      }
    }
    return false;
  }

  std::string SpecialFolder(int) const override { return {}; }

  // Like the system's expansion: an unknown name is copied as it stands and its closing percent
  // sign may open the next reference.
  bool ExpandEnvironment(std::string_view Text, std::string& Result) const override {
    Result.clear();
    std::size_t at = 0;
    while (at < Text.size()) {
      const std::size_t open = Text.find('%', at);
      const std::size_t close = open == std::string_view::npos ? open : Text.find('%', open + 1);
      if (close == std::string_view::npos) break;
      Result.append(Text.substr(at, open - at));
      const std::string name(Text.substr(open + 1, close - open - 1));
      const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
      if (value) {
        Result.append(value);
        at = close + 1;
      } else {
        Result.append(Text.substr(open, close - open));
        at = close;
      }
    }
    Result.append(Text.substr(std::min(at, Text.size())));
    return true;
  }
};

bool Contains(std::string_view text, std::string_view pattern) {
  return text.find(pattern) != std::string_view::npos;
}

}  // namespace

TMacroEnvironmentSeam::TValue TMacroEnvironmentSeam::BuiltIn() {
  static const TStandardMacroEnvironment environment;
  return &environment;
}

const TMacroEnvironment& MacroEnvironment() {
  return *TPlatformSeam<TMacroEnvironmentSeam>::Current();
}

std::string ReplaceFirst(std::string_view Pattern, std::string_view Replacement, std::string_view Source) {
  std::string result(Source);
  const std::size_t at = Pattern.empty() ? std::string_view::npos : Source.find(Pattern);
  if (at != std::string_view::npos) result.replace(at, Pattern.size(), Replacement);
  return result;
}

std::string ExpandMacros(std::string_view Text, const TMacroEnvironment& Environment) {
  const std::string program = Environment.ProgramFileName();
  std::string result =
      ReplaceFirst(kAppDirMacro, ExcludeTrailingPathDelimiter(ExtractFilePath(program)), Text);
  result = ReplaceFirst(kAppNameMacro, ChangeFileExt(ExtractFileName(program), ""), result);
  // These three are looked for in the given text, so a macro that an earlier value brought in
  // is not expanded.
  if (Contains(Text, kUserNameMacro)) {
    std::string user;
    if (!Environment.UserName(user) || user.empty()) user = kDefaultUserName;
    result = ReplaceFirst(kUserNameMacro, user, result);
  }
  if (Contains(Text, kAppDataMacro)) {
    result = ReplaceFirst(kAppDataMacro, Environment.SpecialFolder(sfAppData), result);
  }
  if (Contains(Text, kMyDocumentsMacro)) {
    result = ReplaceFirst(kMyDocumentsMacro, Environment.SpecialFolder(sfMyDocuments), result);
  }
  std::string expanded;
  if (Environment.ExpandEnvironment(result, expanded)) result = std::move(expanded);
  return result;
}

std::string ExpandMacros(std::string_view Text) {
  return ExpandMacros(Text, MacroEnvironment());
}

std::string GetSpecialFolder(int Folder) {
  return MacroEnvironment().SpecialFolder(Folder);
}

bool CanCreateFile(const std::string& Name, bool DeleteAfter) {
  if (Name.empty() || DirectoryExists(Name)) return false;
  using TFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
  if (FileExists(Name)) {
    // Opening for update neither creates a file nor changes one.
    return TFile(std::fopen(Name.c_str(), "r+b"), &std::fclose) != nullptr;
  }
  if (!DeleteAfter) return TFile(std::fopen(Name.c_str(), "ab"), &std::fclose) != nullptr;
  // The name itself is left alone: another program may be saving a file of that name just now, and
  // a test file made and deleted under it would delete that program's file. A temporary file beside
  // it, made as a save makes one, answers for it.
  try {
    const TSafeSaveStream probe(Name);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

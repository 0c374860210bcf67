#pragma once

#include <functional>
#include <string>

// The folder of the running program's executable, with a trailing backslash.
std::string AppDir();
// The file of that name in the program folder.
std::string AppDirFile(const std::string& fileName);

// Raises EFileNotFoundAppDir (message: the name) when the program folder holds no such file.
void CheckAppDirFile(const std::string& fileName);

// Where the spelling component would open a configured main dictionary: the full path it checks.
using TDictionaryResolver = std::function<std::string(const std::string& name)>;
// A name with a folder as it is, a bare name in the program folder.
std::string ResolveInAppDir(const std::string& name);

// Once per run: raises EFileNotFoundAppDir for the first main dictionary of the spelling
// configuration under `registryPath` (current user) that `resolve` does not find. Counts and empty
// entries are read as the configuration store reads them.
void CheckMainDictionaries(const std::string& registryPath,
                           const TDictionaryResolver& resolve = ResolveInAppDir);

// Whether a complete run of CheckMainDictionaries passed; tests clear it.
extern bool MainDictionariesChecked;

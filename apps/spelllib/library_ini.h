#pragma once

#include <string>

class TDataSpell;

// The ini path of the library: the "inifile" of the last option string applied (empty when it
// named none), kept for the calls that read no option string. An empty path means Lexivet.ini
// beside the host program.
void SetLibraryIniOption(const std::string& iniOption);

// Reads the ini file of the library's ini path and applies it to the data module's spelling
// component.
void LoadIniOptions(TDataSpell& data);

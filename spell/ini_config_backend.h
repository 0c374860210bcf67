#pragma once

#include <string>

#include "base/ini_file.h"
#include "spell/verba_config_backend.h"

// The spelling configuration as one section of an ini file. The file is read once when the storage
// is opened and written once, whole and safely, when a save commits.
class TIniConfigBackend : public TVerbaConfigBackend {
 public:
  TIniConfigBackend(std::string FileName, std::string Section);

  void ReadValue(const std::string& Key, std::string& Value) override;
  // A value the ini format would change on reading (blanks or quotes at its ends) is written in
  // quotes, so that it reads back exactly as written. Line breaks cannot be stored: they raise.
  void WriteValue(const std::string& Key, const std::string& Value) override;
  void Commit() override;

 private:
  TMemIniFile Ini_;
  std::string Section_;
  bool Written_ = false;
};

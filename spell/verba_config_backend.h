#pragma once

#include <string>

// Where the spelling configuration is kept during one load or save: an ini file, a registry key,
// the program's callbacks. All values are strings.
class TVerbaConfigBackend {
 public:
  virtual ~TVerbaConfigBackend() = default;

  // Value := the stored value of Key; Value keeps what it holds (the default) when there is none.
  virtual void ReadValue(const std::string& Key, std::string& Value) = 0;
  virtual void WriteValue(const std::string& Key, const std::string& Value) = 0;
  // Makes the written values permanent; raises when that fails, so a save is never reported as
  // done when it was not.
  virtual void Commit() {}
};

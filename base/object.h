#pragma once

#include <string>

// The root of the class hierarchy. Objects of registered classes answer their registered name;
// others answer the name of the nearest class the registry knows, or "TObject".
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = default;
  TObject& operator=(const TObject&) = default;
  virtual ~TObject() = default;

  std::string ClassName() const;
};

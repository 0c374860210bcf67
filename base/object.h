#pragma once

#include <string>

// The root of the class hierarchy.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = default;
  TObject& operator=(const TObject&) = default;
  virtual ~TObject() = default;

  // The name under which the object's class is registered (see TClassRegistry), or "TObject" for a
  // class that is not registered.
  std::string ClassName() const;
};

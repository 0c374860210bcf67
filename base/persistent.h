#pragma once

#include "base/object.h"

// An object whose state can be copied from another object with Assign. A class that knows how to
// copy from a source overrides Assign; a class that knows how to copy itself into a destination
// overrides AssignTo. Pairs that neither knows raise EConvertError.
class TPersistent : public TObject {
 public:
  virtual void Assign(const TPersistent& source);

 protected:
  virtual void AssignTo(TPersistent& dest) const;
};

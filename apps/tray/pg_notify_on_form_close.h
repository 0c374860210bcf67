#pragma once

#include "base/component.h"
#include "win/control.h"

class TCustomForm;

// Tells its owner when a form closes: it puts itself in front of the form's OnClose, calls
// OnFormClose and then the handler the form had before. A form has at most one.
class TPGNotifyOnFormClose : public TComponent {
 public:
  // The form's watcher, made on first request.
  static TPGNotifyOnFormClose& For(TCustomForm& form);

  TNotifyEvent OnFormClose;

 private:
  explicit TPGNotifyOnFormClose(TCustomForm& form);
};

#include "apps/tray/pg_notify_on_form_close.h"

#include "win/form.h"

TPGNotifyOnFormClose& TPGNotifyOnFormClose::For(TCustomForm& form) {
  for (int i = 0; i < form.ComponentCount(); ++i) {
    if (auto* watcher = dynamic_cast<TPGNotifyOnFormClose*>(form.Components(i))) return *watcher;
  }
  return *new TPGNotifyOnFormClose(form);
}

TPGNotifyOnFormClose::TPGNotifyOnFormClose(TCustomForm& form) : TComponent(&form) {
  auto previous = std::move(form.OnClose);
  form.OnClose = [this, previous = std::move(previous)](TObject* sender, TCloseAction& action) {
    if (OnFormClose) OnFormClose(sender);
    if (previous) previous(sender, action);
  };
}

#include "apps/tray/pg_notify_on_form_close.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win/form.h"

namespace {

TEST(PGNotifyOnFormClose, NotifiesBeforeTheFormsOwnHandlerAndOncePerForm) {
  TForm form(nullptr);
  std::vector<std::string> calls;
  form.OnClose = [&](TObject*, TCloseAction&) { calls.push_back("form"); };
  TPGNotifyOnFormClose::For(form).OnFormClose = [&](TObject*) { calls.push_back("first"); };
  TPGNotifyOnFormClose::For(form).OnFormClose = [&](TObject*) { calls.push_back("watcher"); };
  form.Show();
  form.Close();
  EXPECT_EQ(calls, (std::vector<std::string>{"watcher", "form"}));
}

}  // namespace

#include "win/form.h"

#include <gtest/gtest.h>

#include "base/class_registry.h"
#include "base/scoped_value.h"

#include "tests/support/win/win_test_support.h"
#include "win/button.h"
#include "win/edit.h"
#include "win/label.h"

namespace {

using wintest::PressKey;

// A small dialog: a labelled edit field, OK (default) and Cancel buttons.
class TTestDialog : public TForm {
 public:
  explicit TTestDialog(TComponent* owner) : TForm(owner) {
    SetBorderStyle(bsDialog);
    SetCaption("Test dialog");
    SetClientSize(300, 120);
    Label = new TLabel(this);
    Label->SetParent(this);
    Label->SetBounds(8, 12, 60, 13);
    Label->SetCaption("&Name:");
    Edit = new TEdit(this);
    Edit->SetParent(this);
    Edit->SetBounds(80, 8, 200, 21);
    Label->SetFocusControl(Edit);
    Other = new TEdit(this);
    Other->SetParent(this);
    Other->SetBounds(80, 36, 200, 21);
    Ok = new TButton(this);
    Ok->SetParent(this);
    Ok->SetBounds(130, 80, 75, 25);
    Ok->SetCaption("OK");
    Ok->SetDefault(true);
    Ok->ModalResult = mrOk;
    Cancel = new TButton(this);
    Cancel->SetParent(this);
    Cancel->SetBounds(210, 80, 75, 25);
    Cancel->SetCaption("Cancel");
    Cancel->Cancel = true;
    Cancel->ModalResult = mrCancel;
  }

  TLabel* Label;
  TEdit* Edit;
  TEdit* Other;
  TButton* Ok;
  TButton* Cancel;
};

class FormTest : public ::testing::Test {
 protected:
  wintest::TWatchdog Watchdog;
  void TearDown() override {
    Application.OnIdle = nullptr;
    Application.ResetTerminated();
  }
};

TEST_F(FormTest, WindowClassIsTheFormsClassName) {
  TTestDialog dialog(nullptr);
  char name[64] = {};
  GetClassNameA(dialog.Handle(), name, sizeof(name));
  EXPECT_STREQ(name, "TForm");
  TClassRegistry::Global().RegisterOnce<TTestDialog>("TfrmTestDialog");
  TTestDialog registered(nullptr);
  GetClassNameA(registered.Handle(), name, sizeof(name));
  EXPECT_STREQ(name, "TfrmTestDialog");
  EXPECT_EQ(FindWindowA("TfrmTestDialog", nullptr), registered.Handle());
}

TEST_F(FormTest, EnterClicksTheDefaultButtonAndEscapeTheCancelButton) {
  struct Case {
    WORD key;
    TModalResult expected;
  };
  for (const Case& c : {Case{VK_RETURN, mrOk}, Case{VK_ESCAPE, mrCancel}}) {
    TTestDialog dialog(nullptr);
    int clicks = 0;
    dialog.Ok->OnClick = [&](TObject*) { ++clicks; };
    wintest::WhenIdle([&] {
      wintest::TypeText("abc");
      PressKey({c.key});
    });
    EXPECT_EQ(dialog.ShowModal(), c.expected);
    EXPECT_EQ(dialog.Edit->Text(), "abc") << "the first control has the focus";
    EXPECT_EQ(clicks, c.expected == mrOk ? 1 : 0);
    EXPECT_FALSE(dialog.Visible());
  }
}

TEST_F(FormTest, TabMovesTheFocusInTabOrderAndEnterOnAFocusedButtonClicksIt) {
  TTestDialog dialog(nullptr);
  std::string trail;
  dialog.Cancel->OnClick = [&](TObject*) { trail += "cancel;"; };
  wintest::WhenIdle([&] {
    PressKey({VK_TAB});
    trail += dialog.Other->Focused() ? "other;" : "?;";
    PressKey({VK_TAB});
    PressKey({VK_TAB});
    trail += dialog.Cancel->Focused() ? "cancel-focused;" : "?;";
    PressKey({VK_TAB, true});
    trail += dialog.Ok->Focused() ? "ok-focused;" : "?;";
    PressKey({VK_TAB});
    PressKey({VK_RETURN});
  });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_EQ(trail, "other;cancel-focused;ok-focused;cancel;");
}

TEST_F(FormTest, AcceleratorOfALabelFocusesItsControl) {
  TTestDialog dialog(nullptr);
  bool focused = false;
  wintest::WhenIdle([&] {
    dialog.Other->SetFocus();
    PressKey({'N', false, true});
    focused = dialog.Edit->Focused();
    dialog.SetModalResult(mrOk);
  });
  dialog.ShowModal();
  EXPECT_TRUE(focused);
}

TEST_F(FormTest, CloseQueryCanKeepAModalFormOpen) {
  TTestDialog dialog(nullptr);
  int asked = 0;
  dialog.OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++asked > 1; };
  wintest::WhenIdle([&] {
    PressKey({VK_ESCAPE});
    wintest::WhenIdle([&] { PressKey({VK_ESCAPE}); });
  });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_EQ(asked, 2);
}

TEST_F(FormTest, QuitInsideNestedModalLoopsEndsEveryLoop) {
  TTestDialog outer(nullptr);
  TTestDialog inner(nullptr);
  TModalResult innerResult = mrNone;
  wintest::WhenIdle([&] {
    wintest::WhenIdle([] { Application.Terminate(); });
    innerResult = inner.ShowModal();
  });
  EXPECT_EQ(outer.ShowModal(), mrCancel);
  EXPECT_EQ(innerResult, mrCancel);
  // The ending belonged to the loops that ended: the quit is the caller's now, and the next loop runs.
  EXPECT_FALSE(Application.Terminated());
  MSG msg;
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) << "the quit message is passed on";
}

TEST_F(FormTest, ReleaseFreesTheFormAfterQueuedMessages) {
  auto* form = new TTestDialog(&Application);
  bool destroyed = false;
  form->OnDestroy = [&](TObject*) { destroyed = true; };
  form->Show();
  form->Release();
  EXPECT_FALSE(destroyed);
  wintest::Pump();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(Application.ComponentCount(), 0);
}

TEST_F(FormTest, ExceptionInAHandlerReachesTheApplicationHook) {
  TTestDialog dialog(nullptr);
  std::string caught;
  TScopedValue<std::function<void(TObject*, const std::exception&)>> hook(
      Application.OnException, [&](TObject*, const std::exception& e) { caught = e.what(); });
  dialog.Ok->OnClick = [](TObject*) { throw Exception("handler failed"); };
  wintest::WhenIdle([&] {
    PressKey({VK_RETURN});
    dialog.SetModalResult(mrCancel);
  });
  dialog.ShowModal();
  EXPECT_EQ(caught, "handler failed");
}

}  // namespace

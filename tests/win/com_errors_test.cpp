#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>

#include "win/com/ole_error.h"
#include "win/os_error.h"
#include "win/win_control.h"

namespace {

TEST(ComErrorsTest, AnExceptionInsideAnInterfaceMethodBecomesItsResultAndErrorInformation) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    HRESULT expected;
    const char* description;
  };
  const Case cases[] = {
      {"returns", [] {}, S_OK, ""},
      {"system error", [] { throw EOSError("denied", ERROR_ACCESS_DENIED); },
       HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED), "denied"},
      // A system failure without a code must not turn into success.
      {"system error without code", [] { throw EOSError("odd", ERROR_SUCCESS); }, E_FAIL, "odd"},
      {"COM error", [] { throw EOleSysError("no pointer", E_POINTER); }, E_POINTER, "no pointer"},
      {"COM error with a success code", [] { throw EOleSysError("odd", S_FALSE); }, E_FAIL, "odd"},
      {"our exception", [] { throw Exception("broken"); }, E_UNEXPECTED, "broken"},
      {"out of memory", [] { throw std::bad_alloc(); }, E_OUTOFMEMORY, ""},
      {"anything else", [] { throw 7; }, E_UNEXPECTED, ""},
  };
  for (const Case& c : cases) {
    SetErrorInfo(0, nullptr);
    EXPECT_EQ(SafeCall(IID_IUnknown, c.raise), c.expected) << c.name;
    EXPECT_EQ(TakeErrorDescription(), c.description) << c.name;
  }
}

TEST(ComErrorsTest, OleCheckCarriesTheResultAndTheCalleesMessage) {
  EXPECT_EQ(OleCheck(S_FALSE), S_FALSE);
  SafeCall(IID_IUnknown, [] { throw Exception("the callee's words"); });
  try {
    OleCheck(E_UNEXPECTED);
    FAIL() << "a failure passed";
  } catch (const EOleSysError& error) {
    EXPECT_EQ(error.ErrorCode, E_UNEXPECTED);
    EXPECT_EQ(error.Message, "the callee's words");
  }
  // Without a message from the callee the system's text for the result is used.
  try {
    OleCheck(REGDB_E_CLASSNOTREG);
    FAIL() << "a failure passed";
  } catch (const EOleSysError& error) {
    EXPECT_EQ(error.ErrorCode, REGDB_E_CLASSNOTREG);
    EXPECT_FALSE(error.Message.empty());
  }
}

// A control of a window class that nobody registered.
class TUnknownClassControl : public TWinControl {
 public:
  using TWinControl::TWinControl;

 protected:
  void CreateParams(TCreateParams& params) override {
    TWinControl::CreateParams(params);
    params.WinClassName = "KestoNoSuchWindowClass";
    params.SystemClass = true;
  }
};

TEST(OSErrorTest, AFailedSystemCallRaisesTheSystemsErrorCode) {
  TUnknownClassControl control(nullptr);
  try {
    control.HandleNeeded();
    FAIL() << "a window of an unknown class was made";
  } catch (const EOSError& error) {
    // Windows answers the first code, Wine the second; both say the class is unknown.
    EXPECT_TRUE(error.ErrorCode == ERROR_CANNOT_FIND_WND_CLASS ||
                error.ErrorCode == ERROR_CLASS_DOES_NOT_EXIST)
        << error.ErrorCode;
    EXPECT_NE(error.Message.find("KestoNoSuchWindowClass"), std::string::npos);
  }
}

}  // namespace

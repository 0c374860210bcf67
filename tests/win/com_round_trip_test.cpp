#include <gtest/gtest.h>

#include <string>
#include <vector>

// Made by the build from test_calc.idl.
#include <test_calc.h>
#include "base/win/windows_api.h"
#include "tests/support/win/run_program.h"
#include "win/com/ole_error.h"
#include "win/com/ole_server.h"
#include "win/com/ole_string.h"

namespace {

constexpr char ServerFile[] = "test_calc_server.dll";

DWORD RunRegsvr32(const std::string& options) {
  return wintest::RunRegsvr32(options, ServerFile);
}

// The client the way a program writes one: it keeps the texts of the events it knows.
class TCalcClient : public TOleServer {
 public:
  TCalcClient() : TOleServer(CLSID_TestCalc, IID_ICalc, DIID_ICalcEvents) {}

  ICalc* Calc() { return static_cast<ICalc*>(DefaultInterface()); }

  std::vector<std::string> Announced;
  int UnknownEvents = 0;

 protected:
  void InvokeEvent(DISPID dispid, DISPPARAMS& params) override {
    if (dispid == 1 && params.cArgs == 1 && params.rgvarg[0].vt == VT_BSTR)
      Announced.push_back(BstrToAnsi(params.rgvarg[0].bstrVal));
    else
      ++UnknownEvents;
  }
};

// Calls a method by name through IDispatch, as a script would.
HRESULT InvokeByName(IDispatch* object, const wchar_t* name, std::vector<VARIANT> arguments, VARIANT& result,
                     EXCEPINFO& exception) {
  DISPID dispid = 0;
  auto* nameText = const_cast<LPOLESTR>(name);
  if (HRESULT found = object->GetIDsOfNames(IID_NULL, &nameText, 1, LOCALE_USER_DEFAULT, &dispid);
      FAILED(found))
    return found;
  std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
  DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  VariantInit(&result);
  return object->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result, &exception,
                        nullptr);
}

VARIANT LongArgument(LONG value) {
  VARIANT argument;
  VariantInit(&argument);
  argument.vt = VT_I4;
  argument.lVal = value;
  return argument;
}

class ComRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
  void TearDown() override { CoUninitialize(); }
};

TEST_F(ComRoundTripTest, RegisteredServerIsCreatedCalledAndHeardThenGoneAfterUnregistering) {
  ASSERT_EQ(RunRegsvr32(""), 0u);
  {
    TCalcClient client;
    client.Connect();

    // Vtable call, and a property through its put and get.
    LONG sum = 0;
    ASSERT_EQ(client.Calc()->Add(2, 3, &sum), S_OK);
    EXPECT_EQ(sum, 5);
    ASSERT_EQ(client.Calc()->put_Total(41), S_OK);
    LONG total = 0;
    ASSERT_EQ(client.Calc()->get_Total(&total), S_OK);
    EXPECT_EQ(total, 41);

    // Late-bound calls: a member of the default interface and one of the derived interface.
    IDispatch* dispatch = client.Interface<IDispatch>(IID_IDispatch);
    VARIANT result;
    EXCEPINFO exception{};
    ASSERT_EQ(InvokeByName(dispatch, L"Add", {LongArgument(20), LongArgument(22)}, result, exception), S_OK);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 42);
    ASSERT_EQ(InvokeByName(dispatch, L"Twice", {LongArgument(21)}, result, exception), S_OK);
    EXPECT_EQ(result.lVal, 42);
    EXPECT_EQ(InvokeByName(dispatch, L"NoSuchMember", {}, result, exception), DISP_E_UNKNOWNNAME);

    // A failing method's message reaches the client, late-bound and through the vtable.
    EXPECT_EQ(InvokeByName(dispatch, L"Fail", {}, result, exception), DISP_E_EXCEPTION);
    EXPECT_EQ(BstrToAnsi(exception.bstrDescription), "The calculator refuses");
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrHelpFile);
    dispatch->Release();
    try {
      OleCheck(client.Calc()->Fail());
      ADD_FAILURE() << "the failing method succeeded";
    } catch (const EOleSysError& error) {
      EXPECT_TRUE(FAILED(error.ErrorCode));
      EXPECT_EQ(error.Message, "The calculator refuses");
    }

    // The event arrives before the method returns; the point takes no second sink.
    TBStr text("hello");
    ASSERT_EQ(client.Calc()->Announce(text.Get()), S_OK);
    EXPECT_EQ(client.Announced, std::vector<std::string>{"hello"});
    EXPECT_EQ(client.UnknownEvents, 0);
    IConnectionPointContainer* container =
        client.Interface<IConnectionPointContainer>(IID_IConnectionPointContainer);
    IConnectionPoint* point = nullptr;
    ASSERT_EQ(container->FindConnectionPoint(DIID_ICalcEvents, &point), S_OK);
    DWORD cookie = 0;
    EXPECT_EQ(point->Advise(client.Calc(), &cookie), CONNECT_E_ADVISELIMIT);
    point->Release();
    container->Release();
  }
  ASSERT_EQ(RunRegsvr32("/u "), 0u);
  TCalcClient client;
  try {
    client.Connect();
    ADD_FAILURE() << "an unregistered class was created";
  } catch (const EOleSysError& error) {
    EXPECT_EQ(error.ErrorCode, REGDB_E_CLASSNOTREG);
  }
}

TEST_F(ComRoundTripTest, UnloadIsRefusedWhileAnObjectOrLockLives) {
  ASSERT_EQ(RunRegsvr32(""), 0u);
  IClassFactory* factory = nullptr;
  ASSERT_EQ(CoGetClassObject(CLSID_TestCalc, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                             reinterpret_cast<void**>(&factory)),
            S_OK);
  HMODULE server = GetModuleHandleA(ServerFile);
  ASSERT_NE(server, nullptr);
  auto canUnload = reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(
      reinterpret_cast<void (*)()>(GetProcAddress(server, "DllCanUnloadNow")));
  ASSERT_NE(canUnload, nullptr);
  EXPECT_EQ(canUnload(), S_OK);

  ICalc* calc = nullptr;
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_ICalc, reinterpret_cast<void**>(&calc)), S_OK);
  EXPECT_EQ(canUnload(), S_FALSE);
  calc->Release();
  EXPECT_EQ(canUnload(), S_OK);

  factory->LockServer(TRUE);
  EXPECT_EQ(canUnload(), S_FALSE);
  factory->LockServer(FALSE);
  EXPECT_EQ(canUnload(), S_OK);

  IUnknown* outer = factory;
  void* aggregated = nullptr;
  EXPECT_EQ(factory->CreateInstance(outer, IID_IUnknown, &aggregated), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &aggregated), E_NOINTERFACE);
  EXPECT_EQ(canUnload(), S_OK);
  factory->Release();
  EXPECT_EQ(RunRegsvr32("/u "), 0u);
}

}  // namespace

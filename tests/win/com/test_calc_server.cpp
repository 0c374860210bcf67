// The round-trip test's in-process server, built with its type library by the build's server rule.
// Made by the build from test_calc.idl.
#include <test_calc.h>
#include "win/com/auto_object.h"
#include "win/com/class_factory.h"
#include "win/com/ole_string.h"

namespace {

constexpr char FailureMessage[] = "The calculator refuses";

class TTestCalc : public TAutoObject, public ICalcExtra {
 public:
  TTestCalc() : TAutoObject({IID_ICalc, IID_ICalcExtra}, &DIID_ICalcEvents) {}

  STDMETHODIMP Add(LONG a, LONG b, LONG* sum) override {
    return SafeCall(IID_ICalc, [&] {
      if (sum == nullptr) OleCheck(E_POINTER);
      *sum = a + b;
    });
  }
  STDMETHODIMP Fail() override {
    return SafeCall(IID_ICalc, [] { throw Exception(FailureMessage); });
  }
  STDMETHODIMP Announce(BSTR text) override {
    return SafeCall(IID_ICalc, [&] {
      VARIANT argument;
      VariantInit(&argument);
      argument.vt = VT_BSTR;
      argument.bstrVal = text;
      FireEvent(1, {argument});
    });
  }
  STDMETHODIMP get_Total(LONG* value) override {
    return SafeCall(IID_ICalc, [&] {
      if (value == nullptr) OleCheck(E_POINTER);
      *value = Total_;
    });
  }
  STDMETHODIMP put_Total(LONG value) override {
    return SafeCall(IID_ICalc, [&] { Total_ = value; });
  }
  STDMETHODIMP Twice(LONG a, LONG* result) override {
    return SafeCall(IID_ICalcExtra, [&] {
      if (result == nullptr) OleCheck(E_POINTER);
      *result = 2 * a;
    });
  }

 protected:
  void* FindInterface(REFIID interfaceId) override {
    if (IsEqualIID(interfaceId, IID_ICalc)) return static_cast<ICalc*>(this);
    if (IsEqualIID(interfaceId, IID_ICalcExtra)) return static_cast<ICalcExtra*>(this);
    return nullptr;
  }

 private:
  LONG Total_ = 0;
};

[[maybe_unused]] const bool Registered =
    RegisterComClass(CLSID_TestCalc, [] { return CreateComObject<TTestCalc>(); });

}  // namespace

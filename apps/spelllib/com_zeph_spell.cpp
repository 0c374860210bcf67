#include "apps/spelllib/com_zeph_spell.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "apps/spelllib/check_edit_handle.h"
#include "apps/spelllib/check_text.h"
#include "apps/spelllib/com_resident_reference.h"
#include "apps/spelllib/data_spell.h"
#include "apps/spelllib/export_guard.h"
#include "apps/spelllib/lexivet.h"
#include "win/com/class_factory.h"
#include "win/com/ole_string.h"

namespace {

constexpr DISPID OnActionCompletedDispid = 1;

VARIANT_BOOL AutomationBool(bool value) {
  return value ? VARIANT_TRUE : VARIANT_FALSE;
}

// Window handles are 32 bits wide across processes, so the client's int is the handle sign-extended.
HWND HandleOf(int wHandle) {
  return reinterpret_cast<HWND>(static_cast<std::intptr_t>(wHandle));
}

constexpr DISPID LexivetFileDispid = 0x15;

// A variant passed by reference through IDispatch arrives as a reference to the client's variant.
VARIANT& Referenced(VARIANT& variant) {
  return variant.vt == (VT_BYREF | VT_VARIANT) && variant.pvarVal != nullptr ? *variant.pvarVal : variant;
}

// A late-bound client's string variable passed by reference (a VBA String): the text goes back into
// that variable.
bool IsStringReference(const VARIANT& variant) {
  return variant.vt == (VT_BYREF | VT_BSTR) && variant.pbstrVal != nullptr;
}

// The text a client passed in a variant of any type that converts to a string.
std::wstring VariantText(VARIANT& variant) {
  VARIANT text;
  VariantInit(&text);
  OleCheck(VariantChangeType(&text, &Referenced(variant), 0, VT_BSTR));
  const UINT length = SysStringLen(text.bstrVal);
  std::wstring result;
  if (length <= TZephSpell::MaxTextLength) result.assign(text.bstrVal, length);
  VariantClear(&text);
  if (length > TZephSpell::MaxTextLength)
    throw EOleSysError("The text is longer than the 1,024 characters the spell library checks at once",
                       E_INVALIDARG);
  return result;
}

void SetVariantText(VARIANT& variant, const std::wstring& text) {
  VARIANT& target = Referenced(variant);
  const BSTR checked = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  if (IsStringReference(target)) {
    SysFreeString(*target.pbstrVal);
    *target.pbstrVal = checked;
    return;
  }
  VariantClear(&target);
  target.vt = VT_BSTR;
  target.bstrVal = checked;
}

// Holds a reference on the object while one of its calls runs: a client may let go of it from its
// event handler, and even unload the library then, which must wait until the call has returned.
class TCallReference {
 public:
  explicit TCallReference(IUnknown* object) : Object_(object) { Object_->AddRef(); }
  ~TCallReference() { Object_->Release(); }
  TCallReference(const TCallReference&) = delete;
  TCallReference& operator=(const TCallReference&) = delete;

 private:
  IUnknown* Object_;
};

std::string StatusText() {
  return DataSpellExists() ? DataSpell().StatusText : std::string();
}

[[maybe_unused]] const bool Registered =
    RegisterComClass(CLSID_ZephSpell, [] { return CreateComObject<TZephSpell>(); });

}  // namespace

TZephSpell::TZephSpell()
    : TAutoObject({IID_IZephSpell, IID_IInstantSpell, IID_IVantry}, &DIID_IZephSpellEvents,
                  &CLSID_ZephSpell) {}

void* TZephSpell::FindInterface(REFIID interfaceId) {
  if (IsEqualIID(interfaceId, IID_IZephSpell))
    return static_cast<IZephSpell*>(static_cast<IInstantSpell*>(this));
  if (IsEqualIID(interfaceId, IID_IInstantSpell)) return static_cast<IInstantSpell*>(this);
  if (IsEqualIID(interfaceId, IID_IVantry)) return static_cast<IVantry*>(this);
  return nullptr;
}

template <class TValue, class TOut>
HRESULT TZephSpell::Get(TOut* Value, TValue value) {
  if (Value == nullptr) return E_POINTER;
  if constexpr (std::is_same_v<TValue, bool>) {
    *Value = AutomationBool(value);
  } else {
    *Value = value;
  }
  return S_OK;
}

template <class TValue, class TIn>
HRESULT TZephSpell::Put(TValue& field, TIn Value) {
  if constexpr (std::is_same_v<TValue, bool>) {
    field = Value != 0;
  } else {
    field = Value;
  }
  return S_OK;
}

// clang-format off
STDMETHODIMP TZephSpell::get_ActiveSpell(VARIANT_BOOL* Value) { return Get(Value, Properties_.ActiveSpell); }
STDMETHODIMP TZephSpell::put_ActiveSpell(VARIANT_BOOL Value) { return Put(Properties_.ActiveSpell, Value); }
STDMETHODIMP TZephSpell::get_XPOS(int* Value) { return Get(Value, Properties_.Placement.Left); }
STDMETHODIMP TZephSpell::put_XPOS(int Value) { return Put(Properties_.Placement.Left, Value); }
STDMETHODIMP TZephSpell::get_YPOS(int* Value) { return Get(Value, Properties_.Placement.Top); }
STDMETHODIMP TZephSpell::put_YPOS(int Value) { return Put(Properties_.Placement.Top, Value); }
STDMETHODIMP TZephSpell::get_Width(int* Value) { return Get(Value, Properties_.Placement.Width); }
STDMETHODIMP TZephSpell::put_Width(int Value) { return Put(Properties_.Placement.Width, Value); }
STDMETHODIMP TZephSpell::get_Height(int* Value) { return Get(Value, Properties_.Placement.Height); }
STDMETHODIMP TZephSpell::put_Height(int Value) { return Put(Properties_.Placement.Height, Value); }
STDMETHODIMP TZephSpell::get_MAXWidth(int* Value) { return Get(Value, Properties_.Placement.MaxWidth); }
STDMETHODIMP TZephSpell::put_MAXWidth(int Value) { return Put(Properties_.Placement.MaxWidth, Value); }
STDMETHODIMP TZephSpell::get_MAXHeight(int* Value) { return Get(Value, Properties_.Placement.MaxHeight); }
STDMETHODIMP TZephSpell::put_MAXHeight(int Value) { return Put(Properties_.Placement.MaxHeight, Value); }
STDMETHODIMP TZephSpell::get_MINWidth(int* Value) { return Get(Value, Properties_.Placement.MinWidth); }
STDMETHODIMP TZephSpell::put_MINWidth(int Value) { return Put(Properties_.Placement.MinWidth, Value); }
STDMETHODIMP TZephSpell::get_MINHeight(int* Value) { return Get(Value, Properties_.Placement.MinHeight); }
STDMETHODIMP TZephSpell::put_MINHeight(int Value) { return Put(Properties_.Placement.MinHeight, Value); }
STDMETHODIMP TZephSpell::get_MAXLength(int* Value) { return Get(Value, Properties_.MAXLength); }
STDMETHODIMP TZephSpell::put_MAXLength(int Value) { return Put(Properties_.MAXLength, Value); }
STDMETHODIMP TZephSpell::get_AutoSave(VARIANT_BOOL* Value) { return Get(Value, Properties_.AutoSave); }
STDMETHODIMP TZephSpell::put_AutoSave(VARIANT_BOOL Value) { return Put(Properties_.AutoSave, Value); }
STDMETHODIMP TZephSpell::get_MaximizeWindow(VARIANT_BOOL* Value) { return Get(Value, Properties_.MaximizeWindow); }
STDMETHODIMP TZephSpell::put_MaximizeWindow(VARIANT_BOOL Value) { return Put(Properties_.MaximizeWindow, Value); }
STDMETHODIMP TZephSpell::get_SilentMode(int* Value) { return Get(Value, Properties_.SilentMode); }
STDMETHODIMP TZephSpell::put_SilentMode(int Value) { return Put(Properties_.SilentMode, Value); }
// clang-format on

// Runs one action of the library and reports the status text it leaves. A check that ran set it; one
// that found nothing to check leaves the process's previous status (empty when there was none), as
// every kind of action that checks nothing does. The event comes after the library call has ended, so
// a client may call again from its handler.
template <class TAction>
HRESULT TZephSpell::RunAction(REFIID source, TAction&& action) {
  return SafeCall(source, [&] {
    const TActionOutcome outcome = action();
    RaiseActionCompleted(ActionCompletedMessage(outcome, StatusText()));
  });
}

void TZephSpell::RaiseActionCompleted(const std::string& message) {
  const TBStr text(message);
  OleCheck(ActionCompleted(text.Get()));
}

STDMETHODIMP TZephSpell::ActionCompleted(BSTR sMessage) {
  const TCallReference call(static_cast<IUnknown*>(FindInterface(IID_IZephSpell)));
  return SafeCall(IID_IZephSpell, [&] {
    VARIANT argument;
    VariantInit(&argument);
    argument.vt = VT_BSTR;
    argument.bstrVal = sMessage;
    FireEvent(OnActionCompletedDispid, {argument});
  });
}

STDMETHODIMP TZephSpell::StayResident(int Minutes) {
  return SafeCall(IID_IZephSpell, [&] {
    const std::optional<std::uint32_t> interval = ResidentIntervalMs(Minutes);
    if (!interval) throw EOleSysError("The minutes to stay resident are 0 to a day's", E_INVALIDARG);
    TTimer& timer = *DataSpell().StayResidentTimer;
    timer.SetEnabled(false);
    // One reference however often the client asks; a new count of minutes starts with each call.
    ResidentReference().Hold(static_cast<IUnknown*>(FindInterface(IID_IZephSpell)));
    timer.SetInterval(*interval);
    timer.SetEnabled(true);
  });
}

STDMETHODIMP TZephSpell::LexivetSetup() {
  return RunAction(IID_IZephSpell, [] { return SetupOutcome(::LexivetSetup()); });
}

STDMETHODIMP TZephSpell::LexivetSetupCustomDictionaries() {
  return RunAction(IID_IZephSpell, [] { return SetupOutcome(::LexivetSetupCustomDictionaries()); });
}

// The clipboard's own text is what it gets back when the check is cancelled.
STDMETHODIMP TZephSpell::LexivetClipboard() {
  return RunAction(IID_IZephSpell,
                   [&] { return CheckOutcome(::SpellClipboard(Properties_.BuildOptionString().c_str())); });
}

STDMETHODIMP TZephSpell::LexivetHandle(int wHandle, int CheckSelectedOnly) {
  return RunAction(IID_IZephSpell, [&] {
    return CheckOutcome(
        ::LexivetHandle(Properties_.BuildOptionString().c_str(), HandleOf(wHandle), CheckSelectedOnly));
  });
}

// In place, without the "Spelling" window; the check reads no option string, but the silent mode
// holds back its end message as it does every other check's.
STDMETHODIMP TZephSpell::LexivetHandleDirect(int wHandle, int CheckSelectedOnly) {
  return RunAction(IID_IZephSpell, [&] {
    return CheckOutcome(GuardedExport(CheckFailed, [&] {
      return CheckEditHandleDirect(HandleOf(wHandle), CheckSelectedOnly != 0, Properties_.SilentMode != 0);
    }));
  });
}

STDMETHODIMP TZephSpell::LexivetString(VARIANT* sText) {
  if (sText == nullptr) return E_POINTER;
  return RunAction(IID_IZephSpell, [&] {
    const std::wstring text = VariantText(*sText);
    std::wstring checked;
    const std::int32_t result =
        GuardedExport(CheckFailed, [&] { return CheckText(Properties_.BuildOptionString(), text, checked); });
    if (result == CheckTextNotHeld)
      throw EOleSysError("The text holds letters the dictionary's code page lacks", E_INVALIDARG);
    if (result != CheckFailed) SetVariantText(*sText, checked);
    return CheckOutcome(result);
  });
}

STDMETHODIMP TZephSpell::LexivetFile(LPSTR sFilename) {
  return RunAction(IID_IZephSpell, [&] {
    return CheckOutcome(::LexivetFile(Properties_.BuildOptionString().c_str(), sFilename));
  });
}

// Script hosts pass LexivetFile's name as a string, which the type information cannot make the
// ANSI pointer the method takes.
HRESULT TZephSpell::InvokeOwn(DISPID dispid, WORD flags, DISPPARAMS& params) {
  if (dispid != LexivetFileDispid || (flags & DISPATCH_METHOD) == 0) return DISP_E_MEMBERNOTFOUND;
  if (params.cNamedArgs != 0) return DISP_E_NONAMEDARGS;
  if (params.cArgs != 1 || params.rgvarg == nullptr) return DISP_E_BADPARAMCOUNT;
  VARIANT name;
  VariantInit(&name);
  if (FAILED(VariantChangeType(&name, &Referenced(params.rgvarg[0]), 0, VT_BSTR))) return DISP_E_TYPEMISMATCH;
  std::string fileName = BstrToAnsi(name.bstrVal);
  VariantClear(&name);
  return LexivetFile(fileName.data());
}

STDMETHODIMP TZephSpell::get_LiveSpelling(VARIANT_BOOL* Value) {
  if (Value == nullptr) return E_POINTER;
  return SafeCall(IID_IZephSpell, [&] { *Value = AutomationBool(DataSpell().WPVerbaSpell->LiveSpelling()); });
}

STDMETHODIMP TZephSpell::put_LiveSpelling(VARIANT_BOOL Value) {
  return SafeCall(IID_IZephSpell, [&] { DataSpell().WPVerbaSpell->SetLiveSpelling(Value != 0); });
}

// A client's integer is never taken for an address: no client can hand over an editor of the
// library, so the property reads 0 and takes only 0, which detaches the editor live spelling runs on.
STDMETHODIMP TZephSpell::get_LiveControl(LONG* Value) {
  return Get(Value, LONG{0});
}

STDMETHODIMP TZephSpell::put_LiveControl(LONG Value) {
  if (Value != 0) return E_INVALIDARG;
  return SafeCall(IID_IZephSpell, [&] { DataSpell().WPVerbaSpell->SetLiveControl(nullptr); });
}

// Returns when the user has closed the window.
STDMETHODIMP TZephSpell::InstantSpellExecute() {
  return RunAction(IID_IInstantSpell, [] { return EditorWindowOutcome(::InstantSpellExecute()); });
}

STDMETHODIMP TZephSpell::SpellApp() {
  return RunAction(IID_IVantry,
                   [&] { return ApplicationOutcome(::SpellApp(Properties_.BuildOptionString().c_str())); });
}

STDMETHODIMP TZephSpell::SpellAppAll() {
  return RunAction(IID_IVantry, [&] {
    return ApplicationOutcome(::SpellAppAll(Properties_.BuildOptionString().c_str()));
  });
}

STDMETHODIMP TZephSpell::SpellClipboard() {
  return RunAction(IID_IVantry,
                   [&] { return CheckOutcome(::SpellClipboard(Properties_.BuildOptionString().c_str())); });
}

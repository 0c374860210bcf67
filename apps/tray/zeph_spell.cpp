#include "apps/tray/zeph_spell.h"

#include "win/com/ole_error.h"
#include "win/com/ole_string.h"

namespace {

constexpr DISPID ActionCompletedId = 1;

// Holds a reference the caller was given until the scope ends.
template <class TInterface>
class TReleaseOnExit {
 public:
  explicit TReleaseOnExit(TInterface* object) : Object_(object) {}
  ~TReleaseOnExit() {
    if (Object_ != nullptr) Object_->Release();
  }
  TReleaseOnExit(const TReleaseOnExit&) = delete;
  TReleaseOnExit& operator=(const TReleaseOnExit&) = delete;

 private:
  TInterface* Object_;
};

}  // namespace

TZephSpell::TZephSpell() : TOleServer(CLSID_ZephSpell, IID_IZephSpell, DIID_IZephSpellEvents) {}

bool TZephSpell::LibraryMissing(HRESULT result) {
  return result == REGDB_E_CLASSNOTREG || result == CO_E_DLLNOTFOUND ||
         result == HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND) ||
         result == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
}

IZephSpell& TZephSpell::Spell() {
  return *static_cast<IZephSpell*>(DefaultInterface());
}

template <class TInterface, class TCall>
void TZephSpell::CallOn(REFIID interfaceId, TCall call) {
  TInterface* other = Interface<TInterface>(interfaceId);
  const TReleaseOnExit<TInterface> release(other);
  OleCheck(call(*other));
}

void TZephSpell::SetActiveSpell(bool value) {
  OleCheck(Spell().put_ActiveSpell(value ? VARIANT_TRUE : VARIANT_FALSE));
}

void TZephSpell::SetSilentMode(int value) {
  OleCheck(Spell().put_SilentMode(value));
}

void TZephSpell::StayResident(int minutes) {
  OleCheck(Spell().StayResident(minutes));
}

void TZephSpell::LexivetSetup() {
  OleCheck(Spell().LexivetSetup());
}

void TZephSpell::LexivetSetupCustomDictionaries() {
  OleCheck(Spell().LexivetSetupCustomDictionaries());
}

void TZephSpell::SpellApp() {
  CallOn<IVantry>(IID_IVantry, [](IVantry& vantry) { return vantry.SpellApp(); });
}

void TZephSpell::SpellAppAll() {
  CallOn<IVantry>(IID_IVantry, [](IVantry& vantry) { return vantry.SpellAppAll(); });
}

void TZephSpell::SpellClipboard() {
  CallOn<IVantry>(IID_IVantry, [](IVantry& vantry) { return vantry.SpellClipboard(); });
}

void TZephSpell::InstantSpellExecute() {
  CallOn<IInstantSpell>(IID_IInstantSpell,
                        [](IInstantSpell& instant) { return instant.InstantSpellExecute(); });
}

void TZephSpell::InvokeEvent(DISPID dispid, DISPPARAMS& params) {
  if (dispid != ActionCompletedId || !OnActionCompleted) return;
  const bool text = params.cArgs >= 1 && params.rgvarg[params.cArgs - 1].vt == VT_BSTR;
  OnActionCompleted(text ? BstrToAnsi(params.rgvarg[params.cArgs - 1].bstrVal) : std::string());
}

#pragma once

#include <functional>
#include <string>

// Made by the build from the spell library's IDL.
#include <com_zeph_spell_library.h>

#include "win/com/ole_server.h"

// The tray program's client of the spell library: one connection to one library object, its completion
// event and the calls the program makes. A call the library fails raises EOleSysError with the library's
// message; a library that is not registered or cannot be loaded raises it from Connect.
class TZephSpell : public TOleServer {
 public:
  TZephSpell();

  // The library tells that an action has ended, with its outcome, while the call still runs.
  std::function<void(const std::string& message)> OnActionCompleted;

  void SetActiveSpell(bool value);
  void SetSilentMode(int value);
  void StayResident(int minutes);
  void LexivetSetup();
  void LexivetSetupCustomDictionaries();
  void SpellApp();
  void SpellAppAll();
  void SpellClipboard();
  // Returns when the library's editor window has closed.
  void InstantSpellExecute();

  // Whether a failure of Connect means the library is missing (not registered, or its file cannot be
  // loaded) rather than failing.
  static bool LibraryMissing(HRESULT result);

 protected:
  void InvokeEvent(DISPID dispid, DISPPARAMS& params) override;

 private:
  IZephSpell& Spell();
  // Calls a method of one of the object's other interfaces.
  template <class TInterface, class TCall>
  void CallOn(REFIID interfaceId, TCall call);
};

#pragma once

#include <string>
#include <string_view>

#include "apps/spelllib/lexivet_spell_settings.h"
#include "richtext/engine_bridge/win/wp_kit_verba_spell.h"
#include "win/data_module.h"
#include "win/lang/lang_dispatcher.h"
#include "win/timer.h"

// The library's spelling engine, one per process, shared by every call: the spelling component
// with the library's settings, its translation dispatcher and the status text of the last check.
// It is kept between calls only to spare the next one its making: a COM host that unloads unused
// libraries frees it once no object of the library is alive and no call runs. When it goes it
// lets go of the object a COM client left resident.
class TDataSpell : public TDataModule {
 public:
  static constexpr std::string_view StatusComplete = "Spell Check Complete";
  static constexpr std::string_view StatusCancelled = "Spell Check Cancelled";

  explicit TDataSpell(TComponent* owner);
  ~TDataSpell() override;

  TWPKitVerbaSpell* WPVerbaSpell;
  TLangDispatcher* siLangDispatcher1;
  // Armed by a COM object's StayResident; when it fires, the object is let go.
  TTimer* StayResidentTimer;
  // The last check's outcome; empty after it is cleared.
  std::string StatusText;

  // Puts the spelling component's own settings back, so a call starts from them and not from what
  // an earlier call's ini file and option string made of them.
  void RestoreOwnSettings();

 private:
  void SetUpSpelling();
  void StayResidentTimerTimer(TObject* sender);

  TLexivetSpellSettings OwnSettings_;
};

// The process's data module, made (without an owner) on first use.
TDataSpell& DataSpell();
// Whether it exists now.
bool DataSpellExists();
// Frees it; the next use makes a new one.
void FreeDataSpell();
// Lets the dialog of a finished check go: it is freed by a message to itself, and a host that calls
// again without running its message loop in between would otherwise meet the old dialog still
// there.
void LetCheckDialogGo();
// Whether a COM object holds the data module resident: then only the process's end, or the holder
// letting go, frees it; a window that made it leaves it alive when it closes. The holder reports
// taking and releasing its hold here.
bool DataSpellHeldResident();
void SetDataSpellHeldResident(bool held);

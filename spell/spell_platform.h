#pragma once

#include <memory>
#include <string>

#include "base/platform_seam.h"
#include "spell/verba_config_backend.h"

class TStrings;

// What the spelling component needs from the platform beyond files: the application's message
// queue (a synchronous check waits on it), message boxes, the busy cursor, the number format, the
// registry. The Windows build installs its implementation by itself (spell/win/win_spell_platform.h);
// the built-in one has no message queue, no user interface and no registry.
class TSpellPlatform {
 public:
  virtual ~TSpellPlatform() = default;

  // Blocks until the application's queue holds messages, then handles those pending. False, at
  // once, when the application is terminating or has no queue: a wait must then give up.
  virtual bool WaitForMessages() = 0;
  // Asks with Yes and No buttons and the information icon; true for Yes. The texts are in CodePage,
  // that of the component's own language, which need not be the program's.
  virtual bool AskYesNo(const std::string& Text, const std::string& Caption, int CodePage) = 0;
  // Shows a message with an OK button and the information icon; CodePage as for AskYesNo.
  virtual void ShowMessage(const std::string& Text, const std::string& Caption, int CodePage) = 0;
  // Shows the hourglass (true) or puts back the cursor it replaced (false).
  virtual void SetBusyCursor(bool Busy) = 0;
  // The decimal separator of the user's number format (the system locale's, see SystemLocale).
  virtual char DecimalSeparator() = 0;
  // The values named 1, 2, 3, ... of Microsoft Word's custom-dictionary key, up to the first that
  // is missing or empty, as stored (relative or full paths).
  virtual void ReadMSWordCustomDictionaryList(TStrings& List) = 0;
  // The configuration storage under Key (below HKEY_CURRENT_USER), sub-key Section; none where
  // there is no registry.
  virtual std::unique_ptr<TVerbaConfigBackend> OpenRegistryConfig(const std::string& Key,
                                                                  const std::string& Section) = 0;
};

struct TSpellPlatformSeam {
  using TValue = TSpellPlatform*;
  static TValue BuiltIn();
};
using TSpellPlatformOverride = TPlatformSeam<TSpellPlatformSeam>::TOverride;

// The installed platform.
TSpellPlatform& SpellPlatform();

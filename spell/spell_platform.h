#pragma once

#include <memory>
#include <string>

#include "spell/verba_config_backend.h"

class TStrings;

// What the spelling component needs from the platform beyond files: the application's message
// queue (a synchronous check waits on it), message boxes, the busy cursor, the number format, the
// registry. A Windows program installs its implementation at start-up with SetSpellPlatform; the
// portable fallback has no message queue, no user interface and no registry.
class TSpellPlatform {
 public:
  virtual ~TSpellPlatform() = default;

  // Blocks until the application's queue holds messages, then handles those pending. False, at
  // once, when the application is terminating or has no queue: a wait must then give up.
  virtual bool WaitForMessages() = 0;
  // Asks with Yes and No buttons and the information icon; true for Yes.
  virtual bool AskYesNo(const std::string& Text, const std::string& Caption) = 0;
  // Shows a message with an OK button and the information icon.
  virtual void ShowMessage(const std::string& Text, const std::string& Caption) = 0;
  // Shows the hourglass (true) or puts back the cursor it replaced (false).
  virtual void SetBusyCursor(bool Busy) = 0;
  // The decimal separator of the user's number format.
  virtual char DecimalSeparator() = 0;
  // The values named 1, 2, 3, ... of Microsoft Word's custom-dictionary key, up to the first that
  // is missing or empty, as stored (relative or full paths).
  virtual void ReadMSWordCustomDictionaryList(TStrings& List) = 0;
  // The configuration storage under Key (below HKEY_CURRENT_USER), sub-key Section; none where
  // there is no registry.
  virtual std::unique_ptr<TVerbaConfigBackend> OpenRegistryConfig(const std::string& Key,
                                                                  const std::string& Section) = 0;
};

// The installed platform; nullptr restores the portable fallback. The platform must outlive its use.
void SetSpellPlatform(TSpellPlatform* Platform);
TSpellPlatform& SpellPlatform();

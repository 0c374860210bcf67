#include "spell/spell_platform.h"

namespace {

// No message queue to wait on, nobody to ask (every question is answered No), no registry.
class TPortableSpellPlatform : public TSpellPlatform {
 public:
  bool WaitForMessages() override { return false; }
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  void ShowMessage(const std::string&, const std::string&) override {}
  void SetBusyCursor(bool) override {}
  char DecimalSeparator() override { return '.'; }
  void ReadMSWordCustomDictionaryList(TStrings&) override {}
  std::unique_ptr<TVerbaConfigBackend> OpenRegistryConfig(const std::string&, const std::string&) override {
    return nullptr;
  }
};

TPortableSpellPlatform g_portablePlatform;
TSpellPlatform* g_platform = &g_portablePlatform;

}  // namespace

void SetSpellPlatform(TSpellPlatform* Platform) {
  g_platform = Platform ? Platform : &g_portablePlatform;
}

TSpellPlatform& SpellPlatform() {
  return *g_platform;
}

#include "spell/spell_platform.h"

#include "base/platform_services.h"

namespace {

// No message queue to wait on, nobody to ask (every question is answered No), no registry.
class TPortableSpellPlatform : public TSpellPlatform {
 public:
  bool WaitForMessages() override { return false; }
  bool AskYesNo(const std::string&, const std::string&, int) override { return false; }
  void ShowMessage(const std::string&, const std::string&, int) override {}
  void SetBusyCursor(bool) override {}
  char DecimalSeparator() override { return SystemLocale().DecimalSeparator; }
  void ReadMSWordCustomDictionaryList(TStrings&) override {}
  std::unique_ptr<TVerbaConfigBackend> OpenRegistryConfig(const std::string&, const std::string&) override {
    return nullptr;
  }
};

}  // namespace

TSpellPlatformSeam::TValue TSpellPlatformSeam::BuiltIn() {
  static TPortableSpellPlatform platform;
  return &platform;
}

TSpellPlatform& SpellPlatform() {
  return *TPlatformSeam<TSpellPlatformSeam>::Current();
}

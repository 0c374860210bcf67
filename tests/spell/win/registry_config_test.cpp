#include <gtest/gtest.h>

#include <random>

#include "spell/win/registry_config_backend.h"
#include "tests/support/spell/fake_config_owner.h"
#include "tests/support/spell/fake_spell_platform.h"
#include "tests/support/temp_folder.h"

#include "base/win/windows_api.h"

namespace {

class TRegistryPlatform : public TFakeSpellPlatform {
 public:
  std::unique_ptr<TVerbaConfigBackend> OpenRegistryConfig(const std::string& Key,
                                                          const std::string& Section) override {
    return OpenRegistryConfigBackend(Key, Section);
  }
};

// A configuration key of its own below HKEY_CURRENT_USER, removed with everything in it afterwards.
class RegistryConfig : public testing::Test {
 protected:
  RegistryConfig() {
    std::random_device seed;
    Key = "Software\\Quillmere\\KestoTests\\Spell" + std::to_string(seed());
    Owner.Storage = TConfigStorage::csRegistry;
    Owner.RegistryKey = Key;
    Owner.Platform = &Platform;
    Owner.FileName = Folder.File("Spell.cfg");
  }
  ~RegistryConfig() override { RegDeleteTreeA(HKEY_CURRENT_USER, Key.c_str()); }

  std::string Section() const { return Key + "\\" + Owner.ID; }
  // The value as stored, or "<missing>" when it is not a string.
  std::string Stored(const std::string& name) const {
    char buffer[256] = {};
    DWORD size = sizeof(buffer) - 1;
    DWORD type = 0;
    if (RegGetValueA(HKEY_CURRENT_USER, Section().c_str(), name.c_str(), RRF_RT_ANY, &type, buffer, &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ)
      return "<missing>";
    return buffer;
  }
  void Store(const std::string& name, DWORD type, const void* data, DWORD size) const {
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, Section().c_str(), name.c_str(), type, data, size),
              ERROR_SUCCESS);
  }
  void StoreString(const std::string& name, const std::string& value) const {
    Store(name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
  }

  TTempFolder Folder;
  TRegistryPlatform Platform;
  std::string Key;
  TFakeConfigOwner Owner;
};

TEST_F(RegistryConfig, FirstRunIsStoredAsStringValuesOfTheSection) {
  TVerbaConfig config;
  config.SetOwner(&Owner);
  EXPECT_EQ(Items(config.MainDictionaries()), std::vector<std::string>{"American.adm"});
  EXPECT_TRUE(config.Modified);
  config.Save();
  ExpectFirstRunStored([this](const std::string& key) { return Stored(key); });
}

TEST_F(RegistryConfig, RegistryAndIniFileReadBackTheSameConfiguration) {
  TConfigSnapshot expected;
  for (TConfigStorage storage : {TConfigStorage::csRegistry, TConfigStorage::csFile}) {
    Owner.Storage = storage;
    {
      TVerbaConfig written;
      written.SetOwner(&Owner);
      written.EnsureLoaded();
      FillAwkwardConfiguration(written);
      expected = Snapshot(written, kAwkwardUserNames);
    }  // the destructor saves
    TVerbaConfig read;
    read.SetOwner(&Owner);
    EXPECT_EQ(Snapshot(read, kAwkwardUserNames), expected) << int(storage);
    EXPECT_FALSE(read.Modified);
  }
}

TEST_F(RegistryConfig, ForeignValuesReadAsTheirDefaults) {
  StoreString("_FirstRun", "+");
  const DWORD number = 7;
  Store("_DialogX", REG_DWORD, &number, sizeof(number));
  StoreString("_DialogY", "over there");
  const std::string huge(100 * 1024, 'x');
  StoreString("_ActiveCustom", huge);
  StoreString("_Main_count", "2");
  StoreString("_Main_0", "One.adm");
  Store("_Main_1", REG_BINARY, "Two.adm", 7);
  // A string stored without its terminating zero reads whole all the same.
  Store("_Custom_count", REG_SZ, "1", 1);
  Store("_Custom_0", REG_SZ, "Mine.adu", 8);
  TVerbaConfig config;
  config.SetOwner(&Owner);
  EXPECT_EQ(config.GetDialogX(), -1);
  EXPECT_EQ(config.GetDialogY(), -1);
  EXPECT_EQ(config.ActiveCustom(), "");
  EXPECT_EQ(Items(config.MainDictionaries()), std::vector<std::string>{"One.adm"});
  EXPECT_EQ(Items(config.CustomDictionaries()), std::vector<std::string>{"Mine.adu"});
}

}  // namespace

#include "spell/verba_config.h"

#include <gtest/gtest.h>

#include "base/file_system.h"
#include "base/ini_file.h"
#include "tests/support/spell/fake_config_owner.h"
#include "tests/support/temp_folder.h"

namespace {

struct VerbaConfig : testing::Test {
  VerbaConfig() {
    Owner.FileName = Folder.File("Spell.cfg");
    Config.SetOwner(&Owner);
  }

  std::string Stored(const std::string& key, const std::string& section = "Default") {
    TMemIniFile ini(Owner.FileName);
    return ini.ReadString(section, key, "<missing>");
  }
  void Store(const std::string& text) {
    TMemIniFile ini(Owner.FileName);
    ini.SetText(text);
    ini.UpdateFile();
  }

  TTempFolder Folder;
  TFakeConfigOwner Owner;
  TVerbaConfig Config;
};

TEST_F(VerbaConfig, FirstRunTakesTheDefaultsAndTheNextSaveStoresThem) {
  EXPECT_EQ(Items(Config.MainDictionaries()), std::vector<std::string>{"American.adm"});
  EXPECT_EQ(Config.ActiveCustom(), "Default.adu");
  EXPECT_EQ(Items(Config.CustomDictionaries()), std::vector<std::string>{"Default.adu"});
  EXPECT_EQ(Config.GetOptions(), Owner.DefaultOptions);
  EXPECT_EQ(Config.GetDialogX(), -1);
  EXPECT_TRUE(Config.Modified);
  EXPECT_EQ(Owner.LoadedCount, 1);
  EXPECT_EQ(Owner.Changes, std::vector<bool>{true});

  Config.Save();
  EXPECT_FALSE(Config.Modified);
  EXPECT_EQ(Owner.SavedCount, 1);
  ExpectFirstRunStored([this](const std::string& key) { return Stored(key); });
}

TEST_F(VerbaConfig, LoadingAStoredConfigurationDoesNotOverwriteWhatAnotherProgramSavesLater) {
  Store("[Default]\n_FirstRun=+\n_Main_count=1\n_Main_0=Mine.adm\n");
  EXPECT_EQ(Items(Config.MainDictionaries()), std::vector<std::string>{"Mine.adm"});
  EXPECT_FALSE(Config.Modified);

  // Another program of the suite saves its change meanwhile; this one only releases.
  Store("[Default]\n_FirstRun=+\n_Main_count=1\n_Main_0=Theirs.adm\n");
  Config.Save();
  EXPECT_EQ(Stored("_Main_0"), "Theirs.adm");
  EXPECT_EQ(Owner.SavedCount, 0);

  // A change of its own is written.
  Config.SetDialogX(5);
  Config.Save();
  EXPECT_EQ(Stored("_DialogX"), "5");
  EXPECT_EQ(Owner.SavedCount, 1);
}

TEST_F(VerbaConfig, HandEditedValuesNeverStopTheLoad) {
  Store(
      "[Default]\n_FirstRun=yes\n"
      "_Main_count=x\n_Main_0=Lost.adm\n"
      "_Custom_count=3\n_Custom_0=a.adu\n_Custom_1=\n_Custom_2=c.adu\n"
      "_MSWordCustom_count=2147483647\n"
      "_NewPaths_count=-2\n_NewPaths_0=C:\\x\n"
      "_soUpcase=yes\n_soNumbers=+\n_soRepeated=+ \n"
      "_DialogX=left\n_DialogY=12\n");
  EXPECT_TRUE(Items(Config.MainDictionaries()).empty());
  EXPECT_EQ(Items(Config.CustomDictionaries()), (std::vector<std::string>{"a.adu", "c.adu"}));
  EXPECT_TRUE(Items(Config.MSWordCustomDictionaries()).empty());
  EXPECT_TRUE(Items(Config.NewPaths()).empty());
  EXPECT_FALSE(Config.GetOptions().Has(TSpellOption::soUpcase));
  EXPECT_TRUE(Config.GetOptions().Has(TSpellOption::soNumbers));
  EXPECT_TRUE(Config.GetOptions().Has(TSpellOption::soRepeated));  // the ini reader drops the blank
  EXPECT_EQ(Config.GetDialogX(), -1);
  EXPECT_EQ(Config.GetDialogY(), 12);
}

TEST_F(VerbaConfig, ChangesAreReportedOnlyOnceLoadedAndReopenOnlyForTheDictionaryLists) {
  Config.SetOptions(TSpellOptions{TSpellOption::soHTML});
  Config.SetDialogY(7);
  EXPECT_TRUE(Owner.Changes.empty());
  EXPECT_FALSE(Config.Modified);

  Config.EnsureLoaded();
  Owner.Changes.clear();
  Config.SetOptions(TSpellOptions{TSpellOption::soHTML});
  Config.SetOptions(TSpellOptions{TSpellOption::soHTML});  // no change, no report
  Config.SetDialogX(1);
  Config.NewPaths().Add("C:\\Extra");
  Config.SetUserData("Size", "3");
  EXPECT_EQ(Owner.Changes, (std::vector<bool>{false, false, false, false}));
  Owner.Changes.clear();
  Config.MainDictionaries().Add("Other.adm");
  Config.SetActiveCustom("New.adu");
  EXPECT_EQ(Owner.Changes, (std::vector<bool>{true, true}));
  EXPECT_EQ(Items(Config.CustomDictionaries()), (std::vector<std::string>{"Default.adu", "New.adu"}));
  Config.SetActiveCustom("default.ADU");  // already listed in another letter case
  EXPECT_EQ(Config.CustomDictionaries().Count(), 2);
}

TEST_F(VerbaConfig, UserDataIsFoundInAnyLetterCaseAndStoredAsAList) {
  Config.SetUserData("Colour", "blue");
  Config.SetUserData("COLOUR", "green");
  EXPECT_EQ(Config.GetUserData("colour"), "green");
  EXPECT_EQ(Config.GetUserData("Unknown"), "");
  Config.Save();
  EXPECT_EQ(Stored("_UserData_count"), "1");
  EXPECT_EQ(Stored("_UserData_0"), "Colour");
  EXPECT_EQ(Stored("User_Colour"), "green");
}

TEST_F(VerbaConfig, ValuesReadBackExactlyAsWritten) {
  for (TConfigStorage storage : {TConfigStorage::csFile, TConfigStorage::csCallback}) {
    Owner.Storage = storage;
    TVerbaConfig written;
    written.SetOwner(&Owner);
    written.EnsureLoaded();
    FillAwkwardConfiguration(written);
    const TConfigSnapshot expected = Snapshot(written, kAwkwardUserNames);
    written.Save();

    TVerbaConfig read;
    read.SetOwner(&Owner);
    EXPECT_EQ(Snapshot(read, kAwkwardUserNames), expected) << int(storage);
    EXPECT_FALSE(read.Modified);
  }
}

TEST_F(VerbaConfig, SaveWritesWhereTheConfigurationWasLoadedFrom) {
  Config.EnsureLoaded();
  const std::string loadedFrom = Owner.FileName;
  Owner.FileName = Folder.File("Elsewhere.cfg");
  Config.Save();
  EXPECT_FALSE(FileExists(Owner.FileName));
  Owner.FileName = loadedFrom;
  EXPECT_EQ(Stored("_FirstRun"), "+");
}

TEST_F(VerbaConfig, ReloadSavesUnderTheOldNameAndLoadsTheNewOne) {
  Store("[B]\n_FirstRun=+\n_NewPaths_count=1\n_NewPaths_0=C:\\OnlyB\n");
  Config.EnsureLoaded();
  Config.NewPaths().Add("C:\\OnlyA");
  Owner.ID = "B";
  Config.Reload();
  EXPECT_EQ(Stored("_NewPaths_0", "Default"), "C:\\OnlyA");
  EXPECT_EQ(Items(Config.NewPaths()), std::vector<std::string>{"C:\\OnlyB"});
  EXPECT_EQ(Config.Section, "B");
}

TEST_F(VerbaConfig, WithoutStorageNothingIsReadOrWritten) {
  Owner.Storage = TConfigStorage::csNone;
  Store("[Default]\n_FirstRun=+\n_Main_count=0\n");
  EXPECT_EQ(Items(Config.MainDictionaries()), std::vector<std::string>{"American.adm"});  // a first run
  EXPECT_TRUE(Config.Modified);
  Config.Save();
  EXPECT_FALSE(Config.Modified);
  EXPECT_EQ(Owner.SavedCount, 1);
  EXPECT_EQ(Stored("_Main_count"), "0");
}

TEST_F(VerbaConfig, CallbacksThatStoreNothingMakeEveryLoadAFirstRun) {
  Owner.Storage = TConfigStorage::csCallback;
  Config.EnsureLoaded();
  EXPECT_TRUE(Config.Modified);
  Config.Save();
  EXPECT_EQ(Owner.Callback["Default/_FirstRun"], "+");
  EXPECT_EQ(Owner.Callback["Default/_Main_0"], "American.adm");
  Owner.Callback.clear();
  Config.Reload();
  EXPECT_TRUE(Config.Modified);
}

TEST_F(VerbaConfig, WithoutOwnerNothingLoads) {
  TVerbaConfig lone;
  EXPECT_EQ(lone.MainDictionaries().Count(), 0);
  EXPECT_FALSE(lone.Loaded());
  EXPECT_EQ(lone.GetUserData("x"), "");
}

TEST_F(VerbaConfig, UnloadingSavesAndSoDoesTheDestructor) {
  Config.EnsureLoaded();
  Config.SetLoaded(false);
  EXPECT_FALSE(Config.Loaded());
  EXPECT_EQ(Stored("_FirstRun"), "+");
  {
    TVerbaConfig other;
    other.SetOwner(&Owner);
    other.SetDialogX(9);  // not loaded: nothing to write
    other.EnsureLoaded();
    other.SetDialogX(42);
  }
  EXPECT_EQ(Stored("_DialogX"), "42");
}

}  // namespace

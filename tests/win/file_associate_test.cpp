#include "win/file_associate.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/string_list.h"
#include "tests/support/win/win_test_support.h"
#include "win/registry.h"

namespace {

constexpr char ProgramPath[] = "C:\\Tools\\Kesto.exe";

// The default value of a key of the (sandboxed) classes root; "<none>" when the key is missing.
std::string DefaultOf(const std::string& key) {
  TRegistry registry(HKEY_CLASSES_ROOT);
  if (!registry.OpenKeyReadOnly("\\" + key)) return "<none>";
  return registry.ReadString("");
}

class FileAssociateTest : public ::testing::Test {
 protected:
  FileAssociateTest() {
    Associate.KeyName = "KestoTestDoc";
    Associate.TypeName = "Kesto Test Document";
    Associate.ProgramPath = ProgramPath;
    Associate.IconPath = ProgramPath;
    Associate.IconIndex = 1;
    Associate.CommandLine = std::string(ProgramPath) + " \"%1\"";
    Associate.QuickView = true;
  }

  std::vector<std::string> Associations() {
    TStringList list;
    Associate.GetAssociations(list);
    std::vector<std::string> items;
    for (int index = 0; index < list.Count(); ++index) items.push_back(list[index]);
    return items;
  }

  wintest::TRegistrySandbox Sandbox;
  TFileAssociate Associate;
};

TEST_F(FileAssociateTest, RegisterWritesTheTypesKeysUnderTheClassesRoot) {
  Associate.Register();
  EXPECT_EQ(DefaultOf("KestoTestDoc"), "Kesto Test Document");
  EXPECT_EQ(DefaultOf("KestoTestDoc\\DefaultIcon"), "C:\\Tools\\Kesto.exe,1");
  EXPECT_EQ(DefaultOf("KestoTestDoc\\Shell\\Open\\Command"), "C:\\Tools\\Kesto.exe \"%1\"");
  EXPECT_EQ(DefaultOf("KestoTestDoc\\QuickView"), "*");
  // Nothing reached the current user's own keys.
  EXPECT_FALSE(TRegistry(HKEY_CURRENT_USER).KeyExists("\\KestoTestDoc"));
}

TEST_F(FileAssociateTest, ExtensionsAreOursUntilUnassociatedAndOtherProgramsKeepTheirs) {
  TRegistry registry(HKEY_CLASSES_ROOT);
  ASSERT_TRUE(registry.OpenKey("\\.txt", true));
  registry.WriteString("", "txtfile");
  ASSERT_TRUE(registry.OpenKey("\\.kdoc", true));
  ASSERT_TRUE(registry.OpenKey("\\.kdoc\\OpenWithProgids", true));
  registry.CloseKey();

  Associate.Associate(".ktd");
  Associate.Associate("KTX");
  Associate.Associate(".kdoc");
  EXPECT_EQ(DefaultOf(".ktd"), "KestoTestDoc");
  EXPECT_EQ(DefaultOf(".KTX"), "KestoTestDoc");
  std::vector<std::string> ours = Associations();
  std::sort(ours.begin(), ours.end());
  EXPECT_EQ(ours, (std::vector<std::string>{".KTX", ".kdoc", ".ktd"}));

  EXPECT_FALSE(Associate.Unassociate(".txt"));
  EXPECT_EQ(DefaultOf(".txt"), "txtfile");
  EXPECT_FALSE(Associate.Unassociate(".none"));
  EXPECT_EQ(DefaultOf(".none"), "<none>");

  EXPECT_TRUE(Associate.Unassociate("ktd"));
  EXPECT_EQ(DefaultOf(".ktd"), "<none>");
  // A key that holds something else besides our pointer stays, without the pointer.
  EXPECT_TRUE(Associate.Unassociate(".kdoc"));
  EXPECT_TRUE(registry.OpenKeyReadOnly("\\.kdoc\\OpenWithProgids"));
  EXPECT_EQ(DefaultOf(".kdoc"), "");
  EXPECT_EQ(Associations(), std::vector<std::string>{".KTX"});
}

TEST_F(FileAssociateTest, ExtensionsThatAreNoExtensionsAreRefused) {
  for (const char* extension : {"", ".", "..txt", "a\\b", ".a/b", ".t t", " txt", "*.txt", ".t?t"}) {
    EXPECT_THROW(Associate.Associate(extension), EFileAssociate) << '"' << extension << '"';
    EXPECT_THROW(Associate.Unassociate(extension), EFileAssociate) << '"' << extension << '"';
  }
  TStringList keys;
  TRegistry registry(HKEY_CLASSES_ROOT);
  ASSERT_TRUE(registry.OpenKeyReadOnly("\\"));
  registry.GetKeyNames(keys);
  EXPECT_EQ(keys.Count(), 0) << "a refused extension wrote a key";
  EXPECT_EQ(TFileAssociate::CheckedExtension("rtf"), ".rtf");
}

}  // namespace

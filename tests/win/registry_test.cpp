#include "win/registry.h"

#include <gtest/gtest.h>

#include "tests/support/win/win_test_support.h"

namespace {

class RegistryTest : public ::testing::Test {
 protected:
  wintest::TRegistrySandbox Sandbox;
  TRegistry Registry;
};

TEST_F(RegistryTest, WritesAndReadsStringsAndIntegers) {
  EXPECT_FALSE(Registry.OpenKey("Software\\Quillmere\\Test", false));
  ASSERT_TRUE(Registry.OpenKey("Software\\Quillmere\\Test", true));
  Registry.WriteString("Name", "Kesto");
  Registry.WriteInteger("Count", -42);
  EXPECT_TRUE(Registry.ValueExists("Name"));
  EXPECT_FALSE(Registry.ValueExists("Missing"));
  EXPECT_EQ(Registry.ReadString("Name"), "Kesto");
  EXPECT_EQ(Registry.ReadInteger("Count"), -42);
  EXPECT_EQ(Registry.GetDataType("Count"), rdInteger);
  EXPECT_EQ(Registry.ReadString("Missing"), "");
  ASSERT_TRUE(Registry.OpenKey("Sub", true));  // relative to the open key
  EXPECT_EQ(Registry.CurrentPath(), "Software\\Quillmere\\Test\\Sub");
  Registry.CloseKey();
  EXPECT_TRUE(Registry.KeyExists("Software\\Quillmere\\Test\\Sub"));
  EXPECT_TRUE(Registry.DeleteKey("Software\\Quillmere\\Test"));
  EXPECT_FALSE(Registry.KeyExists("Software\\Quillmere\\Test"));
}

TEST_F(RegistryTest, FailuresAreReportedNotTakenForValues) {
  ASSERT_TRUE(Registry.OpenKey("Software\\Quillmere\\Test", true));
  Registry.WriteString("Text", "12");
  Registry.WriteInteger("Number", 12);
  EXPECT_THROW(Registry.ReadInteger("Text"), ERegistryException);
  EXPECT_THROW(Registry.ReadInteger("Missing"), ERegistryException);
  EXPECT_THROW(Registry.ReadString("Number"), ERegistryException);
  Registry.CloseKey();
  EXPECT_THROW(Registry.WriteString("Text", "x"), ERegistryException);
  EXPECT_THROW(Registry.ReadString("Text"), ERegistryException);
}

TEST_F(RegistryTest, StringsWithoutTerminatorOrTooLongAreBounded) {
  ASSERT_TRUE(Registry.OpenKey("Software\\Quillmere\\Test", true));
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Quillmere\\Test", 0, KEY_ALL_ACCESS, &key),
            ERROR_SUCCESS);
  const char raw[] = {'a', 'b', 'c'};
  RegSetValueExA(key, "Raw", 0, REG_SZ, reinterpret_cast<const BYTE*>(raw), sizeof(raw));
  const std::string huge(TRegistry::MaxStringBytes + 10, 'x');
  RegSetValueExA(key, "Huge", 0, REG_SZ, reinterpret_cast<const BYTE*>(huge.c_str()),
                 static_cast<DWORD>(huge.size() + 1));
  RegCloseKey(key);
  EXPECT_EQ(Registry.ReadString("Raw"), "abc");
  EXPECT_THROW(Registry.ReadString("Huge"), ERegistryException);
}

}  // namespace

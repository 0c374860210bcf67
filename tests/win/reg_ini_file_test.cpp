#include "win/reg_ini_file.h"

#include <gtest/gtest.h>

#include "base/string_list.h"
#include "tests/support/string_items.h"
#include "tests/support/win/win_test_support.h"
#include "win/registry.h"

namespace {

constexpr char KeyPath[] = "Software\\KestoTest\\Editor";

// What the registry holds, read with the platform's own calls: type and bytes of one value.
struct TRawValue {
  DWORD Type = REG_NONE;
  std::string Data;
  bool Found = false;
};

TRawValue RawValue(HKEY root, const std::string& key, const std::string& name) {
  TRawValue value;
  char data[256] = {};
  DWORD size = sizeof(data);
  value.Found = RegGetValueA(root, key.c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &value.Type, data,
                             &size) == ERROR_SUCCESS;
  if (value.Found && value.Type == REG_SZ) value.Data.assign(data, size > 0 ? size - 1 : 0);
  return value;
}

void SetRaw(const std::string& key, const std::string& name, DWORD type, const void* data, DWORD size) {
  HKEY handle = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle,
                            nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(handle, name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
  RegCloseKey(handle);
}

class RegIniFileTest : public ::testing::Test {
 protected:
  wintest::TRegistrySandbox Sandbox;
  TRegIniFile Ini{std::string("\\") + KeyPath};
};

TEST_F(RegIniFileTest, SectionsAreSubKeysAndEveryValueIsAString) {
  Ini.WriteString("Options", "FindDialog1_FindText", "colour");
  Ini.WriteInteger("Options", "MRU Limit", -9);
  Ini.WriteBool("Options", "StatusBar_Visible", true);
  Ini.WriteString("MRU Items", "F0", "C:\\Docs\\a.rtf");

  const std::string options = std::string(KeyPath) + "\\Options";
  for (auto [name, text] : {std::pair{"FindDialog1_FindText", "colour"}, std::pair{"MRU Limit", "-9"},
                            std::pair{"StatusBar_Visible", "1"}}) {
    const TRawValue value = RawValue(HKEY_CURRENT_USER, options, name);
    EXPECT_EQ(value.Type, static_cast<DWORD>(REG_SZ)) << name;
    EXPECT_EQ(value.Data, text) << name;
  }
  EXPECT_EQ(RawValue(HKEY_CURRENT_USER, std::string(KeyPath) + "\\MRU Items", "F0").Data, "C:\\Docs\\a.rtf");

  EXPECT_EQ(Ini.ReadInteger("Options", "MRU Limit", 0), -9);
  EXPECT_TRUE(Ini.ReadBool("Options", "StatusBar_Visible", false));
  TStringList sections;
  Ini.ReadSections(sections);
  EXPECT_EQ(Items(sections), (std::vector<std::string>{"MRU Items", "Options"}));
  EXPECT_TRUE(Ini.ValueExists("Options", "MRU Limit"));

  Ini.DeleteKey("Options", "MRU Limit");
  EXPECT_FALSE(RawValue(HKEY_CURRENT_USER, options, "MRU Limit").Found);
  Ini.EraseSection("Options");
  EXPECT_FALSE(TRegistry().KeyExists("\\" + options));
  EXPECT_TRUE(TRegistry().KeyExists(std::string("\\") + KeyPath + "\\MRU Items"));
}

TEST_F(RegIniFileTest, ReadsNeverRaiseAndOtherValueTypesReadAsTheDefault) {
  const std::string options = std::string(KeyPath) + "\\Options";
  const DWORD number = 5;
  const BYTE bytes[] = {'1', '2', 0};
  const char expandable[] = "%TEMP%";
  const std::string huge(TRegistry::MaxStringBytes + 1, '7');
  SetRaw(options, "Dword", REG_DWORD, &number, sizeof(number));
  SetRaw(options, "Binary", REG_BINARY, bytes, sizeof(bytes));
  SetRaw(options, "Expand", REG_EXPAND_SZ, expandable, sizeof(expandable));
  SetRaw(options, "Huge", REG_SZ, huge.c_str(), static_cast<DWORD>(huge.size() + 1));
  SetRaw(options, "Letters", REG_SZ, "abc", 4);

  struct Case {
    const char* section;
    const char* name;
  };
  for (const Case& c : {Case{"Options", "Dword"}, Case{"Options", "Binary"}, Case{"Options", "Expand"},
                        Case{"Options", "Huge"}, Case{"Options", "Missing"}, Case{"Missing", "Dword"}}) {
    EXPECT_EQ(Ini.ReadString(c.section, c.name, "fallback"), "fallback") << c.section << "/" << c.name;
    EXPECT_EQ(Ini.ReadInteger(c.section, c.name, 9), 9) << c.section << "/" << c.name;
  }
  EXPECT_EQ(Ini.ReadInteger("Options", "Letters", 9), 9);
  EXPECT_TRUE(Ini.ReadBool("Options", "Letters", true));

  // The pairs of a section name every value; those that are not strings have no text.
  TStringList values;
  Ini.ReadSectionValues("Options", values);
  EXPECT_EQ(values.Values("Letters"), "abc");
  EXPECT_TRUE(values.Contains("Dword="));
  TRegIniFile nowhere("\\Software\\KestoTest\\Nothing");
  nowhere.ReadSectionValues("Options", values);
  EXPECT_EQ(values.Count(), 0);
}

TEST_F(RegIniFileTest, NamesComeInTheRegistrysOrder) {
  for (const char* name : {"F0", "F1", "F2", "F10", "F11"}) Ini.WriteString("MRU Items", name, name);
  std::vector<std::string> listed;
  HKEY key = nullptr;
  ASSERT_EQ(
      RegOpenKeyExA(HKEY_CURRENT_USER, (std::string(KeyPath) + "\\MRU Items").c_str(), 0, KEY_READ, &key),
      ERROR_SUCCESS);
  char name[64];
  for (DWORD index = 0;; ++index) {
    DWORD length = sizeof(name);
    if (RegEnumValueA(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    listed.emplace_back(name, length);
  }
  RegCloseKey(key);

  TStringList names;
  Ini.ReadSection("MRU Items", names);
  EXPECT_EQ(Items(names), listed);
  TStringList values;
  Ini.ReadSectionValues("MRU Items", values);
  ASSERT_EQ(values.Count(), 5);
  for (int index = 0; index < values.Count(); ++index)
    EXPECT_EQ(values[index], listed[index] + "=" + listed[index]);
}

TEST_F(RegIniFileTest, WritersTakeTheirRootKey) {
  TRegIniFile machine(KeyPath, HKEY_LOCAL_MACHINE);
  machine.WriteString("Run", "Tray", "C:\\Tray.exe");
  EXPECT_EQ(RawValue(HKEY_LOCAL_MACHINE, std::string(KeyPath) + "\\Run", "Tray").Data, "C:\\Tray.exe");
  EXPECT_FALSE(RawValue(HKEY_CURRENT_USER, std::string(KeyPath) + "\\Run", "Tray").Found);
  EXPECT_EQ(Ini.ReadString("Run", "Tray", "none"), "none");
  EXPECT_EQ(machine.ReadString("Run", "Tray", "none"), "C:\\Tray.exe");
}

}  // namespace

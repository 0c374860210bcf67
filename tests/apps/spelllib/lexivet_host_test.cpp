// A program of our own that uses Lexivet.dll as other programs do: it loads the library, finds
// each function by its name and by its ordinal, and calls it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "apps/spelllib/lexivet.h"
#include "tests/support/win/win_test_support.h"
#include "win/clipboard.h"

namespace {

struct TExport {
  const char* Name;
  WORD Ordinal;
};

constexpr TExport Exports[] = {
    {"DllUnregisterServer", 7}, {"DllRegisterServer", 8}, {"DllCanUnloadNow", 9},    {"BackupClipboard", 15},
    {"RestoreClipboard", 16},   {"GetClipboardSize", 17}, {"DllGetClassObject", 23},
};

class LexivetHostTest : public testing::Test {
 protected:
  LexivetHostTest() : Library(LoadLibraryA("Lexivet.dll")) {}
  ~LexivetHostTest() override {
    if (Library) FreeLibrary(Library);
  }

  template <class TFunction>
  TFunction* ByName(const char* name) const {
    return reinterpret_cast<TFunction*>(reinterpret_cast<void*>(GetProcAddress(Library, name)));
  }
  template <class TFunction>
  TFunction* ByOrdinal(WORD ordinal) const {
    return reinterpret_cast<TFunction*>(
        reinterpret_cast<void*>(GetProcAddress(Library, MAKEINTRESOURCEA(ordinal))));
  }

  HMODULE Library;
};

TEST_F(LexivetHostTest, EveryFunctionIsFoundByItsNameAndByItsOrdinal) {
  ASSERT_NE(Library, nullptr);
  for (const TExport& e : Exports) {
    void* byName = ByName<void>(e.Name);
    EXPECT_NE(byName, nullptr) << e.Name;
    EXPECT_EQ(ByOrdinal<void>(e.Ordinal), byName) << e.Name;
  }
}

// Each clipboard function is called once by name and once by ordinal. The output buffer has a
// guard byte after the capacity the call is given, which must survive.
TEST_F(LexivetHostTest, TheClipboardFunctionsKeepToTheBufferTheyAreGiven) {
  ASSERT_NE(Library, nullptr);
  struct TCase {
    std::string Clipboard;  // text put there first; empty puts none
    std::int32_t MaxLen;
    std::int32_t Result;
    std::string Output;  // what the buffer holds up to its zero; unused when refused
    std::int32_t Size;   // GetClipboardSize
  };
  const TCase cases[] = {
      {"hello", 6, 0, "hello", 6},                          // exactly the capacity GetClipboardSize asks for
      {"hello", 5, 0, "hell", 6},                           // one short: cut before the zero
      {"hello", 1, 0, "", 6},      {"hello", 0, 1, "", 6},  // refused
      {"hello", -4, 1, "", 6},     {"", 8, 0, "", 1},
  };
  using TBackup = decltype(BackupClipboard);
  using TRestore = decltype(RestoreClipboard);
  using TSize = decltype(GetClipboardSize);
  for (bool byOrdinal : {false, true}) {
    TBackup* backup = byOrdinal ? ByOrdinal<TBackup>(15) : ByName<TBackup>("BackupClipboard");
    TRestore* restore = byOrdinal ? ByOrdinal<TRestore>(16) : ByName<TRestore>("RestoreClipboard");
    TSize* size = byOrdinal ? ByOrdinal<TSize>(17) : ByName<TSize>("GetClipboardSize");
    for (const TCase& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << (byOrdinal ? "ordinal " : "name ") << c.Clipboard << " " << c.MaxLen);
      if (c.Clipboard.empty()) {
        Clipboard().Clear();
      } else {
        EXPECT_EQ(restore(c.Clipboard.c_str()), 0);
      }
      EXPECT_EQ(size(), c.Size);
      std::vector<char> buffer(16, '#');
      EXPECT_EQ(backup(buffer.data(), c.MaxLen), c.Result);
      if (c.Result == 0) {
        EXPECT_EQ(std::string(buffer.data()), c.Output);
      }
      EXPECT_EQ(buffer[static_cast<std::size_t>(std::max(c.MaxLen, 0))], '#');
    }
    EXPECT_EQ(backup(nullptr, 10), 1);
    EXPECT_EQ(restore(nullptr), 1);
    EXPECT_EQ(restore(""), 0);
    EXPECT_EQ(size(), 1);
  }
}

}  // namespace

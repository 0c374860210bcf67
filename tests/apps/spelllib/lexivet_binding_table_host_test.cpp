// A host that calls Lexivet.dll through its binding table: it reads the table MAGIC_BIND hands out
// and calls the functions only through the adapter addresses and type strings it finds there.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "apps/spelllib/lexivet.h"
#include "tests/support/win/dialog_answers.h"
#include "win/clipboard.h"

namespace {

struct TExpectedEntry {
  std::string Name;
  std::uint16_t ArgumentCount;
  std::string Types;
};

// The string entry declares five arguments, as hosts written for the table expect, though its type
// string and its adapter name four.
const TExpectedEntry ExpectedEntries[] = {
    {"LexivetHandle", 3, "ALLL"},   {"LexivetString", 5, "AAALL"},   {"LexivetFile", 2, "AAL"},
    {"LexivetClipboard", 2, "AAL"}, {"BackupClipboard", 2, "ALL"},   {"GetClipboardSize", 0, "L"},
    {"RestoreClipboard", 1, "AL"},  {"InstantSpellExecute", 0, "L"},
};

const char* TextAt(std::uint32_t address) {
  return reinterpret_cast<const char*>(std::uintptr_t{address});
}

class LexivetBindingTableTest : public testing::Test {
 protected:
  void SetUp() override {
    Library_ = LoadLibraryA("Lexivet.dll");
    ASSERT_NE(Library_, nullptr);
    const auto bind = reinterpret_cast<decltype(MAGIC_BIND)*>(
        reinterpret_cast<void*>(GetProcAddress(Library_, MAKEINTRESOURCEA(6))));
    ASSERT_NE(bind, nullptr);
    Table_ = bind();
    ASSERT_NE(Table_, nullptr);
  }
  void TearDown() override { FreeLibrary(Library_); }

  const TMagicBindEntry& Entry(std::size_t index) const {
    return reinterpret_cast<const TMagicBindEntry*>(std::uintptr_t{Table_->Entries})[index];
  }
  // The adapter of the entry with the given name, as a host would call it.
  template <class TAdapter>
  TAdapter* Adapter(const std::string& name) const {
    for (std::size_t i = 0; i < Table_->EntryCount; ++i) {
      if (name == TextAt(Entry(i).Name)) {
        return reinterpret_cast<TAdapter*>(std::uintptr_t{Entry(i).Adapter});
      }
    }
    return nullptr;
  }

  HMODULE Library_ = nullptr;
  const TMagicBind* Table_ = nullptr;
};

TEST_F(LexivetBindingTableTest, TheTableNamesEightAdaptersInsideTheLibraryAndStaysTheSame) {
  const auto bind = reinterpret_cast<decltype(MAGIC_BIND)*>(
      reinterpret_cast<void*>(GetProcAddress(Library_, "MAGIC_BIND")));
  ASSERT_NE(bind, nullptr);
  EXPECT_EQ(bind(), Table_);
  EXPECT_EQ(Table_->Reserved1, 0U);
  EXPECT_EQ(Table_->Reserved2, 0U);
  EXPECT_EQ(Table_->Reserved3, 0U);
  EXPECT_STREQ(TextAt(Table_->LibraryName), "Lexivet");
  ASSERT_EQ(Table_->EntryCount, std::size(ExpectedEntries));

  const auto imageStart = reinterpret_cast<std::uintptr_t>(Library_);
  const auto& dosHeader = *reinterpret_cast<const IMAGE_DOS_HEADER*>(Library_);
  const auto& ntHeaders = *reinterpret_cast<const IMAGE_NT_HEADERS*>(imageStart + dosHeader.e_lfanew);
  const std::uintptr_t imageEnd = imageStart + ntHeaders.OptionalHeader.SizeOfImage;
  EXPECT_LT(imageEnd, std::uintptr_t{0x80000000U});
  for (std::size_t i = 0; i < std::size(ExpectedEntries); ++i) {
    const TExpectedEntry& expected = ExpectedEntries[i];
    SCOPED_TRACE(expected.Name);
    const TMagicBindEntry& entry = Entry(i);
    EXPECT_EQ(TextAt(entry.Name), expected.Name);
    EXPECT_EQ(entry.ArgumentCount, expected.ArgumentCount);
    EXPECT_EQ(TextAt(entry.Types), expected.Types);
    EXPECT_GE(entry.Adapter, imageStart);
    EXPECT_LT(entry.Adapter, imageEnd);
  }
}

// Each adapter given a null pointer where its type string wants a text or an integer answers the
// failure result, without a dialog; null options read as no options and are not among them.
TEST_F(LexivetBindingTableTest, EachAdapterAnswersANullPointerWithFailure) {
  using THandle = std::int32_t(const char*, const std::int32_t*, const std::int32_t*);
  using TString = std::int32_t(const char*, const char*, char*, const std::int32_t*);
  using TTwoTexts = std::int32_t(const char*, const char*);
  using TBackup = std::int32_t(char*, const std::int32_t*);
  using TRestore = std::int32_t __stdcall(const char*);
  char output[16] = {};
  const std::int32_t noWindow = 0;
  const std::int32_t wholeText = 0;
  const std::int32_t capacity = sizeof output;
  auto* handle = Adapter<THandle>("LexivetHandle");
  auto* string = Adapter<TString>("LexivetString");
  auto* file = Adapter<TTwoTexts>("LexivetFile");
  auto* clipboard = Adapter<TTwoTexts>("LexivetClipboard");
  auto* backup = Adapter<TBackup>("BackupClipboard");
  auto* restore = Adapter<TRestore>("RestoreClipboard");
  ASSERT_TRUE(handle && string && file && clipboard && backup && restore);
  const std::vector<std::pair<std::string, std::int32_t>> results = {
      {"handle: no handle", handle("", nullptr, &wholeText)},
      {"handle: no selection flag", handle("", &noWindow, nullptr)},
      {"string: no text", string("", nullptr, output, &capacity)},
      {"string: no output", string("", "word", nullptr, &capacity)},
      {"string: no capacity", string("", "word", output, nullptr)},
      {"file: no file name", file("", nullptr)},
      {"clipboard: no text", clipboard("", nullptr)},
      {"backup: no buffer", backup(nullptr, &capacity)},
      {"backup: no capacity", backup(output, nullptr)},
      {"restore: no text", restore(nullptr)},
  };
  for (const auto& [what, result] : results) EXPECT_EQ(result, 1) << what;
}

// The clipboard adapters take their integers by reference and hand back the functions' results.
TEST_F(LexivetBindingTableTest, TheClipboardAdaptersWorkThroughTheTable) {
  using TBackup = std::int32_t(char*, const std::int32_t*);
  using TSize = std::int32_t();
  using TRestore = std::int32_t __stdcall(const char*);
  auto* backup = Adapter<TBackup>("BackupClipboard");
  auto* size = Adapter<TSize>("GetClipboardSize");
  auto* restore = Adapter<TRestore>("RestoreClipboard");
  ASSERT_TRUE(backup && size && restore);

  EXPECT_EQ(restore("Spelling words here"), 0);
  EXPECT_EQ(Clipboard().AsText(), "Spelling words here");
  EXPECT_EQ(size(), 20);
  std::vector<char> buffer(16, '#');
  const std::int32_t ten = 10;
  EXPECT_EQ(backup(buffer.data(), &ten), 0);
  EXPECT_EQ(std::string(buffer.data()), "Spelling w");  // ten characters and the zero
  EXPECT_EQ(buffer[11], '#');
}

// The string adapter takes MaxLen by reference: MaxLen characters and the zero come back, for a
// text without mistakes checked silently (no dialog).
TEST_F(LexivetBindingTableTest, TheStringAdapterFillsMaxLenCharactersAndTheZero) {
  using TString = std::int32_t(const char*, const char*, char*, const std::int32_t*);
  auto* string = Adapter<TString>("LexivetString");
  ASSERT_NE(string, nullptr);
  const std::pair<std::int32_t, std::string> cases[] = {{7, "the cat"}, {6, "the ca"}, {0, ""}};
  for (const auto& [maxLen, expected] : cases) {
    std::vector<char> output(16, '#');
    EXPECT_EQ(string("sil=1", "the cat", output.data(), &maxLen), 2) << maxLen;
    EXPECT_EQ(std::string(output.data()), expected) << maxLen;
    EXPECT_EQ(output[expected.size() + 1], '#') << maxLen;
  }
}

// The editor window's entry opens the window and answers 2 once the user has closed it.
TEST_F(LexivetBindingTableTest, TheEditorWindowEntryReturnsWhenTheWindowIsClosed) {
  auto* execute = Adapter<std::int32_t()>("InstantSpellExecute");
  ASSERT_NE(execute, nullptr);
  wintest::TDialogAnswers answers(
      {{"", [] { PostMessageA(FindWindowA(nullptr, "Divudur Ezeri"), WM_CLOSE, 0, 0); }}});
  EXPECT_EQ(execute(), 2);
  EXPECT_EQ(answers.Left(), 0u);
}

}  // namespace

// A host whose first call of the library comes from a thread that ends before its next call. What the
// library made for that first call must not die with the thread, so this runs in a program of its own,
// where no other test has called the library yet.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "apps/spelllib/lexivet.h"
#include "tests/support/win/dialog_answers.h"
#include "tests/support/win/win_test_support.h"

namespace {

using wintest::TDialogAnswers;
using TStrSilent = decltype(LexivetStrSilent);

struct TOutcome {
  std::int32_t Result = -1;
  std::string Output;
};

// One silent check of a text with one misspelt word, its prompt answered on the calling thread.
TOutcome CheckOneMistake(TStrSilent* strSilent) {
  TDialogAnswers answers(std::vector<TDialogAnswers::TStep>{{"C&hange", {}}});
  std::array<char, 64> output{};
  TOutcome outcome;
  outcome.Result = strSilent("I recieve it.", output.data(), static_cast<std::int32_t>(output.size()), 1);
  outcome.Output = output.data();
  EXPECT_EQ(answers.Left(), 0u);
  return outcome;
}

TEST(LexivetFirstThread, CallsWorkAfterTheThreadOfTheFirstCallHasEnded) {
  const wintest::TWatchdog watchdog;
  HMODULE library = LoadLibraryA("Lexivet.dll");
  ASSERT_NE(library, nullptr);
  auto* strSilent =
      reinterpret_cast<TStrSilent*>(reinterpret_cast<void*>(GetProcAddress(library, "LexivetStrSilent")));
  ASSERT_NE(strSilent, nullptr);
  TOutcome first;
  std::thread worker([&] { first = CheckOneMistake(strSilent); });
  worker.join();
  EXPECT_EQ(first.Result, 2);
  EXPECT_EQ(first.Output, "I receive it.");
  for (int call = 0; call < 2; ++call) {
    SCOPED_TRACE(testing::Message() << "call " << call << " from the main thread");
    const TOutcome later = CheckOneMistake(strSilent);
    EXPECT_EQ(later.Result, 2);
    EXPECT_EQ(later.Output, "I receive it.");
  }
}

}  // namespace

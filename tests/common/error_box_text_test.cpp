#include "common/error_box_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "common/file_not_found.h"

namespace {

const std::string Head =
    "This function is not available due to the following problem:                \r\n\r\n";
const std::string Tail =
    "If you need assistance, please contact Customer\r\nSupport at http://www.quillmere.com/support";

class EDerivedClipboard : public EClipboardEmpty {};

struct TextCase {
  const char* what;
  std::function<void()> raise;
  std::string body;
};

TEST(ErrorBoxTextTest, ChoosesTheLinesByExceptionClass) {
  const TextCase cases[] = {
      {"file not found", [] { throw EFileNotFound("Lexivet.dll"); },
       "A necessary file was not found:\r\nLexivet.dll\r\n\r\n"},
      {"file not in program folder", [] { throw EFileNotFoundAppDir("Thesaurus.adt"); },
       "A necessary file was not found:\r\nThesaurus.adt\r\n\r\nThis file should be located in:\r\n"
       "C:\\Program Files\\Kesto\\\r\n\r\n"},
      {"clipboard", [] { throw EClipboardEmpty(); }, "The clipboard is empty.\r\n\r\n"},
      {"descendant of a listed class", [] { throw EDerivedClipboard(); }, "The clipboard is empty.\r\n\r\n"},
      {"browser", [] { throw EBrowserError(); }, "Web browser could not be started by Kestoria.\r\n\r\n"},
      {"editor", [] { throw EEditorError(); }, "Editor could not be started by Kestoria.\r\n\r\n"},
      {"beta", [] { throw ENotAvailableInBeta(); },
       "Not included in Beta version.\r\n\r\nThis function will be available in the final release.\r\n\r\n"},
      {"other class of ours", [] { throw EReadError("Stream read error"); }, "Stream read error\r\n\r\n"},
      {"standard exception", [] { throw std::runtime_error("out of range"); }, "out of range\r\n\r\n"},
  };
  for (const TextCase& c : cases) {
    try {
      c.raise();
      FAIL() << c.what;
    } catch (const std::exception& e) {
      EXPECT_EQ(ErrorBoxText(e, TrayDisplayName, "C:\\Program Files\\Kesto\\"), Head + c.body + Tail)
          << c.what;
    }
  }
}

TEST(ErrorBoxTextTest, NamesTheProgramThatFailed) {
  EXPECT_EQ(ErrorBoxText(EEditorError(), EditorDisplayName, ""),
            Head + "Editor could not be started by KestoEditor.\r\n\r\n" + Tail);
}

}  // namespace

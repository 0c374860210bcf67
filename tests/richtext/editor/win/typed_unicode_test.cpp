#include <gtest/gtest.h>

#include <string>

#include "richtext/editing/wprtf_text_input.h"
#include "tests/richtext/editor/win/editor_form.h"

namespace {

// The character set of the font of the character before the cursor.
int CharsetBeforeCursor(TWPRTFTextInput& doc) {
  const TTextPosition& c = doc.Cursor;
  return doc.Header.Font(c.Line->Attrs[c.Pos - 1].Font).Charset;
}

// Characters of other scripts reach the editor as the Unicode characters typed (WM_CHAR of a Unicode
// window, through the message loop, and WM_UNICHAR), not as the system page's "?": each is stored in
// a font whose page holds it. One no page holds (Georgian) is refused and the text stays as it was.
TEST(TypedUnicode, EachCharacterIsStoredInAFontWhosePageHoldsIt) {
  wintest::TWatchdog watchdog;
  TEditorForm form(300, 120);
  form.Load("ab^");
  TWPCustomRtfEdit& edit = form.Edit();
  TWPRTFTextInput& doc = form.Doc();
  edit.SetFocus();
  struct TRow {
    UINT Message;
    wchar_t Unit;
    const char* Dump;
    int Charset;  // of the character typed
  };
  const TRow rows[] = {
      {WM_CHAR, L'\u0434', "ab\xE4^", RUSSIAN_CHARSET},             // д
      {WM_CHAR, L'\u03B1', "ab\xE4\xE1^", GREEK_CHARSET},           // α
      {WM_UNICHAR, L'\u0436', "ab\xE4\xE1\xE6^", RUSSIAN_CHARSET},  // ж
      {WM_CHAR, L'\u10D0', "ab\xE4\xE1\xE6^", RUSSIAN_CHARSET},     // Georgian, refused
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.Unit));
    PostMessageW(edit.Handle(), row.Message, row.Unit, 1);
    wintest::Pump();
    EXPECT_EQ(form.Dump(), row.Dump);
    EXPECT_EQ(CharsetBeforeCursor(doc), row.Charset);
  }
  EXPECT_EQ(SendMessageW(edit.Handle(), WM_UNICHAR, UNICODE_NOCHAR, 0), TRUE)
      << "the window says it takes characters as WM_UNICHAR";
}

}  // namespace

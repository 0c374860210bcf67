#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "richtext/editing/wprtf_text_input.h"
#include "tests/richtext/editor/win/editor_form.h"

namespace {

// A short text with the cursor inside it and `font` as the typing font.
TWPRTFTextInput& TypingIn(TEditorForm& form, const char* font) {
  form.Load("ab^c");
  TWPRTFTextInput& doc = form.Doc();
  doc.CurrentAttr.Font = static_cast<std::uint8_t>(doc.Header.AddFontName(font));
  return doc;
}

// Input-language switches (the character sets they carry, in order) on a control typing in
// `StartFont`, and the typing font they leave; no expected character set means the start font's
// stays as it was.
struct TLanguageCase {
  const char* Name;
  const char* StartFont;
  std::vector<int> Charsets;
  bool SwitchingOff;
  const char* ExpectedFont;
  std::optional<int> ExpectedCharset;
};

const TLanguageCase kLanguageCases[] = {
    {"CyrillicFace", TEditorForm::kFont, {RUSSIAN_CHARSET}, false, "DejaVu Sans Cyrillic", RUSSIAN_CHARSET},
    {"FromOneScriptToAnother",
     TEditorForm::kFont,
     {RUSSIAN_CHARSET, GREEK_CHARSET},
     false,
     "DejaVu Sans Greek",
     GREEK_CHARSET},
    {"BackToAnsiDropsTheScript",
     TEditorForm::kFont,
     {GREEK_CHARSET, ANSI_CHARSET},
     false,
     "DejaVu Sans",
     ANSI_CHARSET},
    {"SwitchingDeactivated", TEditorForm::kFont, {RUSSIAN_CHARSET}, true, "DejaVu Sans", std::nullopt},
    {"FontTheSystemLacks", "No Such Face", {RUSSIAN_CHARSET}, false, "No Such Face", std::nullopt},
};

class InputLanguageTest : public ::testing::TestWithParam<TLanguageCase> {
 protected:
  wintest::TWatchdog Watchdog;
};

TEST_P(InputLanguageTest, TheTypingFontFollowsTheInputLanguage) {
  const TLanguageCase& c = GetParam();
  TEditorForm form(300, 120);
  TWPRTFTextInput& doc = TypingIn(form, c.StartFont);
  TWPCustomRtfEdit& edit = form.Edit();
  if (c.SwitchingOff) edit.SetEditOptions(edit.EditOptions() | wpDeactivateCharsetSwitching);
  const int startCharset = doc.Header.Font(doc.CurrentAttr.Font).Charset;
  for (const int charset : c.Charsets) {
    SendMessageA(edit.Handle(), WM_INPUTLANGCHANGE, static_cast<WPARAM>(charset), 0);
  }
  const TFontEntry& font = doc.Header.Font(doc.CurrentAttr.Font);
  EXPECT_EQ(font.Name, c.ExpectedFont);
  EXPECT_EQ(font.Charset, c.ExpectedCharset.value_or(startCharset));
  EXPECT_FALSE(edit.Modified);
}

INSTANTIATE_TEST_SUITE_P(Languages, InputLanguageTest, ::testing::ValuesIn(kLanguageCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(InputLanguage, TheSameLanguageAgainLeavesAFontChosenSinceAlone) {
  wintest::TWatchdog watchdog;
  TEditorForm form(300, 120);
  TWPRTFTextInput& doc = TypingIn(form, TEditorForm::kFont);
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SwitchFontCharset(RUSSIAN_CHARSET);
  const int chosen = doc.Header.AddFontName("Chosen Face");
  doc.CurrentAttr.Font = static_cast<std::uint8_t>(chosen);
  edit.SwitchFontCharset(RUSSIAN_CHARSET);
  EXPECT_EQ(doc.CurrentAttr.Font, chosen);
}

TEST(InputLanguage, TextTypedAfterASwitchIsInTheNewFace) {
  wintest::TWatchdog watchdog;
  TEditorForm form(300, 120);
  TWPRTFTextInput& doc = TypingIn(form, TEditorForm::kFont);
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SetFocus();
  SendMessageA(edit.Handle(), WM_INPUTLANGCHANGE, RUSSIAN_CHARSET, 0);
  wintest::PressKey({'X'});
  const TParagraph* par = doc.ParagraphByIndex(0);
  EXPECT_EQ(doc.Header.Font(par->FirstLine->Attrs[2].Font).Name, "DejaVu Sans Cyrillic");
}

}  // namespace

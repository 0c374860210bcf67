#include "richtext/model/component_strings.h"

#include <gtest/gtest.h>

#include <string>

#include "richtext/model/wp_defs.h"

namespace {

// The engine loads the component's texts without a program registering a loader, each language's
// copy at its offset and in its code page.
TEST(ComponentStringsTest, LoadsEachLanguagesTextThroughTheEngineHook) {
  struct TCase {
    TSpellLanguageType Language;
    int Id;
    const char* Expected;
  };
  const TCase cases[] = {
      {TSpellLanguageType::ltEnglish, 56529, "Text not found"},
      {TSpellLanguageType::ltEnglish, 52073, "Delete &All"},
      {TSpellLanguageType::ltGerman, 52020, "Seitenr\xE4nder"},
      {TSpellLanguageType::ltRussian, 56529, "\xD2\xE5\xEA\xF1\xF2 \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED"},
      {TSpellLanguageType::ltStdPortuguese, 56525, "Guardar o texto alterado?"},
      {TSpellLanguageType::ltSwedish, 56563, "Justerad"},
      {TSpellLanguageType::ltSpanish, 52000, "Aceptar"},
  };
  for (const TCase& c : cases) {
    StringOffset = ComponentStringOffset(c.Language);
    std::string text = "stale";
    WPLoadStr(c.Id, text);
    EXPECT_EQ(text, c.Expected) << c.Id << " at offset " << StringOffset;
  }
  StringOffset = 0;
}

TEST(ComponentStringsTest, OffsetsFollowTheLanguageTableAndKeepRussianApart) {
  EXPECT_EQ(ComponentStringOffset(TSpellLanguageType::ltEnglish), 0);
  EXPECT_EQ(ComponentStringOffset(TSpellLanguageType::ltGerman), 200);
  EXPECT_EQ(ComponentStringOffset(TSpellLanguageType::ltStdPortuguese), 2000);
  EXPECT_EQ(ComponentStringOffset(TSpellLanguageType::ltRussian), RussianStringOffset);
}

TEST(ComponentStringsTest, IdsOutsideTheTableHaveNoText) {
  std::string text;
  for (const int id : {0, 52002, 52091, 56500, 56566, 52000 + 300, 56529 + 2200})
    EXPECT_FALSE(ComponentStringResource(id, text)) << id;
}

}  // namespace

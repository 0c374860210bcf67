#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/language_table.h"
#include "common/win/app_language.h"
#include "tests/support/win/interface_languages.h"
#include "tests/support/win/layout_check.h"
#include "tests/support/win/win_test_support.h"
#include "win/form.h"

// A shown window of the library in every interface language in turn, as the user switches it: its
// caption is the one `captions` gives for the language (languages without one are not compared)
// and its layout passes the check, which leaves a picture of each. English comes back at the end.
inline void ExpectCaptionsAndLayoutInEveryLanguage(TCustomForm& window, const std::string& formName,
                                                   const std::map<std::string, std::string>& captions) {
  for (std::size_t language = 0; language < wintest::kInterfaceLanguageCount; ++language) {
    const std::string name = wintest::kInterfaceLanguageNames[language];
    for (const TLanguageRow& row : LanguageTable)
      if (static_cast<std::size_t>(row.SpellLanguage) == language) ApplyLanguage(row.LangID, nullptr);
    wintest::Pump();
    if (captions.contains(name)) {
      EXPECT_EQ(window.Caption(), captions.at(name)) << name;
    }
    wintest::ExpectGoodLayout(window, {formName, name, {}});
  }
  ApplyLanguage(LanguageTable[0].LangID, nullptr);
}

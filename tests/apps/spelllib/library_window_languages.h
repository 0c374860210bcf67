#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/language_table.h"
#include "common/win/app_language.h"
#include "tests/support/win/interface_languages.h"
#include "tests/support/win/interface_texts.h"
#include "tests/support/win/layout_check.h"
#include "tests/support/win/win_test_support.h"
#include "win/form.h"

// A shown window of the library in every interface language in turn, as the user switches it: its
// caption is the one `captions` gives for the language (languages without one are not compared)
// and its layout passes the check, which leaves a picture of each. English comes back at the end.
// Answers the window's texts in each language, by the language's name.
// `moreTexts` adds texts the window shows outside its controls (its menus' captions).
inline std::map<std::string, std::vector<std::string>> ExpectCaptionsAndLayoutInEveryLanguage(
    TCustomForm& window, const std::string& formName, const std::map<std::string, std::string>& captions,
    const std::function<void(std::vector<std::string>&)>& moreTexts = {}) {
  std::map<std::string, std::vector<std::string>> texts;
  for (std::size_t language = 0; language < wintest::kInterfaceLanguageCount; ++language) {
    const std::string name = wintest::kInterfaceLanguageNames[language];
    for (const TLanguageRow& row : LanguageTable)
      if (static_cast<std::size_t>(row.SpellLanguage) == language) ApplyLanguage(row.LangID, nullptr);
    wintest::Pump();
    if (captions.contains(name)) {
      EXPECT_EQ(window.Caption(), captions.at(name)) << name;
    }
    wintest::ExpectGoodLayout(window, {formName, name, {}});
    texts[name] = wintest::InterfaceTextsOf(window);
    if (moreTexts) moreTexts(texts[name]);
  }
  ApplyLanguage(LanguageTable[0].LangID, nullptr);
  return texts;
}

// Every text of the window has a wording of its own in each language `captions` names, but English and
// the wordings a language shares with it.
inline void ExpectOwnWordings(const std::map<std::string, std::vector<std::string>>& texts,
                              const std::map<std::string, std::string>& captions, const std::string& formName,
                              const std::vector<wintest::TSharedWording>& shared = {}) {
  const std::vector<std::string>& english = texts.at("English");
  for (const auto& [name, translated] : texts) {
    if (name == "English" || !captions.contains(name)) continue;
    EXPECT_EQ(translated.size(), english.size()) << formName << " in " << name;
    EXPECT_EQ(wintest::UntranslatedTexts(english, translated, name, shared), std::vector<std::string>{})
        << formName << " in " << name;
  }
}

#include "apps/editor/editor_settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "apps/editor/stay_resident.h"
#include "tests/apps/editor/exact_settings_store.h"

namespace {

TEST(EditorSettings, AnEmptyRegistryGivesTheFirstStartSettings) {
  TExactSettingsStore program;
  TExactSettingsStore tray;
  const TEditorSettings settings = ReadEditorSettings(program, tray);
  EXPECT_TRUE(settings.StatusBarVisible && settings.HorizRuler && settings.VertRuler &&
              settings.MultilineTabs);
  EXPECT_EQ(settings.TabPosition, 0);
  EXPECT_EQ(settings.ZoomSetting, 100);
  EXPECT_EQ(settings.LayoutMode, 0);
  EXPECT_EQ(settings.AutoZoom, 0);
  const TNewDocumentDefaults& page = settings.NewDocument;
  EXPECT_EQ(page.PageWidth, 12240);
  EXPECT_EQ(page.PageHeight, 15840);
  for (int margin : {page.TopMargin, page.BottomMargin, page.LeftMargin, page.RightMargin})
    EXPECT_EQ(margin, 720);
  EXPECT_EQ(page.TabStop, 720);
  EXPECT_FALSE(page.Landscape);
  EXPECT_EQ(page.FontName, "Arial");
  EXPECT_EQ(page.FontSize, 10);
  EXPECT_EQ(settings.OpenFilter, DefaultFileFilter);
  EXPECT_EQ(settings.SaveFilter, DefaultFileFilter);
  EXPECT_EQ(settings.HighlightColor, 0x00FFFF);
  EXPECT_EQ(settings.MruLimit, 9);
  EXPECT_EQ(settings.MaxMruWidth, 200);
  EXPECT_TRUE(settings.EnglishUnits);
  EXPECT_FALSE(settings.MultipleInstance);
  EXPECT_EQ(settings.QuoteChars, ">");
}

// One stored value each, and what the window gets: numbers out of range are clamped, choices out of
// range and text that is no number read as the default.
TEST(EditorSettings, StoredValuesAreClampedBeforeUse) {
  using TField = std::function<std::string(const TEditorSettings&)>;
  auto number = [](std::int32_t TEditorSettings::*field) -> TField {
    return [field](const TEditorSettings& s) { return std::to_string(s.*field); };
  };
  auto page = [](std::int32_t TNewDocumentDefaults::*field) -> TField {
    return [field](const TEditorSettings& s) { return std::to_string(s.NewDocument.*field); };
  };
  const TField fontName = [](const TEditorSettings& s) { return s.NewDocument.FontName; };
  const TField landscape = [](const TEditorSettings& s) { return std::to_string(s.NewDocument.Landscape); };
  struct TCase {
    std::string_view Name;
    std::string Stored;
    TField Field;
    std::string Expected;
  };
  const TCase cases[] = {
      {OptionNames::MruLimit, "abc", number(&TEditorSettings::MruLimit), "9"},
      {OptionNames::MruLimit, "150", number(&TEditorSettings::MruLimit), "99"},
      {OptionNames::MruLimit, "-3", number(&TEditorSettings::MruLimit), "0"},
      {OptionNames::MruLimit, "0", number(&TEditorSettings::MruLimit), "0"},
      {OptionNames::MruLimit, "20", number(&TEditorSettings::MruLimit), "20"},
      {OptionNames::MaxMruWidth, "-5", number(&TEditorSettings::MaxMruWidth), "-1"},
      {OptionNames::MaxMruWidth, "-1", number(&TEditorSettings::MaxMruWidth), "-1"},
      {OptionNames::TabPosition, "3", number(&TEditorSettings::TabPosition), "3"},
      {OptionNames::TabPosition, "7", number(&TEditorSettings::TabPosition), "0"},
      {OptionNames::ZoomSetting, "5", number(&TEditorSettings::ZoomSetting), "10"},
      {OptionNames::ZoomSetting, "99999", number(&TEditorSettings::ZoomSetting), "1000"},
      {OptionNames::AutoZoom, "3", number(&TEditorSettings::AutoZoom), "0"},
      {OptionNames::LayoutMode, "2", number(&TEditorSettings::LayoutMode), "2"},
      {OptionNames::LayoutMode, "-1", number(&TEditorSettings::LayoutMode), "0"},
      {OptionNames::FontColor, "-1", number(&TEditorSettings::FontColor), "0"},
      {OptionNames::HighlightColor, "16777216", number(&TEditorSettings::HighlightColor), "65535"},
      {OptionNames::HighlightColor, "255", number(&TEditorSettings::HighlightColor), "255"},
      {OptionNames::PageWidth, "0", page(&TNewDocumentDefaults::PageWidth), "1440"},
      {OptionNames::PageHeight, "2147483647", page(&TNewDocumentDefaults::PageHeight), "63360"},
      {OptionNames::LeftMargin, "-720", page(&TNewDocumentDefaults::LeftMargin), "0"},
      {OptionNames::TabStop, "0", page(&TNewDocumentDefaults::TabStop), "1"},
      {OptionNames::FontSize, "0", page(&TNewDocumentDefaults::FontSize), "1"},
      {OptionNames::FontSize, "12", page(&TNewDocumentDefaults::FontSize), "12"},
      {OptionNames::FontName, "", fontName, "Arial"},
      {OptionNames::FontName, std::string(40, 'W'), fontName, "Arial"},
      {OptionNames::FontName, "Times New Roman", fontName, "Times New Roman"},
      {OptionNames::Landscape, "1", landscape, "1"},
  };
  for (const TCase& c : cases) {
    TExactSettingsStore program;
    TExactSettingsStore tray;
    program.WriteString(OptionsSection, c.Name, c.Stored);
    EXPECT_EQ(c.Field(ReadEditorSettings(program, tray)), c.Expected) << "'" << c.Name << "' = " << c.Stored;
  }
}

// The names are the registry's bytes: a name with its padding lost reads as missing.
TEST(EditorSettings, SavingWritesEveryValueUnderItsExactNameAndReadsBack) {
  TExactSettingsStore program;
  TExactSettingsStore tray;
  TEditorSettings saved;
  saved.FindText = "needle";
  saved.OpenInitialDir = "C:\\Letters";
  saved.StatusBarVisible = false;
  saved.NewDocument.PageWidth = 11906;
  saved.NewDocument.FontName = "Courier New";
  saved.EnglishUnits = false;
  saved.MruLimit = 15;
  saved.QuoteChars = ">|";
  WriteEditorSettings(saved, program, tray);

  std::set<std::string> names;
  for (const auto& [name, value] : program.Sections[OptionsSection]) names.insert(name);
  const std::set<std::string> expected = {"FindDialog1_FindText",
                                          "ReplaceDialog1_FindText",
                                          "OpenDialog1_Filter",
                                          "OpenDialog1_InitialDir",
                                          "SaveDialog1_Filter",
                                          "SaveDialog1_InitialDir",
                                          "StatusBar_Visible",
                                          "ViewHorizRuler",
                                          "ViewVertRuler",
                                          "Multiline Tabs",
                                          "FontColor",
                                          "HighlightColor",
                                          "NewDocumentDefaultPageWidth   ",
                                          "NewDocumentDefaultPageHeight  ",
                                          "NewDocumentDefaultTopMargin   ",
                                          "NewDocumentDefaultBottomMargin",
                                          "NewDocumentDefaultLeftMargin  ",
                                          "NewDocumentDefaultRightMargin ",
                                          "NewDocumentDefaultLandscape   ",
                                          "NewDocumentDefaultTabStop     ",
                                          "NewDocumentDefaultFontName    ",
                                          "NewDocumentDefaultFontSize    ",
                                          "MeasurementUnitsEnglish       ",
                                          "Tab Position",
                                          "Max MRU Width",
                                          "MRU Limit"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(program.Sections[OptionsSection]["StatusBar_Visible"], "0");
  EXPECT_EQ(program.Sections[OptionsSection]["NewDocumentDefaultPageWidth   "], "11906");
  EXPECT_EQ(tray.Sections[OptionsSection][QuoteCharactersValue], ">|");

  const TEditorSettings read = ReadEditorSettings(program, tray);
  EXPECT_EQ(read.FindText, "needle");
  EXPECT_EQ(read.OpenInitialDir, "C:\\Letters");
  EXPECT_FALSE(read.StatusBarVisible);
  EXPECT_EQ(read.NewDocument.PageWidth, 11906);
  EXPECT_EQ(read.NewDocument.FontName, "Courier New");
  EXPECT_FALSE(read.EnglishUnits);
  EXPECT_EQ(read.MruLimit, 15);
  EXPECT_EQ(read.QuoteChars, ">|");
}

// The holders read the decimal text the tray program writes: "30" is half an hour, never 0x30.
TEST(EditorSettings, StayResidentMinutesAreClampedToOneMinuteToADay) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {nullptr, 60}, {"20", 20}, {"30", 30},  {"0", 1},     {"-5", 1},   {"1440", 1440}, {"100000", 1440},
      {"soon", 60},  {"", 60},   {"$30", 60}, {"0x30", 60}, {" 30", 60}, {"2.5", 60}};
  for (const auto& [stored, expected] : cases) {
    TExactSettingsStore tray;
    if (stored != nullptr) tray.WriteString(OptionsSection, StayResidentValue, stored);
    EXPECT_EQ(ReadStayResidentMinutes(tray), expected) << (stored ? stored : "(missing)");
  }
}

}  // namespace

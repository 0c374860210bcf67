#include "apps/editor/editor_settings.h"

#include <algorithm>

#include "base/ini_file.h"

namespace {

// A number clamped into [low, high].
std::int32_t ReadClamped(TCustomIniFile& store, std::string_view name, std::int32_t fallback,
                         std::int32_t low, std::int32_t high) {
  return std::clamp(store.ReadInteger(OptionsSection, name, fallback), low, high);
}

// A choice among [low, high]; anything else is not one of the choices and reads as the default.
std::int32_t ReadChoice(TCustomIniFile& store, std::string_view name, std::int32_t fallback, std::int32_t low,
                        std::int32_t high) {
  const std::int32_t value = store.ReadInteger(OptionsSection, name, fallback);
  return value < low || value > high ? fallback : value;
}

constexpr std::int32_t MaxColor = 0xFFFFFF;

TNewDocumentDefaults ReadNewDocument(TCustomIniFile& store) {
  using S = TEditorSettings;
  const TNewDocumentDefaults defaults;
  TNewDocumentDefaults page;
  page.PageWidth =
      ReadClamped(store, OptionNames::PageWidth, defaults.PageWidth, S::MinPageTwips, S::MaxPageTwips);
  page.PageHeight =
      ReadClamped(store, OptionNames::PageHeight, defaults.PageHeight, S::MinPageTwips, S::MaxPageTwips);
  page.TopMargin = ReadClamped(store, OptionNames::TopMargin, defaults.TopMargin, 0, S::MaxMarginTwips);
  page.BottomMargin =
      ReadClamped(store, OptionNames::BottomMargin, defaults.BottomMargin, 0, S::MaxMarginTwips);
  page.LeftMargin = ReadClamped(store, OptionNames::LeftMargin, defaults.LeftMargin, 0, S::MaxMarginTwips);
  page.RightMargin = ReadClamped(store, OptionNames::RightMargin, defaults.RightMargin, 0, S::MaxMarginTwips);
  page.Landscape = store.ReadBool(OptionsSection, OptionNames::Landscape, defaults.Landscape);
  // A tab stop of nothing would put every tab at the same place.
  page.TabStop = ReadClamped(store, OptionNames::TabStop, defaults.TabStop, 1, S::MaxMarginTwips);
  page.FontName = store.ReadString(OptionsSection, OptionNames::FontName, defaults.FontName);
  if (page.FontName.empty() || page.FontName.size() > S::MaxFontNameLength) page.FontName = defaults.FontName;
  page.FontSize = ReadClamped(store, OptionNames::FontSize, defaults.FontSize, 1, S::MaxFontSize);
  return page;
}

void WriteNewDocument(const TNewDocumentDefaults& page, TCustomIniFile& store) {
  store.WriteInteger(OptionsSection, OptionNames::PageWidth, page.PageWidth);
  store.WriteInteger(OptionsSection, OptionNames::PageHeight, page.PageHeight);
  store.WriteInteger(OptionsSection, OptionNames::TopMargin, page.TopMargin);
  store.WriteInteger(OptionsSection, OptionNames::BottomMargin, page.BottomMargin);
  store.WriteInteger(OptionsSection, OptionNames::LeftMargin, page.LeftMargin);
  store.WriteInteger(OptionsSection, OptionNames::RightMargin, page.RightMargin);
  store.WriteBool(OptionsSection, OptionNames::Landscape, page.Landscape);
  store.WriteInteger(OptionsSection, OptionNames::TabStop, page.TabStop);
  store.WriteString(OptionsSection, OptionNames::FontName, page.FontName);
  store.WriteInteger(OptionsSection, OptionNames::FontSize, page.FontSize);
}

}  // namespace

TEditorSettings ReadEditorSettings(TCustomIniFile& program, TCustomIniFile& tray) {
  using S = TEditorSettings;
  const S defaults;
  S settings;
  settings.QuoteChars = tray.ReadString(OptionsSection, QuoteCharactersValue, defaults.QuoteChars);
  auto text = [&program](std::string_view name, const std::string& fallback) {
    return program.ReadString(OptionsSection, name, fallback);
  };
  auto flag = [&program](std::string_view name, bool fallback) {
    return program.ReadBool(OptionsSection, name, fallback);
  };
  settings.FindText = text(OptionNames::FindText, defaults.FindText);
  settings.ReplaceFindText = text(OptionNames::ReplaceFindText, defaults.ReplaceFindText);
  settings.OpenFilter = text(OptionNames::OpenFilter, defaults.OpenFilter);
  settings.OpenInitialDir = text(OptionNames::OpenInitialDir, defaults.OpenInitialDir);
  settings.SaveFilter = text(OptionNames::SaveFilter, defaults.SaveFilter);
  settings.SaveInitialDir = text(OptionNames::SaveInitialDir, defaults.SaveInitialDir);
  settings.StatusBarVisible = flag(OptionNames::StatusBarVisible, defaults.StatusBarVisible);
  settings.HorizRuler = flag(OptionNames::HorizRuler, defaults.HorizRuler);
  settings.VertRuler = flag(OptionNames::VertRuler, defaults.VertRuler);
  settings.MultilineTabs = flag(OptionNames::MultilineTabs, defaults.MultilineTabs);
  settings.FontColor = ReadChoice(program, OptionNames::FontColor, defaults.FontColor, 0, MaxColor);
  settings.HighlightColor =
      ReadChoice(program, OptionNames::HighlightColor, defaults.HighlightColor, 0, MaxColor);
  settings.NewDocument = ReadNewDocument(program);
  settings.EnglishUnits = flag(OptionNames::EnglishUnits, defaults.EnglishUnits);
  settings.TabPosition = ReadChoice(program, OptionNames::TabPosition, defaults.TabPosition, 0, 3);
  settings.MaxMruWidth =
      ReadClamped(program, OptionNames::MaxMruWidth, defaults.MaxMruWidth, -1, S::MaxMruWidthPixels);
  settings.MruLimit = ReadClamped(program, OptionNames::MruLimit, defaults.MruLimit, 0, S::MaxMruLimit);
  settings.MultipleInstance = ReadMultipleInstance(program);
  settings.ZoomSetting =
      ReadClamped(program, OptionNames::ZoomSetting, defaults.ZoomSetting, S::MinZoom, S::MaxZoom);
  settings.AutoZoom = ReadChoice(program, OptionNames::AutoZoom, defaults.AutoZoom, 0, 2);
  settings.LayoutMode = ReadChoice(program, OptionNames::LayoutMode, defaults.LayoutMode, 0, 2);
  settings.ShowLoadingTime = flag(OptionNames::LoadingTime, defaults.ShowLoadingTime);
  return settings;
}

bool ReadMultipleInstance(TCustomIniFile& program) {
  return program.ReadBool(OptionsSection, OptionNames::MultipleInstance, false);
}

void WriteEditorSettings(const TEditorSettings& settings, TCustomIniFile& program, TCustomIniFile& tray) {
  program.WriteString(OptionsSection, OptionNames::FindText, settings.FindText);
  program.WriteString(OptionsSection, OptionNames::ReplaceFindText, settings.ReplaceFindText);
  program.WriteString(OptionsSection, OptionNames::OpenFilter, settings.OpenFilter);
  program.WriteString(OptionsSection, OptionNames::OpenInitialDir, settings.OpenInitialDir);
  program.WriteString(OptionsSection, OptionNames::SaveFilter, settings.SaveFilter);
  program.WriteString(OptionsSection, OptionNames::SaveInitialDir, settings.SaveInitialDir);
  program.WriteBool(OptionsSection, OptionNames::StatusBarVisible, settings.StatusBarVisible);
  program.WriteBool(OptionsSection, OptionNames::HorizRuler, settings.HorizRuler);
  program.WriteBool(OptionsSection, OptionNames::VertRuler, settings.VertRuler);
  program.WriteBool(OptionsSection, OptionNames::MultilineTabs, settings.MultilineTabs);
  program.WriteInteger(OptionsSection, OptionNames::FontColor, settings.FontColor);
  program.WriteInteger(OptionsSection, OptionNames::HighlightColor, settings.HighlightColor);
  WriteNewDocument(settings.NewDocument, program);
  program.WriteBool(OptionsSection, OptionNames::EnglishUnits, settings.EnglishUnits);
  program.WriteInteger(OptionsSection, OptionNames::TabPosition, settings.TabPosition);
  program.WriteInteger(OptionsSection, OptionNames::MaxMruWidth, settings.MaxMruWidth);
  program.WriteInteger(OptionsSection, OptionNames::MruLimit, settings.MruLimit);
  tray.WriteString(OptionsSection, QuoteCharactersValue, settings.QuoteChars);
}

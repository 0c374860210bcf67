#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TCustomIniFile;

// Where the editor keeps its settings: a key of the current user's registry, one sub-key per
// section, every value a string.
inline constexpr char EditorSettingsKey[] = "Software\\Quillmere\\KestoEditor";
inline constexpr char OptionsSection[] = "Options";
// The tray program's key, which holds the quote characters the editor shares with it.
inline constexpr char TraySettingsKey[] = "SOFTWARE\\Quillmere\\Nimbet";
inline constexpr char QuoteCharactersValue[] = "QuoteCharacters";
inline constexpr char DefaultQuoteCharacters[] = ">";

// The filter of the open and save dialogs until the user's own is stored.
inline constexpr char DefaultFileFilter[] =
    "Rich Text (*.rtf)|*.rtf|Plain Text (*.txt)|*.txt|HTML as Plain Text (*.htm)|*.htm;*.html|All Files "
    "(*.*)|*.*";

// The value names of the "Options" section. The new-document names are stored padded with blanks to
// thirty characters, as earlier versions of the program wrote them, so the names here are the bytes
// the registry holds.
namespace OptionNames {
inline constexpr std::string_view FindText = "FindDialog1_FindText";
inline constexpr std::string_view ReplaceFindText = "ReplaceDialog1_FindText";
inline constexpr std::string_view OpenFilter = "OpenDialog1_Filter";
inline constexpr std::string_view OpenInitialDir = "OpenDialog1_InitialDir";
inline constexpr std::string_view SaveFilter = "SaveDialog1_Filter";
inline constexpr std::string_view SaveInitialDir = "SaveDialog1_InitialDir";
inline constexpr std::string_view StatusBarVisible = "StatusBar_Visible";
inline constexpr std::string_view HorizRuler = "ViewHorizRuler";
inline constexpr std::string_view VertRuler = "ViewVertRuler";
inline constexpr std::string_view MultilineTabs = "Multiline Tabs";
inline constexpr std::string_view FontColor = "FontColor";
inline constexpr std::string_view HighlightColor = "HighlightColor";
inline constexpr std::string_view PageWidth = "NewDocumentDefaultPageWidth   ";
inline constexpr std::string_view PageHeight = "NewDocumentDefaultPageHeight  ";
inline constexpr std::string_view TopMargin = "NewDocumentDefaultTopMargin   ";
inline constexpr std::string_view BottomMargin = "NewDocumentDefaultBottomMargin";
inline constexpr std::string_view LeftMargin = "NewDocumentDefaultLeftMargin  ";
inline constexpr std::string_view RightMargin = "NewDocumentDefaultRightMargin ";
inline constexpr std::string_view Landscape = "NewDocumentDefaultLandscape   ";
inline constexpr std::string_view TabStop = "NewDocumentDefaultTabStop     ";
inline constexpr std::string_view FontName = "NewDocumentDefaultFontName    ";
inline constexpr std::string_view FontSize = "NewDocumentDefaultFontSize    ";
inline constexpr std::string_view EnglishUnits = "MeasurementUnitsEnglish       ";
inline constexpr std::string_view TabPosition = "Tab Position";
inline constexpr std::string_view MaxMruWidth = "Max MRU Width";
inline constexpr std::string_view MruLimit = "MRU Limit";
inline constexpr std::string_view MultipleInstance = "MultipleInstance";
inline constexpr std::string_view ZoomSetting = "ZoomSetting";
inline constexpr std::string_view AutoZoom = "AutoZoom";
inline constexpr std::string_view LayoutMode = "LayoutMode";
inline constexpr std::string_view LoadingTime = "DEBUG_LoadingTime";
}  // namespace OptionNames

// Page, tab stop and font of every new document, in twips and points.
struct TNewDocumentDefaults {
  std::int32_t PageWidth = 12240;
  std::int32_t PageHeight = 15840;
  std::int32_t TopMargin = 720;
  std::int32_t BottomMargin = 720;
  std::int32_t LeftMargin = 720;
  std::int32_t RightMargin = 720;
  bool Landscape = false;
  std::int32_t TabStop = 720;
  std::string FontName = "Arial";
  std::int32_t FontSize = 10;
};

// The main window's settings of the "Options" section, each clamped to what the window can use when
// read: the registry is outside input, and a value another program or an older version wrote must
// not reach a control out of range. A value that is missing or not a number reads as its default.
struct TEditorSettings {
  std::string FindText;
  std::string ReplaceFindText;
  std::string OpenFilter = DefaultFileFilter;
  std::string OpenInitialDir;
  std::string SaveFilter = DefaultFileFilter;
  std::string SaveInitialDir;
  bool StatusBarVisible = true;
  bool HorizRuler = true;
  bool VertRuler = true;
  bool MultilineTabs = true;
  std::int32_t FontColor = 0;
  std::int32_t HighlightColor = 0x00FFFF;
  TNewDocumentDefaults NewDocument;
  bool EnglishUnits = true;
  // 0 top, 1 bottom, 2 left, 3 right.
  std::int32_t TabPosition = 0;
  // Pixels an entry of the recent-files menu may take; -1 shows entries whole.
  std::int32_t MaxMruWidth = 200;
  // The recent-files list holds this number plus one entries.
  std::int32_t MruLimit = 9;
  bool MultipleInstance = false;
  // Zoom in percent, auto-zoom (0 off, 1 page width, 2 full page) and layout mode (0 normal,
  // 1 normal with page breaks, 2 print layout) of new pages.
  std::int32_t ZoomSetting = 100;
  std::int32_t AutoZoom = 0;
  std::int32_t LayoutMode = 0;
  bool ShowLoadingTime = false;
  std::string QuoteChars = DefaultQuoteCharacters;

  static constexpr std::int32_t MaxMruLimit = 99;
  static constexpr std::int32_t MinZoom = 10;
  static constexpr std::int32_t MaxZoom = 1000;
  static constexpr std::int32_t MinPageTwips = 1440;
  static constexpr std::int32_t MaxPageTwips = 63360;
  static constexpr std::int32_t MaxMarginTwips = 14400;
  static constexpr std::int32_t MaxFontSize = 1638;
  static constexpr std::int32_t MaxMruWidthPixels = 4096;
  // Longer names are no font the system can make.
  static constexpr std::size_t MaxFontNameLength = 31;
};

// Reads the "Options" values from the program's settings and the quote characters from the tray
// program's.
TEditorSettings ReadEditorSettings(TCustomIniFile& program, TCustomIniFile& tray);
// Writes every value the main window saves: the "Options" values (not the instance, zoom and layout
// values, which their commands store at once) and the quote characters into the tray program's key.
void WriteEditorSettings(const TEditorSettings& settings, TCustomIniFile& program, TCustomIniFile& tray);
// Only the instance setting, which the program reads before it makes any window.
bool ReadMultipleInstance(TCustomIniFile& program);

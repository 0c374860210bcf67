#pragma once

#include <string>

#include "apps/tray/about_dialog_form.h"

// What the About dialog shows: the program's name and version, its copyright line, the maker's
// web address, and whether this is the edition made for a firm (a layout of its own).
struct TAboutBoxContent {
  std::string Title;
  std::string Version;
  std::string Copyright;
  std::string Url;
  bool Firm = false;
};

// Where the firm edition's wider picture pushes the title and the etched line.
struct TAboutLayout {
  static constexpr int TitleLeft = 145;
  static constexpr int FirmTitleLeft = 116;
  static constexpr int FirmLineLeft = 115;
  static constexpr int FirmLineWidth = 310;
};

// Fills the form for the content, shows it modally and releases it.
void RunAboutDialog(TAboutDialogForm& form, const TAboutBoxContent& content);
// The filling alone.
void FillAboutDialog(TAboutDialogForm& form, const TAboutBoxContent& content);

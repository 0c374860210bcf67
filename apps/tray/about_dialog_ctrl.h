#pragma once

#include <string>

#include "apps/tray/about_dialog_form.h"

// How a program shows the dialog. The tray program, opened from the notification area without a
// window of its own in front, arranges the picture, title and etched line for its edition and
// brings the dialog to the foreground; the editor, opened from its active main window, shows the
// form as it is laid out.
enum class TAboutBoxStyle { ArrangedInFront, AsDesigned };

// What the About dialog shows: the program's name and version, its copyright line, the maker's
// web address, and whether this is the edition made for a firm (a layout of its own).
struct TAboutBoxContent {
  std::string Title;
  std::string Version;
  std::string Copyright;
  std::string Url;
  bool Firm = false;
  TAboutBoxStyle Style = TAboutBoxStyle::ArrangedInFront;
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

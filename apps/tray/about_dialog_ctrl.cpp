#include "apps/tray/about_dialog_ctrl.h"

namespace {

constexpr const char* kVersionPrefix = " v";
constexpr const char* kWebsitePrefix = "Web site: ";

}  // namespace

void FillAboutDialog(TAboutDialogForm& form, const TAboutBoxContent& content) {
  form.ShowGlyph(content.Firm);
  const std::string title = content.Title + kVersionPrefix + content.Version;
  form.SetCopyright(content.Copyright);
  form.ShowCompany(content.Firm);
  if (content.Firm) {
    form.SetAppTitle(title, TAboutLayout::FirmTitleLeft);
    form.PlaceEtchedLine(TAboutLayout::FirmLineLeft, TAboutLayout::FirmLineWidth);
  } else {
    form.SetAppTitle(title, TAboutLayout::TitleLeft);
  }
  form.SetWebsite(kWebsitePrefix + content.Url, content.Url);
}

void RunAboutDialog(TAboutDialogForm& form, const TAboutBoxContent& content) {
  FillAboutDialog(form, content);
  form.ShowModalDialog();
  form.Release();
}

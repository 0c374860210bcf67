#include "apps/tray/about_dialog_ctrl.h"

namespace {

constexpr const char* kVersionPrefix = " v";
constexpr const char* kWebsitePrefix = "Web site: ";

// The firm edition's wider picture pushes the title and the etched line to the left.
void ArrangeForEdition(TAboutDialogForm& form, bool firm) {
  form.ShowGlyph(firm);
  if (firm) {
    form.PlaceAppTitle(TAboutLayout::FirmTitleLeft);
    form.PlaceEtchedLine(TAboutLayout::FirmLineLeft, TAboutLayout::FirmLineWidth);
  } else {
    form.PlaceAppTitle(TAboutLayout::TitleLeft);
  }
}

}  // namespace

void FillAboutDialog(TAboutDialogForm& form, const TAboutBoxContent& content) {
  form.SetAppTitle(content.Title + kVersionPrefix + content.Version);
  form.SetCopyright(content.Copyright);
  form.ShowCompany(content.Firm);
  if (content.Style == TAboutBoxStyle::ArrangedInFront) ArrangeForEdition(form, content.Firm);
  form.SetWebsite(kWebsitePrefix + content.Url, content.Url);
}

void RunAboutDialog(TAboutDialogForm& form, const TAboutBoxContent& content) {
  FillAboutDialog(form, content);
  form.ShowModalDialog(content.Style == TAboutBoxStyle::ArrangedInFront);
  form.Release();
}

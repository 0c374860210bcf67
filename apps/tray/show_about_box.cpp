#include "apps/tray/show_about_box.h"

#include "apps/tray/frm_about.h"

void ShowAboutBox(const std::string& title, const std::string& version, const std::string& copyright,
                  HICON icon, bool firm, const std::string& url, TLangDispatcher* languages,
                  TAboutBoxStyle style) {
  auto* form = new TfrmAbout(nullptr);
  form->SetPicture(icon);
  if (languages) form->siLangAbout->SetDispatcher(languages);
  RunAboutDialog(*form, {title, version, copyright, url, firm, style});
}

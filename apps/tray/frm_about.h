#pragma once

#include <string>

#include "apps/tray/about_dialog_form.h"
#include "common/win/ant_label.h"
#include "common/win/cx_bv_label.h"
#include "common/win/url_label.h"
#include "win/button.h"
#include "win/form.h"
#include "win/image.h"
#include "win/label.h"
#include "win/lang/lang_translator.h"

// The About dialog: the program's picture (or the firm edition's), its name and version, the
// copyright line, the maker's web address as a link and OK.
class TfrmAbout : public TForm, public TAboutDialogForm {
 public:
  static constexpr int DesignClientWidth = 442;
  static constexpr int DesignClientHeight = 223;
  static constexpr int AboutHelpContext = 3000;

  explicit TfrmAbout(TComponent* owner);

  void ShowGlyph(bool firmGlyph) override;
  void SetAppTitle(const std::string& caption) override;
  void PlaceAppTitle(int left) override;
  void SetCopyright(const std::string& text) override;
  void ShowCompany(bool visible) override;
  void PlaceEtchedLine(int left, int width) override;
  void SetWebsite(const std::string& caption, const std::string& url) override;
  void ShowModalDialog(bool inFront) override;
  void Release() override;

  // Both pictures show the program's icon.
  void SetPicture(HICON icon);

  TImage* imgBraskGlyph;
  TImage* imgAppGlyph;
  TantLabel* lblAppTitle;
  TLabel* lblCopyright;
  TLabel* lblCompany;
  TcxBvLabel* cxBvLabel1;
  TUrlLabel* ulbWebsite;
  TButton* btnOK;
  TLangTranslator* siLangAbout;

 protected:
  void DoShow() override;

 private:
  void CreateControls();
  void StyleTitle();
  void CreateTranslations();

  bool InFront_ = false;
};

#include "apps/tray/frm_about.h"

namespace {

template <typename T>
T* Place(TWinControl* parent, T* control, int left, int top, int width, int height) {
  control->SetParent(parent);
  control->SetBounds(left, top, width, height);
  return control;
}

constexpr int kTitleFontHeight = -19;
constexpr const char* kCompanyLine = "Edition licensed for use within one firm";

}  // namespace

TfrmAbout::TfrmAbout(TComponent* owner) : TForm(owner) {
  SetBorderStyle(bsDialog);
  Position = poScreenCenter;
  SetClientSize(DesignClientWidth, DesignClientHeight);
  HelpContext = AboutHelpContext;
  CreateControls();
  StyleTitle();
  CreateTranslations();
  SetActiveControl(btnOK);
}

void TfrmAbout::CreateControls() {
  imgBraskGlyph = Place(this, new TImage(this), 8, 8, 100, 100);
  imgBraskGlyph->SetVisible(false);
  imgAppGlyph = Place(this, new TImage(this), 80, 16, 48, 48);
  lblAppTitle = Place(this, new TantLabel(this), 145, 16, 285, 26);
  cxBvLabel1 = Place(this, new TcxBvLabel(this), 144, 50, 281, 13);
  lblCompany = Place(this, new TLabel(this), 116, 68, 310, 16);
  lblCompany->SetCaption(kCompanyLine);
  lblCopyright = Place(this, new TLabel(this), 145, 96, 285, 16);
  ulbWebsite = new TUrlLabel(this);
  ulbWebsite->SetAutoSize(false);
  Place(this, ulbWebsite, 8, 140, 426, 16);
  ulbWebsite->SetAlignment(taCenter);
  ulbWebsite->Font().SetColor(clBlue);
  ulbWebsite->Font().SetStyle(fsUnderline);
  btnOK = Place(this, new TButton(this), 184, 184, 75, 25);
  btnOK->SetCaption("&OK");
  btnOK->ModalResult = mrOk;
  btnOK->SetDefault(true);
  btnOK->Cancel = true;
}

// Navy at rest; yellow and underlined while the mouse selects or presses it.
void TfrmAbout::StyleTitle() {
  lblAppTitle->Font().SetHeight(kTitleFontHeight);
  lblAppTitle->ColorFront().SetNormal(clNavy);
  for (auto* state : {&lblAppTitle->HighLight(), &lblAppTitle->UnderLine()}) {
    state->SetSelected(true);
    state->SetActive(true);
  }
  lblAppTitle->HighLightColor().SetSelected(clYellow);
  lblAppTitle->HighLightColor().SetActive(clYellow);
}

// In the order of the suite's language list (code page 1252).
void TfrmAbout::CreateTranslations() {
  siLangAbout = new TLangTranslator(this);
  siLangAbout->AddText(this,
                       {"About", "Om", "Info", "A propos de", "Info", "Informazioni su", "Sobre", "Acerca do",
                        "Acerca de", "Om"},
                       [this](const std::string& text) { SetCaption(text); });
  SetCaption("About");
}

void TfrmAbout::DoShow() {
  TForm::DoShow();
  if (InFront_) SetForegroundWindow(Handle());
}

void TfrmAbout::ShowGlyph(bool firmGlyph) {
  imgBraskGlyph->SetVisible(firmGlyph);
  imgAppGlyph->SetVisible(!firmGlyph);
}

void TfrmAbout::SetAppTitle(const std::string& caption) {
  lblAppTitle->SetCaption(caption);
}

void TfrmAbout::PlaceAppTitle(int left) {
  lblAppTitle->SetLeft(left);
}

void TfrmAbout::SetCopyright(const std::string& text) {
  lblCopyright->SetCaption(text);
}

void TfrmAbout::ShowCompany(bool visible) {
  lblCompany->SetVisible(visible);
}

void TfrmAbout::PlaceEtchedLine(int left, int width) {
  cxBvLabel1->SetBounds(left, cxBvLabel1->Top(), width, cxBvLabel1->Height());
}

void TfrmAbout::SetWebsite(const std::string& caption, const std::string& url) {
  ulbWebsite->SetCaption(caption);
  ulbWebsite->URL = url;
}

void TfrmAbout::ShowModalDialog(bool inFront) {
  InFront_ = inFront;
  ShowModal();
}

void TfrmAbout::Release() {
  TForm::Release();
}

void TfrmAbout::SetPicture(HICON icon) {
  for (TImage* image : {imgBraskGlyph, imgAppGlyph})
    image->Picture().SetHandle(icon ? CopyIcon(icon) : nullptr);
}

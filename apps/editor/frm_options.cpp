#include "apps/editor/frm_options.h"

#include <algorithm>

#include "apps/editor/options_dialog_ctrl.h"
#include "base/ansi_string.h"
#include "richtext/editor/win/wp_combo_box.h"
#include "richtext/editor/win/wp_value_edit.h"
#include "richtext/model/page_def.h"
#include "win/application.h"
#include "win/canvas.h"
#include "win/control_placement.h"
#include "win/input_query.h"
#include "win/message_box.h"
#include "win/screen.h"
#include "win/screen_measure.h"

namespace {

constexpr int Margin = 8;
constexpr int PagesWidth = 440;
constexpr int PagesHeight = 372;
constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 25;
constexpr int FieldWidth = 100;
constexpr int FieldHeight = 21;
constexpr int SpinWidth = 16;
// The list pages' buttons stand right of their list.
constexpr int ListWidth = 280;
constexpr int ListButtonLeft = 2 * Margin + ListWidth;
constexpr int ListButtonWidth = 128;

TLabel* PlaceLabel(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
                   const char* caption) {
  auto* label = PlaceControl<TLabel>(owner, parent, name, left, top, width, 16);
  label->SetCaption(caption);
  return label;
}

template <class TCaptioned>
TCaptioned* PlaceCaptioned(TComponent* owner, TWinControl* parent, const char* name, int left, int top,
                           int width, int height, const char* caption) {
  auto* control = PlaceControl<TCaptioned>(owner, parent, name, left, top, width, height);
  control->SetCaption(caption);
  return control;
}

TWPValueEdit* PlaceLength(TComponent* owner, TWinControl* parent, const char* name, int left, int top,
                          int high) {
  auto* field = PlaceControl<TWPValueEdit>(owner, parent, name, left, top, FieldWidth, FieldHeight);
  field->MinValue = 0;
  field->MaxValue = high;
  return field;
}

// Arrows beside a number field that step the field's number within [low, high]. They stand apart
// from the field rather than inside its border, and the field's text stays the value, so a typed
// number counts as one set with the arrows.
TUpDown* PlaceSpin(TComponent* owner, TWinControl* parent, const char* name, TEdit* field, int low,
                   int high) {
  auto* spin = PlaceControl<TUpDown>(owner, parent, name, field->Left() + field->Width(), field->Top(),
                                     SpinWidth, field->Height());
  spin->SetMin(low);
  spin->SetMax(high);
  spin->OnClick = [spin, field](TObject*, TUDBtnType) { field->SetText(IntToStr(spin->Position())); };
  field->OnChange = [spin, field, low, high](TObject*) {
    spin->SetPosition(std::clamp(StrToIntDef(field->Text(), low), low, high));
  };
  return spin;
}

void SetChoices(TComboBox* combo, const std::vector<std::string>& choices) {
  const int chosen = combo->ItemIndex();
  combo->Items().Clear();
  for (const std::string& choice : choices) combo->Items().Add(choice);
  combo->SetItemIndex(chosen);
}

}  // namespace

TfrmOptions::TfrmOptions(TComponent* owner) : TForm(owner) {
  SetBorderStyle(bsDialog);
  Position = poScreenCenter;
  HelpContext = OptionsHelpContext;
  SetClientSize(PagesWidth + 2 * Margin, PagesHeight + ButtonHeight + 3 * Margin);
  pgcOptions = PlaceControl<TPageControl>(this, this, "pgcOptions", Margin, Margin, PagesWidth, PagesHeight);
  CreateGeneralPage();
  CreateListPages();
  CreateSpellingPage();
  CreatePageSettingsPage();
  CreateButtons();
  CreateTranslations();
  BindEvents();
  pgcOptions->SetActivePageIndex(0);
}

TTabSheet* TfrmOptions::AddSheet(const char* name, const char* caption) {
  auto* sheet = new TTabSheet(this);
  sheet->SetName(name);
  sheet->SetCaption(caption);
  sheet->SetPageControl(pgcOptions);
  return sheet;
}

void TfrmOptions::CreateGeneralPage() {
  tsGeneral = AddSheet("tsGeneral", "General");
  chkStatusBar = PlaceCaptioned<TCheckBox>(this, tsGeneral, "chkStatusBar", Margin, Margin, 416, 17,
                                           "Status&bar Visible");
  chkMultiLine = PlaceCaptioned<TCheckBox>(this, tsGeneral, "chkMultiLine", Margin, 30, 416, 17,
                                           "Show EditTabs in &MultiLine Tabs");
  lblTabPos = PlaceLabel(this, tsGeneral, "lblTabPos", Margin, 57, 170, "Show tabs on:");
  cmbTabPos = PlaceControl<TComboBox>(this, tsGeneral, "cmbTabPos", 184, 53, 140, FieldHeight);
  cmbTabPos->SetStyle(csDropDownList);
  SetChoices(cmbTabPos, {"Top", "Bottom", "Left", "Right"});
  CreateMruGroup();
  CreateDefaultsGroups();
}

void TfrmOptions::CreateMruGroup() {
  gbMRU = PlaceCaptioned<TGroupBox>(this, tsGeneral, "gbMRU", Margin, 82, 416, 76, "MRU Options");
  lblMRULimit = PlaceLabel(this, gbMRU, "lblMRULimit", 12, 22, 186, "Limit MRU to");
  edMRULimit = PlaceControl<TEdit>(this, gbMRU, "edMRULimit", 204, 18, 48, FieldHeight);
  udMRULimit = PlaceSpin(this, gbMRU, "udMRULimit", edMRULimit, TOptionsDialogCtrl::MinShownMruLimit,
                         TOptionsDialogCtrl::MaxShownMruLimit);
  lblMRUItems = PlaceLabel(this, gbMRU, "lblMRUItems", 276, 22, 130, "items");
  cbMaxWidth = PlaceCaptioned<TCheckBox>(this, gbMRU, "cbMaxWidth", 12, 48, 186, 17, "Limit MRU items to");
  edMaxWidth = PlaceControl<TEdit>(this, gbMRU, "edMaxWidth", 204, 46, 48, FieldHeight);
  udMaxWidth = PlaceSpin(this, gbMRU, "udMaxWidth", edMaxWidth, TOptionsDialogCtrl::MinMruWidth,
                         TOptionsDialogCtrl::MaxMruWidth);
  lblPixels = PlaceLabel(this, gbMRU, "lblPixels", 276, 50, 130, "pixels");
}

void TfrmOptions::CreateDefaultsGroups() {
  rgMeasurementOptions = PlaceCaptioned<TRadioGroup>(this, tsGeneral, "rgMeasurementOptions", Margin, 164,
                                                     204, 64, "Default Measurements");
  rgMeasurementOptions->Items().Add("&English");
  rgMeasurementOptions->Items().Add("&Metric");
  gbTabStop = PlaceCaptioned<TGroupBox>(this, tsGeneral, "gbTabStop", 220, 164, 204, 64, "Default Tabstop");
  wpveDefaultTabStop =
      PlaceLength(this, gbTabStop, "wpveDefaultTabStop", 12, 24, TEditorSettings::MaxMarginTwips);
  wpveDefaultTabStop->MinValue = 1;
  gbFont = PlaceCaptioned<TGroupBox>(this, tsGeneral, "gbFont", Margin, 234, 416, 54, "Default font");
  lblFontName = PlaceLabel(this, gbFont, "lblFontName", 12, 25, 56, "Name");
  wpcbFontName = PlaceControl<TWPComboBox>(this, gbFont, "wpcbFontName", 72, 21, 160, FieldHeight);
  wpcbFontName->DontApplyChanges = true;
  wpcbFontName->SetComboBoxStyle(cbsPrinterFonts);
  wpcbFontName->SetSorted(true);
  lblFontSize = PlaceLabel(this, gbFont, "lblFontSize", 240, 25, 76, "Size");
  wpveFontSize = PlaceControl<TWPValueEdit>(this, gbFont, "wpveFontSize", 320, 21, 84, FieldHeight);
  wpveFontSize->SetUnitType(euPt);
  wpveFontSize->AvailableUnits = EditUnitBit(euPt);
  wpveFontSize->MinValue = TOptionsDialogCtrl::MinFontSize * TOptionsDialogCtrl::TwipsPerPoint;
  wpveFontSize->MaxValue = TEditorSettings::MaxFontSize * TOptionsDialogCtrl::TwipsPerPoint;
  gbLanguage =
      PlaceCaptioned<TGroupBox>(this, tsGeneral, "gbLanguage", Margin, 294, 416, 50, "Default Language");
  LanguageComboBox = PlaceControl<TComboBox>(this, gbLanguage, "LanguageComboBox", 12, 19, 260, FieldHeight);
}

void TfrmOptions::CreateListPages() {
  tsAssociations = AddSheet("tsAssociations", "File Associations");
  lblAssociations =
      PlaceLabel(this, tsAssociations, "lblAssociations", Margin, Margin, ListWidth, "Associations:");
  lbxAssociations =
      PlaceControl<TListBox>(this, tsAssociations, "lbxAssociations", Margin, 28, ListWidth, 300);
  btnReg = PlaceCaptioned<TButton>(this, tsAssociations, "btnReg", ListButtonLeft, 28, ListButtonWidth,
                                   ButtonHeight, "&Associate...");
  btnUnReg = PlaceCaptioned<TButton>(this, tsAssociations, "btnUnReg", ListButtonLeft, 60, ListButtonWidth,
                                     ButtonHeight, "&Unassociate");
  btnUnReg->SetEnabled(false);

  tsFilters = AddSheet("tsFilters", "Filters");
  lblFileTypes =
      PlaceLabel(this, tsFilters, "lblFileTypes", Margin, Margin, ListWidth, "File Type Extensions:");
  lbxFileTypes = PlaceControl<TListBox>(this, tsFilters, "lbxFileTypes", Margin, 28, ListWidth, 300);
  auto button = [this](const char* name, int row, const char* caption) {
    return PlaceCaptioned<TButton>(this, tsFilters, name, ListButtonLeft, 28 + row * 32, ListButtonWidth,
                                   ButtonHeight, caption);
  };
  btnAdd = button("btnAdd", 0, "&Add...");
  btnRem = button("btnRem", 1, "&Remove");
  btnEdit = button("btnEdit", 2, "&Edit...");
  btnUp = button("btnUp", 3, "&Up");
  btnDown = button("btnDown", 4, "&Down");
}

void TfrmOptions::CreateSpellingPage() {
  tsSpelling = AddSheet("tsSpelling", "Spelling");
  lblQuoteChar =
      PlaceLabel(this, tsSpelling, "lblQuoteChar", Margin, Margin + 4, 240, "&Quoted Characters...");
  edtQuoteChar = PlaceControl<TEdit>(this, tsSpelling, "edtQuoteChar", Margin, 30, 160, FieldHeight);
  lblQuoteChar->SetFocusControl(edtQuoteChar);
}

void TfrmOptions::CreatePageSettingsPage() {
  using S = TEditorSettings;
  tsPageSettings = AddSheet("tsPageSettings", "Page Settings");
  gbPaperSize =
      PlaceCaptioned<TGroupBox>(this, tsPageSettings, "gbPaperSize", Margin, Margin, 416, 84, "Paper Size");
  cbxPaperSize = PlaceControl<TComboBox>(this, gbPaperSize, "cbxPaperSize", 12, 20, 260, FieldHeight);
  cbxPaperSize->SetStyle(csDropDownList);
  for (const TWPPageDef& paper : WPPageDefs) cbxPaperSize->Items().Add(paper.Name);
  lblPSWidth = PlaceLabel(this, gbPaperSize, "lblPSWidth", 12, 55, 80, "Width");
  wpvePSWidth = PlaceLength(this, gbPaperSize, "wpvePSWidth", 96, 51, S::MaxPageTwips);
  lblPSHeight = PlaceLabel(this, gbPaperSize, "lblPSHeight", 212, 55, 80, "Height");
  wpvePSHeight = PlaceLength(this, gbPaperSize, "wpvePSHeight", 296, 51, S::MaxPageTwips);
  rgOrientation =
      PlaceCaptioned<TRadioGroup>(this, tsPageSettings, "rgOrientation", Margin, 98, 416, 46, "Orientation");
  rgOrientation->SetColumns(2);
  rgOrientation->Items().Add("P&ortrait");
  rgOrientation->Items().Add("L&andscape");
  gbMargins = PlaceCaptioned<TGroupBox>(this, tsPageSettings, "gbMargins", Margin, 150, 416, 84, "Margins");
  auto margin = [this](const char* labelName, const char* caption, const char* fieldName, int column, int row,
                       TLabel*& label) {
    const int left = 12 + column * 200;
    const int top = 24 + row * 30;
    label = PlaceLabel(this, gbMargins, labelName, left, top + 4, 80, caption);
    return PlaceLength(this, gbMargins, fieldName, left + 84, top, S::MaxMarginTwips);
  };
  wpveMarginLeft = margin("lblMarginLeft", "Left", "wpveMarginLeft", 0, 0, lblMarginLeft);
  wpveMarginRight = margin("lblMarginRight", "Right", "wpveMarginRight", 1, 0, lblMarginRight);
  wpveMarginTop = margin("lblMarginTop", "Top", "wpveMarginTop", 0, 1, lblMarginTop);
  wpveMarginBottom = margin("lblMarginBottom", "Bottom", "wpveMarginBottom", 1, 1, lblMarginBottom);
}

// OK, Cancel and Help in a row at the bottom right.
void TfrmOptions::CreateButtons() {
  const int top = ClientHeight() - ButtonHeight - Margin;
  auto button = [this, top](const char* name, int fromRight, const char* caption) {
    const int left = ClientWidth() - (fromRight + 1) * (ButtonWidth + Margin);
    return PlaceCaptioned<TButton>(this, this, name, left, top, ButtonWidth, ButtonHeight, caption);
  };
  btnHelp = button("btnHelp", 0, "&Help");
  btnCancel = button("btnCancel", 1, "Cancel");
  btnCancel->ModalResult = mrCancel;
  btnCancel->Cancel = true;
  btnOK = button("btnOK", 2, "O&K");
  btnOK->ModalResult = mrOk;
  btnOK->SetDefault(true);
}

void TfrmOptions::BindEvents() {
  auto forward = [this](void (TOptionsDialogCtrl::*handler)()) {
    return [this, handler](TObject*) {
      if (Ctrl_ != nullptr) (Ctrl_->*handler)();
    };
  };
  rgMeasurementOptions->OnClick = [this](TObject*) {
    if (Ctrl_ != nullptr) Ctrl_->MeasurementChosen(rgMeasurementOptions->ItemIndex());
  };
  cbxPaperSize->OnChange = forward(&TOptionsDialogCtrl::PaperSizeChosen);
  wpvePSWidth->OnChange = forward(&TOptionsDialogCtrl::PageSizeChanged);
  wpvePSHeight->OnChange = forward(&TOptionsDialogCtrl::PageSizeChanged);
  pgcOptions->OnChange = [this](TObject*) {
    if (Ctrl_ != nullptr && pgcOptions->ActivePage() == tsAssociations) {
      Application.ProcessMessages();
      const TScreenCursorScope hourglass(crHourGlass);
      Ctrl_->AssociationsShown();
    }
  };
  lbxAssociations->OnClick = forward(&TOptionsDialogCtrl::AssociationSelected);
  btnReg->OnClick = forward(&TOptionsDialogCtrl::AssociateExtension);
  btnUnReg->OnClick = forward(&TOptionsDialogCtrl::UnassociateExtension);
  lbxFileTypes->OnClick = forward(&TOptionsDialogCtrl::FilterSelected);
  btnAdd->OnClick = forward(&TOptionsDialogCtrl::AddFilter);
  btnEdit->OnClick = forward(&TOptionsDialogCtrl::EditFilter);
  btnRem->OnClick = forward(&TOptionsDialogCtrl::RemoveFilter);
  btnUp->OnClick = [this](TObject*) {
    if (Ctrl_ != nullptr) Ctrl_->MoveFilter(-1);
  };
  btnDown->OnClick = [this](TObject*) {
    if (Ctrl_ != nullptr) Ctrl_->MoveFilter(1);
  };
  btnHelp->OnClick = [](TObject*) { Application.HelpContext(OptionsHelpContext); };
}

std::vector<TWPValueEdit*> TfrmOptions::LengthFields() const {
  return {wpvePSWidth,   wpvePSHeight,     wpveMarginLeft,    wpveMarginRight,
          wpveMarginTop, wpveMarginBottom, wpveDefaultTabStop};
}

// ---- The values ----

void TfrmOptions::SetValues(const TOptionsValues& values) {
  chkStatusBar->SetChecked(values.StatusBarVisible);
  chkMultiLine->SetChecked(values.MultilineTabs);
  cmbTabPos->SetItemIndex(values.TabPosition);
  edMRULimit->SetText(IntToStr(values.MruLimit));
  cbMaxWidth->SetChecked(values.LimitMruWidth);
  edMaxWidth->SetText(IntToStr(values.MaxMruWidth));
  rgMeasurementOptions->SetItemIndex(values.Measurement);
  wpveDefaultTabStop->SetValue(values.TabStop);
  wpcbFontName->SetItemIndex(wpcbFontName->Items().IndexOf(values.FontName));
  wpveFontSize->SetValue(values.FontSize);
  edtQuoteChar->SetText(values.QuoteChars);
  wpvePSWidth->SetValue(values.PageWidth);
  wpvePSHeight->SetValue(values.PageHeight);
  rgOrientation->SetItemIndex(values.Landscape ? 1 : 0);
  wpveMarginLeft->SetValue(values.MarginLeft);
  wpveMarginRight->SetValue(values.MarginRight);
  wpveMarginTop->SetValue(values.MarginTop);
  wpveMarginBottom->SetValue(values.MarginBottom);
}

TOptionsValues TfrmOptions::Values() const {
  TOptionsValues values;
  values.StatusBarVisible = chkStatusBar->Checked();
  values.MultilineTabs = chkMultiLine->Checked();
  values.TabPosition = cmbTabPos->ItemIndex();
  // Text that is no number reads as out of range, which keeps the setting.
  values.MruLimit = StrToIntDef(edMRULimit->Text(), -1);
  values.LimitMruWidth = cbMaxWidth->Checked();
  values.MaxMruWidth = StrToIntDef(edMaxWidth->Text(), -1);
  values.Measurement = rgMeasurementOptions->ItemIndex();
  values.TabStop = wpveDefaultTabStop->Value();
  const int font = wpcbFontName->ItemIndex();
  values.FontName = font >= 0 ? wpcbFontName->Items().Get(font) : std::string();
  values.FontSize = wpveFontSize->Value();
  values.QuoteChars = edtQuoteChar->Text();
  values.PageWidth = wpvePSWidth->Value();
  values.PageHeight = wpvePSHeight->Value();
  values.Landscape = rgOrientation->ItemIndex() == 1;
  values.MarginLeft = wpveMarginLeft->Value();
  values.MarginRight = wpveMarginRight->Value();
  values.MarginTop = wpveMarginTop->Value();
  values.MarginBottom = wpveMarginBottom->Value();
  return values;
}

std::vector<std::string> TfrmOptions::FontNames() const {
  std::vector<std::string> names;
  for (int index = 0; index < wpcbFontName->Items().Count(); ++index)
    names.push_back(wpcbFontName->Items().Get(index));
  return names;
}

void TfrmOptions::SetLengthUnit(TWPEditUnit unit) {
  for (TWPValueEdit* field : LengthFields()) field->SetUnitType(unit);
}

// ---- Paper ----

int TfrmOptions::PaperSize() const {
  return cbxPaperSize->ItemIndex();
}

void TfrmOptions::SetPaperSize(int index) {
  cbxPaperSize->SetItemIndex(index);
}

void TfrmOptions::SetPageSize(int width, int height) {
  wpvePSWidth->SetValue(width);
  wpvePSHeight->SetValue(height);
}

void TfrmOptions::EnablePageSize(bool enabled) {
  for (TWPValueEdit* field : {wpvePSWidth, wpvePSHeight}) {
    field->SetEnabled(enabled);
    field->SetColor(enabled ? clWindow : clBtnFace);
  }
}

// ---- Lists ----

void TfrmOptions::SetFilterEntries(const std::vector<std::string>& entries, int selected) {
  lbxFileTypes->Items().Clear();
  for (const std::string& entry : entries) lbxFileTypes->Items().Add(entry);
  lbxFileTypes->SetItemIndex(selected);
  FitFilterScrollWidth();
}

// Long entries scroll sideways: the list is as wide as its widest entry and a little more.
void TfrmOptions::FitFilterScrollWidth() {
  TScreenMeasure measure;
  measure.Canvas().Font = lbxFileTypes->Font();
  int widest = 0;
  for (int index = 0; index < lbxFileTypes->Items().Count(); ++index)
    widest = std::max(widest, measure.Canvas().TextWidth(lbxFileTypes->Items().Get(index) + "x"));
  lbxFileTypes->SetScrollWidth(widest);
}

int TfrmOptions::SelectedFilter() const {
  return lbxFileTypes->ItemIndex();
}

void TfrmOptions::EnableFilterButtons(const TFilterButtons& buttons) {
  btnRem->SetEnabled(buttons.Remove);
  btnEdit->SetEnabled(buttons.Edit);
  btnUp->SetEnabled(buttons.Up);
  btnDown->SetEnabled(buttons.Down);
}

void TfrmOptions::SetAssociations(const std::vector<std::string>& extensions) {
  lbxAssociations->Items().Clear();
  for (const std::string& extension : extensions) lbxAssociations->Items().Add(extension);
}

std::string TfrmOptions::SelectedAssociation() const {
  const int index = lbxAssociations->ItemIndex();
  return index >= 0 ? lbxAssociations->Items().Get(index) : std::string();
}

void TfrmOptions::EnableUnassociate(bool enabled) {
  btnUnReg->SetEnabled(enabled);
}

// ---- Modal parts ----

bool TfrmOptions::AskText(const std::string& caption, const std::string& prompt, std::string& text) {
  return InputQuery(Wording(caption), Wording(prompt), text);
}

void TfrmOptions::ShowRefusal(const std::string& text, const std::string& entered) {
  std::string refusal = Wording(text);
  if (const std::size_t at = refusal.find("%s"); at != std::string::npos) refusal.replace(at, 2, entered);
  ShowMessageBox(Handle(), refusal, Caption(), MB_OK | MB_ICONWARNING);
}

bool TfrmOptions::ShowModalDialog() {
  return ShowModal() == mrOk;
}

void TfrmOptions::Release() {
  TForm::Release();
}

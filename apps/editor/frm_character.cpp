#include "apps/editor/frm_character.h"

#include "apps/editor/character_dialog_ctrl.h"
#include "win/control_placement.h"

namespace {

constexpr int CellWidth = 16;
constexpr int CellHeight = 17;
// Each cell and the grid line after it, and the closing line.
constexpr int GridWidth = TCharacterDialogCtrl::Columns * (CellWidth + 1) + 1;
constexpr int GridHeight = TCharacterDialogCtrl::Rows * (CellHeight + 1) + 1;
constexpr int Margin = 8;
constexpr int FontPanelFontHeight = -13;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
// The panels' texts stand off their sunken edge.
constexpr char PanelIndent[] = "  ";

// Blank panels keep their text at the left edge, as a status line does.
TPanel* LoweredPanel(TWinControl* parent, const char* name, int left, int top, int width,
                     const std::string& caption) {
  auto* panel = PlaceControl<TPanel>(parent, parent, name, left, top, width, 21);
  panel->SetBevelOuter(bvLowered);
  panel->Alignment = taLeftJustify;
  panel->SetCaption(caption);
  return panel;
}

}  // namespace

TfrmCharacter::TfrmCharacter(TComponent* owner) : TForm(owner) {
  SetBorderStyle(bsToolWindow);
  Position = poScreenCenter;
  HelpContext = CharacterHelpContext;
  SetClientSize(GridWidth + 2 * Margin, 280);
  CreateControls();
  CreateTranslations();
  SetActiveControl(sgCharacters);
}

void TfrmCharacter::CreateControls() {
  lblFont = PlaceControl<TLabel>(this, this, "lblFont", Margin, 12, 100, 16);
  lblFont->SetCaption("Font:");
  pnlFontName = LoweredPanel(this, "pnlFontName", 120, 8, 260, "");
  pnlFontName->Font().SetHeight(FontPanelFontHeight);
  CreateGrid();
  lblSelected = PlaceControl<TLabel>(this, this, "lblSelected", Margin, 184, 160, 16);
  lblSelected->SetCaption("Selected characters:");
  edSelect = PlaceControl<TEdit>(this, this, "edSelect", 176, 180, 200, 21);
  pnlKeystroke = LoweredPanel(this, "pnlKeystroke", Margin, 216, 180, "");
  ShowKeystroke();
  pnlASCII = LoweredPanel(this, "pnlASCII", 196, 216, 120, "  ASCII:");
  CreateButtons();
}

void TfrmCharacter::CreateGrid() {
  sgCharacters = PlaceControl<TStringGrid>(this, this, "sgCharacters", Margin, 38, GridWidth, GridHeight);
  sgCharacters->SetFixedCols(0);
  sgCharacters->SetFixedRows(0);
  sgCharacters->SetColCount(TCharacterDialogCtrl::Columns);
  sgCharacters->SetRowCount(TCharacterDialogCtrl::Rows);
  sgCharacters->SetDefaultColWidth(CellWidth);
  sgCharacters->SetDefaultRowHeight(CellHeight);
  sgCharacters->SetGridLines(true);
  sgCharacters->SetCol(0);
  sgCharacters->SetRow(0);
  sgCharacters->OnClick = [this](TObject*) {
    if (Ctrl_ != nullptr) Ctrl_->CellSelected(sgCharacters->Col(), sgCharacters->Row());
  };
  sgCharacters->OnDblClick = [this](TObject*) {
    if (Ctrl_ != nullptr) Ctrl_->SelectCurrent();
  };
}

// Select, Insert and Cancel in a row at the bottom right.
void TfrmCharacter::CreateButtons() {
  const int top = ClientHeight() - ButtonHeight - Margin;
  auto button = [this, top](const char* name, int fromRight, const char* caption) {
    const int left = ClientWidth() - (fromRight + 1) * (ButtonWidth + Margin);
    auto* created = PlaceControl<TButton>(this, this, name, left, top, ButtonWidth, ButtonHeight);
    created->SetCaption(caption);
    return created;
  };
  btnCancel = button("btnCancel", 0, "Cancel");
  btnCancel->ModalResult = mrCancel;
  btnCancel->Cancel = true;
  btnCancel->HelpContext = CancelHelpContext;
  btnInsert = button("btnInsert", 1, "&Insert");
  btnInsert->ModalResult = mrOk;
  btnInsert->HelpContext = InsertHelpContext;
  btnSelect = button("btnSelect", 2, "&Select");
  btnSelect->SetDefault(true);
  btnSelect->OnClick = [this](TObject*) {
    if (Ctrl_ != nullptr) Ctrl_->SelectCurrent();
  };
}

// In the order of the suite's language list (code page 1252); the font panel shows a font's name
// and is not translated.
void TfrmCharacter::CreateTranslations() {
  siLangCharacter = new TLangTranslator(this);
  siLangCharacter->AddText(this,
                           {"Insert", "Inds\xE6t", "Invoegen", "Ins\xE9rer", "Einf\xFCgen", "Inserisci",
                            "Inserir", "Inserir", "Insertar", "Infoga"},
                           [this](const std::string& text) { SetCaption(text); });
  siLangCharacter->AddCaption(lblFont, {"Font:", "Skrifttype:", "Lettertype:", "Police :", "Schriftart:",
                                        "Carattere:", "Fonte:", "Tipo de letra:", "Fuente:", "Teckensnitt:"});
  siLangCharacter->AddCaption(
      lblSelected,
      {"Selected characters:", "Valgte tegn:", "Geselecteerde tekens:", "Caract\xE8res choisis :",
       "Ausgew\xE4hlte Zeichen:", "Caratteri selezionati:", "Caracteres selecionados:",
       "Caracteres seleccionados:", "Caracteres seleccionados:", "Valda tecken:"});
  siLangCharacter->AddCaption(
      btnSelect, {"&Select", "&V\xE6lg", "&Selecteren", "&Choisir", "&Ausw\xE4hlen", "&Seleziona",
                  "&Selecionar", "&Seleccionar", "&Seleccionar", "&V\xE4lj"});
  siLangCharacter->AddCaption(btnInsert, {"&Insert", "&Inds\xE6t", "&Invoegen", "&Ins\xE9rer", "&Einf\xFCgen",
                                          "&Inserisci", "&Inserir", "&Inserir", "&Insertar", "&Infoga"});
  siLangCharacter->AddCaption(btnCancel, {"Cancel", "Annuller", "Annuleren", "Annuler", "Abbrechen",
                                          "Annulla", "Cancelar", "Cancelar", "Cancelar", "Avbryt"});
  siLangCharacter->AddText(this,
                           {"Keystroke:", "Tastetryk:", "Toetsaanslag:", "Touches :", "Tastenkombination:",
                            "Tasti:", "Teclas:", "Teclas:", "Teclas:", "Tangenter:"},
                           [this](const std::string& text) {
                             KeystrokeLabel_ = text;
                             ShowKeystroke();
                           });
  SetCaption("Insert");
}

void TfrmCharacter::SetCell(int column, int row, const std::string& text) {
  sgCharacters->SetCells(column, row, text);
}

void TfrmCharacter::UseFont(const std::string& name) {
  pnlFontName->SetCaption(PanelIndent + name);
  pnlFontName->Font().SetName(name);
  sgCharacters->Font().SetName(name);
  edSelect->Font().SetName(name);
}

void TfrmCharacter::SetKeystroke(const std::string& keys) {
  Keys_ = keys;
  ShowKeystroke();
}

void TfrmCharacter::ShowKeystroke() {
  pnlKeystroke->SetCaption(PanelIndent + KeystrokeLabel_ + (Keys_.empty() ? "" : " " + Keys_));
}

void TfrmCharacter::SetCode(const std::string& caption) {
  pnlASCII->SetCaption(caption);
}

std::string TfrmCharacter::SelectedCharacters() const {
  return edSelect->Text();
}

void TfrmCharacter::SetSelectedCharacters(const std::string& text) {
  edSelect->SetText(text);
}

bool TfrmCharacter::ShowModalDialog() {
  return ShowModal() == mrOk;
}

void TfrmCharacter::Release() {
  TForm::Release();
}

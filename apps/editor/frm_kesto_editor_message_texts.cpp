// The main window's messages and its font lists' hints in the interface languages, in the order of the
// suite's language list and its code pages' bytes: English, Danish, Dutch, French, German, Italian, Brazilian
// Portuguese, Portuguese, Spanish, Swedish. "%s" stands for the name of the document asked about.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "apps/editor/frm_kesto_editor.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/win/wp_tb_combo.h"
#include "richtext/editor/win/wp_tool_bar.h"
#include "win/lang/lang_translator.h"

namespace {

using TMessageWordings = std::array<const char*, 10>;

constexpr TMessageWordings SaveQuestionWordings = {
    "File: %s, has changed. Save now?",
    "Filen %s er \xE6ndret. Gem nu?",
    "Bestand %s is gewijzigd. Nu opslaan?",
    "Le fichier %s a \xE9t\xE9 modifi\xE9. Enregistrer maintenant ?",
    "Datei: %s wurde ge\xE4ndert. Jetzt speichern?",
    "Il file %s \xE8 stato modificato. Salvare ora?",
    "O arquivo %s foi alterado. Salvar agora?",
    "O ficheiro %s foi alterado. Guardar agora?",
    "El archivo %s ha cambiado. \xBFGuardar ahora?",
    "Filen %s har \xE4ndrats. Spara nu?"};

constexpr TMessageWordings NoPrinterWordings = {
    "No printer is installed. Install a printer to print.",
    "Der er ingen printer installeret. Installer en printer for at udskrive.",
    "Er is geen printer ge\xEFnstalleerd. Installeer een printer om af te drukken.",
    "Aucune imprimante n'est install\xE9"
    "e. Installez une imprimante pour imprimer.",
    "Es ist kein Drucker installiert. Installieren Sie einen Drucker, um zu drucken.",
    "Nessuna stampante installata. Installare una stampante per stampare.",
    "Nenhuma impressora est\xE1 instalada. Instale uma impressora para imprimir.",
    "N\xE3o est\xE1 instalada nenhuma impressora. Instale uma impressora para imprimir.",
    "No hay ninguna impresora instalada. Instale una impresora para imprimir.",
    "Ingen skrivare \xE4r installerad. Installera en skrivare f\xF6r att skriva ut."};

constexpr TMessageWordings ZoomRangeWordings = {"Enter a zoom between 10% and 500%.",
                                                "Angiv en zoom mellem 10% og 500%.",
                                                "Geef een zoom tussen 10% en 500% op.",
                                                "Entrez un zoom entre 10% et 500%.",
                                                "Geben Sie einen Zoom zwischen 10% und 500% ein.",
                                                "Immettere uno zoom tra 10% e 500%.",
                                                "Digite um zoom entre 10% e 500%.",
                                                "Introduza um zoom entre 10% e 500%.",
                                                "Escriba un zoom entre 10% y 500%.",
                                                "Ange en zoom mellan 10% och 500%."};

// The hints of the Format bar's font lists, in their tool tips and the status bar.
constexpr TMessageWordings FontNameHintWordings = {
    "Character font", "Skrifttype", "Lettertype",    "Police", "Schriftart",
    "Carattere",      "Fonte",      "Tipo de letra", "Fuente", "Teckensnitt"};
constexpr TMessageWordings FontSizeHintWordings = {
    "Character size",      "Skriftst\xF8rrelse",   "Tekengrootte",     "Taille de police",
    "Schriftgrad",         "Dimensione carattere", "Tamanho da fonte", "Tamanho do tipo de letra",
    "Tama\xF1o de fuente", "Teckenstorlek"};

std::vector<std::string> Texts(const TMessageWordings& row) {
  return {row.begin(), row.end()};
}

}  // namespace

void TfrmKestoEditor::TranslateMessages() {
  const std::pair<const TMessageWordings*, std::string*> messages[] = {
      {&SaveQuestionWordings, &Messages_.SaveQuestion},
      {&NoPrinterWordings, &Messages_.NoPrinter},
      {&ZoomRangeWordings, &Messages_.ZoomRange}};
  for (const auto& [wordings, text] : messages) {
    *text = (*wordings)[0];
    siLangKestoEdit->AddText(this, Texts(*wordings), [text](const std::string& wording) { *text = wording; });
  }
  for (const auto& [tag, wordings] : {std::pair{ToolListTag::FontName, &FontNameHintWordings},
                                      std::pair{ToolListTag::FontSize, &FontSizeHintWordings}})
    if (TWPTBCombo* list = FormatToolBar->List(tag)) siLangKestoEdit->AddHint(list, Texts(*wordings));
}

std::string TfrmKestoEditor::SaveQuestion(const std::string& document) const {
  std::string question = Messages_.SaveQuestion;
  if (const std::size_t name = question.find("%s"); name != std::string::npos)
    question.replace(name, 2, document);
  return question;
}

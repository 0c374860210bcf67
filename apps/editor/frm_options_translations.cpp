// The Options dialog's texts in the suite's languages, in the order of the dispatcher's list (code
// page 1252). The lists, the length fields and the font and paper lists show data and are not
// translated. A character written in octal stands before a letter that a hexadecimal escape would
// take in.
#include <array>
#include <string>
#include <vector>

#include "apps/editor/frm_options.h"
#include "apps/editor/options_dialog_ctrl.h"
#include "win/lang/lang_dispatcher.h"
#include "win/lang/lang_translator.h"

namespace {

using TTexts = std::vector<std::string>;

// The dialog's questions and refusals, by their English text.
using TMessageWordings = std::array<const char*, 10>;
constexpr TMessageWordings MessageWordings[] = {
    {"File Type Input", "Angiv filtype", "Bestandstype invoeren", "Saisie du type de fichier",
     "Dateityp eingeben", "Inserimento tipo di file", "Entrada de tipo de arquivo",
     "Introdu\xE7\xE3o do tipo de ficheiro", "Introducir tipo de archivo", "Ange filtyp"},
    {"Enter extension (example: .txt)", "Angiv filtypenavn (eksempel: .txt)",
     "Voer de extensie in (voorbeeld: .txt)", "Entrez l'extension (exemple : .txt)",
     "Geben Sie die Dateierweiterung ein (Beispiel: .txt)", "Immettere l'estensione (esempio: .txt)",
     "Digite a extens\xE3o (exemplo: .txt)", "Introduza a extens\xE3o (exemplo: .txt)",
     "Escriba la extensi\xF3n (ejemplo: .txt)", "Ange filnamnstill\xE4gg (exempel: .txt)"},
    {"Filter Extension Input", "Angiv filterm\xF8nster", "Filterpatroon invoeren",
     "Saisie du mod\xE8le de filtre", "Filtermuster eingeben", "Inserimento modello filtro",
     "Entrada de padr\xE3o de filtro", "Introdu\xE7\xE3o do padr\xE3o de filtro",
     "Introducir patr\xF3n de filtro", "Ange filterm\xF6nster"},
    {"Enter Extension (example: *.txt)", "Angiv m\xF8nster (eksempel: *.txt)",
     "Voer het patroon in (voorbeeld: *.txt)", "Entrez le mod\xE8le (exemple : *.txt)",
     "Geben Sie das Muster ein (Beispiel: *.txt)", "Immettere il modello (esempio: *.txt)",
     "Digite o padr\xE3o (exemplo: *.txt)", "Introduza o padr\xE3o (exemplo: *.txt)",
     "Escriba el patr\xF3n (ejemplo: *.txt)", "Ange m\xF6nster (exempel: *.txt)"},
    {"Filter Description Input", "Angiv filterbeskrivelse", "Filterbeschrijving invoeren",
     "Saisie de la description du filtre", "Filterbeschreibung eingeben", "Inserimento descrizione filtro",
     "Entrada de descri\xE7\xE3o do filtro", "Introdu\xE7\xE3o da descri\xE7\xE3o do filtro",
     "Introducir descripci\xF3n del filtro", "Ange filterbeskrivning"},
    {"Enter Description (example: Plain Text)", "Angiv beskrivelse (eksempel: Ren tekst)",
     "Voer de beschrijving in (voorbeeld: Platte tekst)", "Entrez la description (exemple : Texte brut)",
     "Geben Sie die Beschreibung ein (Beispiel: Nur Text)",
     "Immettere la descrizione (esempio: Testo normale)",
     "Digite a descri\xE7\xE3o (exemplo: Texto sem formata\xE7\xE3o)",
     "Introduza a descri\xE7\xE3o (exemplo: Texto simples)",
     "Escriba la descripci\xF3n (ejemplo: Texto sin formato)",
     "Ange beskrivning (exempel: Oformaterad text)"},
    {"\"%s\" is not a file extension. Enter a dot and 1 to 16 letters, digits, \"_\" or \"-\" (example: "
     ".txt).",
     "\"%s\" er ikke et filtypenavn. Angiv et punktum og 1 til 16 bogstaver, cifre, \"_\" eller \"-\" "
     "(eksempel: .txt).",
     "\"%s\" is geen bestandsextensie. Voer een punt en 1 tot 16 letters, cijfers, \"_\" of \"-\" in "
     "(voorbeeld: .txt).",
     "\"%s\" n'est pas une extension de fichier. Entrez un point suivi de 1 \xE0 16 lettres, chiffres, \"_\" "
     "ou \"-\" (exemple : .txt).",
     "\"%s\" ist keine Dateierweiterung. Geben Sie einen Punkt und 1 bis 16 Buchstaben, Ziffern, \"_\" oder "
     "\"-\" ein (Beispiel: .txt).",
     "\"%s\" non \xE8 un'estensione di file. Immettere un punto e da 1 a 16 lettere, cifre, \"_\" o \"-\" "
     "(esempio: .txt).",
     "\"%s\" n\xE3o \xE9 uma extens\xE3o de arquivo. Digite um ponto e de 1 a 16 letras, d\xEDgitos, \"_\" "
     "ou \"-\" (exemplo: .txt).",
     "\"%s\" n\xE3o \xE9 uma extens\xE3o de ficheiro. Introduza um ponto e de 1 a 16 letras, algarismos, "
     "\"_\" ou \"-\" (exemplo: .txt).",
     "\"%s\" no es una extensi\xF3n de archivo. Escriba un punto y de 1 a 16 letras, d\xEDgitos, \"_\" o "
     "\"-\" (ejemplo: .txt).",
     "\"%s\" \xE4r inte ett filnamnstill\xE4gg. Ange en punkt och 1 till 16 bokst\xE4ver, siffror, \"_\" "
     "eller \"-\" (exempel: .txt)."},
    {"Enter a file pattern (example: *.txt).", "Angiv et film\xF8nster (eksempel: *.txt).",
     "Voer een bestandspatroon in (voorbeeld: *.txt).", "Entrez un mod\xE8le de fichier (exemple : *.txt).",
     "Geben Sie ein Dateimuster ein (Beispiel: *.txt).", "Immettere un modello di file (esempio: *.txt).",
     "Digite um padr\xE3o de arquivo (exemplo: *.txt).",
     "Introduza um padr\xE3o de ficheiro (exemplo: *.txt).",
     "Escriba un patr\xF3n de archivo (ejemplo: *.txt).", "Ange ett film\xF6nster (exempel: *.txt)."},
    {"A filter's description and pattern cannot hold \"|\".",
     "Et filters beskrivelse og m\xF8nster m\xE5 ikke indeholde \"|\".",
     "De beschrijving en het patroon van een filter mogen geen \"|\" bevatten.",
     "La description et le mod\xE8le d'un filtre ne peuvent pas contenir \"|\".",
     "Beschreibung und Muster eines Filters d\xFCrfen kein \"|\" enthalten.",
     "La descrizione e il modello di un filtro non possono contenere \"|\".",
     "A descri\xE7\xE3o e o padr\xE3o de um filtro n\xE3o podem conter \"|\".",
     "A descri\xE7\xE3o e o padr\xE3o de um filtro n\xE3o podem conter \"|\".",
     "La descripci\xF3n y el patr\xF3n de un filtro no pueden contener \"|\".",
     "Ett filters beskrivning och m\xF6nster f\xE5r inte inneh\xE5lla \"|\"."}

};
static_assert(std::size(MessageWordings) == TOptionsDialogCtrl::MessageTexts.size());

}  // namespace

std::string TfrmOptions::Wording(const std::string& english) const {
  const int language =
      siLangOptions->Dispatcher() != nullptr ? siLangOptions->Dispatcher()->ActiveLanguage() : 1;
  for (const TMessageWordings& row : MessageWordings)
    if (english == row[0] && language >= 1 && language <= static_cast<int>(row.size()))
      return row[static_cast<std::size_t>(language - 1)];
  return english;
}

void TfrmOptions::CreateTranslations() {
  siLangOptions = new TLangTranslator(this);
  auto caption = [this](TControl* control, TTexts texts) {
    siLangOptions->AddCaption(control, std::move(texts));
  };
  // An entry of a list of choices; the choice made stays.
  auto comboChoice = [this](TComboBox* combo, int index, TTexts texts) {
    siLangOptions->AddText(combo, std::move(texts), [combo, index](const std::string& text) {
      const int chosen = combo->ItemIndex();
      if (index < combo->Items().Count()) combo->Items().Put(index, text);
      combo->SetItemIndex(chosen);
    });
  };
  auto radioChoice = [this](TRadioGroup* group, int index, TTexts texts) {
    siLangOptions->AddText(group, std::move(texts), [group, index](const std::string& text) {
      const int chosen = group->ItemIndex();
      if (index < group->Items().Count()) group->Items().Put(index, text);
      group->SetItemIndex(chosen);
    });
  };
  siLangOptions->AddText(this,
                         {"Options", "Indstillinger", "Opties", "Options", "Optionen", "Opzioni",
                          "Op\xE7\365es", "Op\xE7\365es", "Opciones", "Alternativ"},
                         [this](const std::string& text) { SetCaption(text); });
  caption(tsGeneral, {"General", "Generelt", "Algemeen", "G\xE9n\xE9ral", "Allgemein", "Generale", "Geral",
                      "Geral", "General", "Allm\xE4nt"});
  caption(tsAssociations,
          {"File Associations", "Filtilknytninger", "Bestandskoppelingen", "Associations de fichiers",
           "Dateizuordnungen", "Associazioni file", "Associa\xE7\365es de arquivos",
           "Associa\xE7\365es de ficheiros", "Asociaciones de archivos", "Filkopplingar"});
  caption(tsFilters, {"Filters", "Filtre", "Filters", "Filtres", "Filter", "Filtri", "Filtros", "Filtros",
                      "Filtros", "Filter"});
  caption(tsSpelling, {"Spelling", "Stavning", "Spelling", "Orthographe", "Rechtschreibung", "Ortografia",
                       "Ortografia", "Ortografia", "Ortograf\355a", "Stavning"});
  caption(tsPageSettings, {"Page Settings", "Sideops\xE6tning", "Pagina-instellingen", "Mise en page",
                           "Seite", "Pagina", "P\xE1gina", "P\xE1gina", "P\xE1gina", "Sidinst\xE4llningar"});
  caption(chkStatusBar,
          {"Status&bar Visible", "&Statuslinje synlig", "Status&balk zichtbaar", "&Barre d'\xE9tat visible",
           "Status&leiste sichtbar", "&Barra di stato visibile", "&Barra de status vis\xEDvel",
           "&Barra de estado vis\xEDvel", "&Barra de estado visible", "&Statusf\xE4lt synligt"});
  caption(chkMultiLine,
          {"Show EditTabs in &MultiLine Tabs", "Vis faneblade i &flere r\xE6kker",
           "Tabbladen in &meerdere rijen", "Onglets sur pl&usieurs lignes",
           "Registerkarten in &mehreren Zeilen", "S&chede su pi\xF9 righe", "Guias em &v\xE1rias linhas",
           "Separadores em &v\xE1rias linhas", "Pesta\361as en &varias filas", "Flikar p\xE5 &flera rader"});
  caption(lblTabPos, {"Show tabs on:", "Vis faneblade:", "Tabbladen tonen:", "Onglets affich\xE9s :",
                      "Registerkarten:", "Mostra schede:", "Mostrar guias:", "Mostrar separadores:",
                      "Mostrar pesta\361as:", "Visa flikar:"});
  const TTexts sides[] = {
      {"Top", "Top", "Boven", "En haut", "Oben", "In alto", "Em cima", "Em cima", "Arriba", "Upptill"},
      {"Bottom", "Bund", "Onder", "En bas", "Unten", "In basso", "Embaixo", "Em baixo", "Abajo", "Nedtill"},
      {"Left", "Venstre", "Links", "\xC0 gauche", "Links", "A sinistra", "\xC0 esquerda", "\xC0 esquerda",
       "Izquierda", "V\xE4nster"},
      {"Right", "H\xF8jre", "Rechts", "\xC0 droite", "Rechts", "A destra", "\xC0 direita", "\xC0 direita",
       "Derecha", "H\xF6ger"},
  };
  for (int side = 0; side < 4; ++side) comboChoice(cmbTabPos, side, sides[side]);
  caption(gbMRU,
          {"MRU Options", "Seneste filer", "Recente bestanden", "Fichiers r\351cents", "Zuletzt ge\366ffnet",
           "File recenti", "Arquivos recentes", "Ficheiros recentes", "Archivos recientes", "Senaste filer"});
  caption(lblMRULimit,
          {"Limit MRU to", "Begr\xE6ns listen til", "Lijst beperken tot", "Limiter la liste \xE0",
           "Liste begrenzen auf", "Limita l'elenco a", "Limitar a lista a", "Limitar a lista a",
           "Limitar la lista a", "Begr\xE4nsa listan till"});
  caption(lblMRUItems, {"items", "filer", "bestanden", "fichiers", "Eintr\xE4ge", "file", "arquivos",
                        "ficheiros", "archivos", "filer"});
  caption(cbMaxWidth,
          {"Limit MRU items to", "Begr\xE6ns bredden til", "Breedte beperken tot", "Limiter la largeur \xE0",
           "Breite begrenzen auf", "Limita la larghezza a", "Limitar a largura a", "Limitar a largura a",
           "Limitar el ancho a", "Begr\xE4nsa bredden till"});
  caption(lblPixels, {"pixels", "punkter", "pixels", "pixels", "Pixel", "pixel", "pixels", "p\xEDxeis",
                      "p\xEDxeles", "bildpunkter"});
  caption(rgMeasurementOptions,
          {"Default Measurements",
           "M\xE5le"
           "enheder",
           "Maateenheden", "Unit\xE9s de mesure", "Ma\337einheiten", "Unit\xE0 di misura",
           "Unidades de medida", "Unidades de medida", "Unidades de medida", "M\345ttenheter"});
  radioChoice(rgMeasurementOptions, 0,
              {"&English", "&Engelsk", "&Engels", "Unit\xE9s ang&laises", "&Englisch (Zoll)", "&Inglesi",
               "&Inglesas", "&Inglesas", "&Inglesas", "&Engelska"});
  radioChoice(rgMeasurementOptions, 1,
              {"&Metric", "&Metrisk", "Me&trisch", "Unit\xE9s &m\xE9triques", "Me&trisch", "&Metriche",
               "&M\xE9tricas", "&M\xE9tricas", "&M\xE9tricas", "&Metriska"});
  caption(gbTabStop, {"Default Tabstop", "Standardtabulator", "Standaardtab", "Tabulation par d\351faut",
                      "Standardtabulator", "Tabulazione predefinita", "Tabula\xE7\xE3o padr\xE3o",
                      "Tabula\xE7\xE3o predefinida", "Tabulaci\xF3n predeterminada", "Standardtabb"});
  caption(gbFont, {"Default font", "Standardskrifttype", "Standaardlettertype", "Police par d\351faut",
                   "Standardschrift", "Carattere predefinito", "Fonte padr\xE3o", "Tipo de letra predefinido",
                   "Fuente predeterminada", "Standardteckensnitt"});
  caption(lblFontName, {"Name", "Navn", "Naam", "Nom", "Name", "Nome", "Nome", "Nome", "Nombre", "Namn"});
  caption(lblFontSize, {"Size", "St\xF8rrelse", "Grootte", "Taille", "Gr\xF6\337e", "Dimensione", "Tamanho",
                        "Tamanho", "Tama\xF1o", "Storlek"});
  caption(gbLanguage, {"Default Language", "Sprog", "Taal", "Langue", "Sprache", "Lingua", "Idioma", "Idioma",
                       "Idioma", "Spr\xE5k"});
  caption(lblAssociations,
          {"Associations:", "Tilknytninger:", "Koppelingen:", "Associations :", "Zuordnungen:",
           "Associazioni:", "Associa\xE7\365es:", "Associa\xE7\365es:", "Asociaciones:", "Kopplingar:"});
  caption(btnReg, {"&Associate...", "&Tilknyt...", "Koppe&len...", "Ass&ocier...", "&Verkn\374pfen...",
                   "&Associa...", "&Associar...", "&Associar...", "&Asociar...", "K&oppla..."});
  caption(btnUnReg,
          {"&Unassociate", "&Fjern tilknytning", "&Ontkoppelen", "&Dissocier", "Verkn\374pfung &l\xF6sen",
           "&Dissocia", "&Desassociar", "&Desassociar", "&Desasociar", "&Ta bort koppling"});
  caption(lblFileTypes,
          {"File Type Extensions:", "Filtyper:", "Bestandstypen:", "Types de fichiers :", "Dateitypen:",
           "Tipi di file:", "Tipos de arquivo:", "Tipos de ficheiro:", "Tipos de archivo:", "Filtyper:"});
  caption(btnAdd, {"&Add...", "&Tilf\xF8j...", "&Toevoegen...", "Ajo&uter...", "Hin&zuf\xFCgen...",
                   "&Aggiungi...", "&Adicionar...", "&Adicionar...", "&Agregar...", "&L\xE4gg till..."});
  caption(btnRem, {"&Remove", "&Fjern", "&Verwijderen", "&Supprimer", "&Entfernen", "&Rimuovi", "&Remover",
                   "&Remover", "&Quitar", "&Ta bort"});
  caption(btnEdit, {"&Edit...", "&Rediger...", "&Bewerken...", "&Modifier...", "&Bearbeiten...",
                    "&Modifica...", "&Editar...", "&Editar...", "&Editar...", "&Redigera..."});
  caption(btnUp,
          {"&Up", "&Op", "&Omhoog", "Mon&ter", "Nach &oben", "&Su", "&Subir", "&Subir", "&Subir", "&Upp"});
  caption(btnDown, {"&Down", "&Ned", "Om&laag", "&Descendre", "Nach &unten", "Gi&\xF9", "&Descer", "&Descer",
                    "&Bajar", "&Ned"});
  caption(lblQuoteChar,
          {"&Quoted Characters...", "&Citattegn...", "&Aanhalingstekens...", "&Caract\xE8res de citation...",
           "&Zitatzeichen...", "&Caratteri di citazione...", "&Caracteres de cita\xE7\xE3o...",
           "&Caracteres de cita\xE7\xE3o...", "&Caracteres de cita...", "&Citattecken..."});
  caption(gbPaperSize,
          {"Paper Size", "Papirst\xF8rrelse", "Papierformaat", "Format du papier", "Papierformat",
           "Formato carta", "Tamanho do papel", "Tamanho do papel", "Tama\xF1o del papel", "Pappersstorlek"});
  caption(lblPSWidth, {"Width", "Bredde", "Breedte", "Largeur", "Breite", "Larghezza", "Largura", "Largura",
                       "Ancho", "Bredd"});
  caption(lblPSHeight, {"Height", "H\xF8jde", "Hoogte", "Hauteur", "H\xF6he", "Altezza", "Altura", "Altura",
                        "Alto", "H\xF6jd"});
  caption(rgOrientation,
          {"Orientation", "Retning", "Afdrukstand", "Orientation", "Ausrichtung", "Orientamento",
           "Orienta\xE7\xE3o", "Orienta\xE7\xE3o", "Orientaci\xF3n", "Orientering"});
  radioChoice(rgOrientation, 0,
              {"P&ortrait", "&St\345ende", "&Staand", "&Portrait", "Ho&chformat", "&Verticale", "&Retrato",
               "&Vertical", "&Vertical", "&St\345ende"});
  radioChoice(rgOrientation, 1,
              {"L&andscape", "&Liggende", "&Liggend", "Paysag&e", "&Querformat", "&Orizzontale", "&Paisagem",
               "&Horizontal", "&Horizontal", "&Liggande"});
  caption(gbMargins, {"Margins", "Margener", "Marges", "Marges", "R\xE4nder", "Margini", "Margens", "Margens",
                      "M\xE1rgenes", "Marginaler"});
  caption(lblMarginLeft, {"Left", "Venstre", "Links", "Gauche", "Links", "Sinistro", "Esquerda", "Esquerda",
                          "Izquierdo", "V\xE4nster"});
  caption(lblMarginRight, {"Right", "H\xF8jre", "Rechts", "Droite", "Rechts", "Destro", "Direita", "Direita",
                           "Derecho", "H\xF6ger"});
  caption(lblMarginTop, {"Top", "Top", "Boven", "Haut", "Oben", "Superiore", "Superior", "Superior",
                         "Superior", "\xD6vre"});
  caption(lblMarginBottom, {"Bottom", "Bund", "Onder", "Bas", "Unten", "Inferiore", "Inferior", "Inferior",
                            "Inferior", "Nedre"});
  caption(btnOK, {"O&K", "O&K", "O&K", "O&K", "O&K", "O&K", "O&K", "O&K", "O&K", "O&K"});
  caption(btnCancel, {"Cancel", "Annuller", "Annuleren", "Annuler", "Abbrechen", "Annulla", "Cancelar",
                      "Cancelar", "Cancelar", "Avbryt"});
  caption(btnHelp, {"&Help", "&Hj\xE6lp", "&Help", "&Aide", "&Hilfe", "&Guida", "Aj&uda", "Aj&uda", "Ay&uda",
                    "&Hj\xE4lp"});
}

// The main window's menu captions in the interface languages, in the order of the suite's language
// list and its code pages' bytes. A caption's key text after its tab ("Ctrl+B") stays as it is.
#include <array>
#include <string>
#include <string_view>

#include "apps/editor/frm_kesto_editor.h"
#include "win/lang/lang_translator.h"
#include "win/main_menu.h"
#include "win/popup_menu.h"

namespace {

using TMenuWordings = std::array<const char*, 10>;

// By the English caption, without its key text.
constexpr TMenuWordings MenuWordings[] = {
    {"&File", "&Filer", "&Bestand", "&Fichier", "&Datei", "&File", "&Arquivo", "&Ficheiro", "&Archivo",
     "&Arkiv"},
    {"&Edit", "&Rediger", "Be&werken", "&Edition", "&Bearbeiten", "&Modifica", "&Editar", "&Editar",
     "&Edici\xF3"
     "n",
     "&Redigera"},
    {"&View", "&Vis", "Be&eld", "&Affichage", "&Ansicht", "&Visualizza", "E&xibir", "&Ver", "&Ver", "&Visa"},
    {"&Insert",
     "&Inds\xE6"
     "t",
     "&Invoegen", "&Insertion",
     "&Einf\xFC"
     "gen",
     "&Inserisci", "&Inserir", "&Inserir", "&Insertar", "&Infoga"},
    {"For&mat", "F&ormat", "&Opmaak", "F&ormat", "Forma&t", "F&ormato", "&Formatar", "&Formatar", "&Formato",
     "&Format"},
    {"&Tools", "Funk&tioner", "E&xtra", "O&utils", "E&xtras", "S&trumenti", "Ferramen&tas", "Ferramen&tas",
     "&Herramientas", "Ver&ktyg"},
    {"&Options", "Indstillin&ger", "Op&ties", "O&ptions", "&Optionen", "O&pzioni",
     "O&p\xE7"
     "\xF5"
     "es",
     "O&p\xE7"
     "\xF5"
     "es",
     "O&pciones", "&Alternativ"},
    {"&Help",
     "&Hj\xE6"
     "lp",
     "&Help", "&?", "&Hilfe", "&?", "Aj&uda", "Aj&uda", "Ay&uda",
     "&Hj\xE4"
     "lp"},
    {"Undo", "Fortryd", "Ongedaan maken", "Annuler",
     "R\xFC"
     "ckg\xE4"
     "ngig",
     "Annulla", "Desfazer", "Anular", "Deshacer",
     "\xC5"
     "ngra"},
    {"&Redo", "&Annuller fortryd", "Opnieuw &uitvoeren",
     "&R\xE9"
     "tablir",
     "&Wiederholen", "&Ripristina", "&Refazer", "&Refazer", "&Rehacer",
     "&G\xF6"
     "r om"},
    {"C&ut", "K&lip", "K&nippen", "&Couper", "&Ausschneiden", "&Taglia", "Recor&tar", "Cor&tar", "Cor&tar",
     "&Klipp ut"},
    {"&Copy",
     "&Kopi\xE9"
     "r",
     "&Kopi\xEB"
     "ren",
     "Co&pier", "&Kopieren", "&Copia", "&Copiar", "&Copiar", "&Copiar", "K&opiera"},
    {"D&elete", "S&let", "Ver&wijderen", "&Supprimer",
     "&L\xF6"
     "schen",
     "&Elimina", "E&xcluir", "E&liminar", "&Eliminar", "&Ta bort"},
    {"Select &All", "Marker &alt", "&Alles selecteren",
     "S\xE9"
     "lectionner &tout",
     "Alles &markieren", "Seleziona t&utto", "Selecionar t&udo", "Seleccionar t&udo", "Seleccionar t&odo",
     "Markera &allt"},
    {"&Find...",
     "&S\xF8"
     "g...",
     "&Zoeken...", "&Rechercher...", "&Suchen...", "T&rova...", "&Localizar...", "&Localizar...",
     "&Buscar...",
     "&S\xF6"
     "k..."},
    {"Find &Next",
     "S\xF8"
     "g &n\xE6"
     "ste",
     "Vol&gende zoeken", "Rechercher le sui&vant", "&Weitersuchen", "Trova suc&cessivo",
     "Localizar pr\xF3"
     "xi&ma",
     "Localizar se&guinte", "Buscar si&guiente",
     "S\xF6"
     "k &n\xE4"
     "sta"},
    {"&Change...", "&Erstat...", "Ver&vangen...", "Re&mplacer...", "&Ersetzen...", "Sostit&uisci...",
     "Substitu&ir...", "Substitu&ir...", "&Reemplazar...",
     "&Ers\xE4"
     "tt..."},
    {"&Normal", "&Normal", "&Normaal", "&Normal", "&Normal", "&Normale", "&Normal", "&Normal", "&Normal",
     "&Normal"},
    {"N&ormal (with page breaks)", "N&ormal (med sideskift)", "N&ormaal (met paginaeinden)",
     "N&ormal (avec sauts de page)",
     "N&ormal (mit Seitenumbr\xFC"
     "chen)",
     "N&ormale (con interruzioni di pagina)",
     "N&ormal (com quebras de p\xE1"
     "gina)",
     "N&ormal (com quebras de p\xE1"
     "gina)",
     "N&ormal (con saltos de p\xE1"
     "gina)",
     "N&ormal (med sidbrytningar)"},
    {"&Print Layout", "&Udskriftslayout", "&Afdrukweergave", "&Page", "&Seitenlayout", "Layout di s&tampa",
     "Layout de im&press\xE3"
     "o",
     "Esquema de im&press\xE3"
     "o",
     "Dise\xF1"
     "o de im&presi\xF3"
     "n",
     "&Utskriftslayout"},
    {"&Toolbars",
     "&V\xE6"
     "rkt\xF8"
     "jslinjer",
     "&Werkbalken", "&Barres d'outils", "Sy&mbolleisten", "&Barre degli strumenti", "&Barras de ferramentas",
     "&Barras de ferramentas", "&Barras de herramientas",
     "&Verktygsf\xE4"
     "lt"},
    {"Zoom &In", "Zoom &ind", "&Inzoomen", "Zoom &avant",
     "Ver&gr\xF6"
     "\xDF"
     "ern",
     "&Ingrandisci", "&Ampliar", "&Ampliar", "&Ampliar", "Zooma &in"},
    {"Zoom O&ut", "Zoom &ud", "&Uitzoomen",
     "Zoom a&rri\xE8"
     "re",
     "Ver&kleinern", "Ri&duci", "Red&uzir", "Red&uzir", "Red&ucir", "Zooma &ut"},
    {"&Horizontal Ruler", "&Vandret lineal", "&Horizontale liniaal",
     "R\xE8"
     "gle &horizontale",
     "&Horizontales Lineal", "Righello &orizzontale",
     "R\xE9"
     "gua &horizontal",
     "R\xE9"
     "gua &horizontal",
     "Regla &horizontal",
     "&V\xE5"
     "gr\xE4"
     "t linjal"},
    {"&Vertical Ruler", "&Lodret lineal", "&Verticale liniaal",
     "R\xE8"
     "gle &verticale",
     "&Vertikales Lineal", "Righello &verticale",
     "R\xE9"
     "gua &vertical",
     "R\xE9"
     "gua &vertical",
     "Regla &vertical",
     "&Lodr\xE4"
     "t linjal"},
    {"&Date/Time",
     "&Dato/klokkesl\xE6"
     "t",
     "&Datum/tijd", "&Date/heure", "&Datum/Uhrzeit", "&Data/ora", "&Data/hora", "&Data/hora", "&Fecha/hora",
     "&Datum/tid"},
    {"&Font", "&Skrifttype", "&Lettertype", "&Police", "&Zeichen", "&Carattere", "&Fonte", "&Tipo de letra",
     "&Fuente", "&Teckensnitt"},
    {"&Font...", "&Skrifttype...", "&Lettertype...", "&Police...", "&Zeichen...", "&Carattere...",
     "&Fonte...", "&Tipo de letra...", "&Fuente...", "&Teckensnitt..."},
    {"&Bold", "&Fed", "&Vet", "&Gras", "&Fett", "&Grassetto", "&Negrito", "&Negrito", "&Negrita", "&Fet"},
    {"&Italic", "&Kursiv", "&Cursief", "&Italique", "&Kursiv", "&Corsivo",
     "&It\xE1"
     "lico",
     "&It\xE1"
     "lico",
     "&Cursiva", "&Kursiv"},
    {"&Underline", "&Understreget", "&Onderstrepen", "&Soulign\xE9", "&Unterstrichen", "S&ottolineato",
     "&Sublinhado", "&Sublinhado", "&Subrayado", "&Understruken"},
    {"Supe&rscript",
     "&H\xE6"
     "vet skrift",
     "&Superscript", "&Exposant", "&Hochgestellt", "&Apice", "Sobr&escrito", "Sobr&escrito",
     "Su&per\xED"
     "ndice",
     "&Upph\xF6"
     "jd"},
    {"Su&bscript",
     "S&\xE6"
     "nket skrift",
     "Su&bscript", "In&dice", "&Tiefgestellt", "&Pedice", "Su&bscrito", "Enco&lhido",
     "Su&b\xED"
     "ndice",
     "&Neds\xE4"
     "nkt"},
    {"Stri&keout", "&Gennemstreget", "&Doorhalen", "&Barr\xE9", "&Durchgestrichen", "&Barrato", "&Tachado",
     "&Rasurado", "&Tachado", "&Genomstruken"},
    {"I&ncrease Font Size",
     "&St\xF8"
     "rre skrift",
     "Tekengrootte ve&rgroten", "&Augmenter la taille",
     "Schrift ver&gr\xF6"
     "\xDF"
     "ern",
     "Aumenta di&mensione", "Aumentar ta&manho", "Aumentar ta&manho",
     "A&umentar tama\xF1"
     "o",
     "St\xF6"
     "rre &tecken"},
    {"D&ecrease Font Size", "&Mindre skrift", "Tekengrootte verk&leinen",
     "&R\xE9"
     "duire la taille",
     "Schrift ver&kleinern", "&Riduci dimensione", "&Diminuir tamanho", "&Diminuir tamanho",
     "&Reducir tama\xF1"
     "o",
     "&Mindre tecken"},
    {"&Paragraph", "&Afsnit", "&Alinea", "Pa&ragraphe", "&Absatz", "&Paragrafo",
     "&Par\xE1"
     "grafo",
     "&Par\xE1"
     "grafo",
     "&P\xE1"
     "rrafo",
     "&Stycke"},
    {"&Paragraph...", "&Afsnit...", "&Alinea...", "Pa&ragraphe...", "&Absatz...", "&Paragrafo...",
     "&Par\xE1"
     "grafo...",
     "&Par\xE1"
     "grafo...",
     "&P\xE1"
     "rrafo...",
     "&Stycke..."},
    {"Align &Left", "&Venstrejuster", "&Links uitlijnen",
     "Aligner \xE0"
     " &gauche",
     "&Linksb\xFC"
     "ndig",
     "Allinea a &sinistra",
     "Alinhar \xE0"
     " &esquerda",
     "Alinhar \xE0"
     " &esquerda",
     "Alinear a la &izquierda",
     "&V\xE4"
     "nsterjustera"},
    {"&Center",
     "&Centr\xE9"
     "r",
     "&Centreren", "&Centrer", "&Zentriert", "&Centra", "&Centralizar", "&Centrar", "&Centrar", "&Centrera"},
    {"Align &Right",
     "&H\xF8"
     "jrejuster",
     "&Rechts uitlijnen",
     "Aligner \xE0"
     " &droite",
     "&Rechtsb\xFC"
     "ndig",
     "Allinea a &destra",
     "Alinhar \xE0"
     " &direita",
     "Alinhar \xE0"
     " &direita",
     "Alinear a la &derecha",
     "&H\xF6"
     "gerjustera"},
    {"&Justify", "&Lige marginer", "&Uitvullen", "&Justifier", "&Blocksatz", "&Giustifica", "&Justificar",
     "&Justificar", "&Justificar", "&Marginaljustera"},
    {"&Indent", "&Indryk", "&Inspringen", "&Retrait", "&Einzug", "Ri&entro", "&Recuar",
     "&Avan\xE7"
     "ar",
     "&Sangr\xED"
     "a",
     "&Indrag"},
    {"&Undent", "&Fjern indrykning", "In&springen verkleinen",
     "R&\xE9"
     "duire le retrait",
     "Einzug ver&kleinern", "Riduci rie&ntro", "Re&duzir recuo",
     "Re&duzir avan\xE7"
     "o",
     "Reducir sa&ngr\xED"
     "a",
     "&Minska indrag"},
    {"&Format Styles", "&Formatskabeloner", "&Opmaakprofielen", "&Styles", "&Formatvorlagen", "&Stili",
     "&Estilos", "&Estilos", "&Estilos", "&Formatmallar"},
    {"&Default Style", "&Standardskabelon", "&Standaardprofiel",
     "Style par &d\xE9"
     "faut",
     "&Standardvorlage", "Stile pre&definito",
     "Estilo &padr\xE3"
     "o",
     "Estilo &predefinido", "Estilo &predeterminado", "&Standardmall"},
    {"&Bullets and Numbering", "&Punkttegn og nummerering", "Opsommingstekens en &nummering",
     "&Puces et num\xE9"
     "ros",
     "Auf&z\xE4"
     "hlungen und Nummerierung",
     "Elenchi p&untati e numerati",
     "&Marcadores e numera\xE7"
     "\xE3"
     "o",
     "&Marcas e numera\xE7"
     "\xE3"
     "o",
     "&Vi\xF1"
     "etas y numeraci\xF3"
     "n",
     "&Punktlistor och numrering"},
    {"&Bullets and Numbering...", "&Punkttegn og nummerering...", "&Opsommingstekens en nummering...",
     "&Puces et num\xE9"
     "ros...",
     "&Aufz\xE4"
     "hlungen und Nummerierung...",
     "Elenchi p&untati e numerati...",
     "&Marcadores e numera\xE7"
     "\xE3"
     "o...",
     "&Marcas e numera\xE7"
     "\xE3"
     "o...",
     "&Vi\xF1"
     "etas y numeraci\xF3"
     "n...",
     "&Punktlistor och numrering..."},
    {"Bu&llets", "&Punkttegn", "Opsommings&tekens", "P&uces",
     "Auf&z\xE4"
     "hlung",
     "Elenco p&untato", "&Marcadores", "M&arcas",
     "&Vi\xF1"
     "etas",
     "&Punktlista"},
    {"Nu&mbering", "&Nummerering", "&Nummering",
     "&Num\xE9"
     "rotation",
     "&Nummerierung", "Elenco &numerato",
     "&Numera\xE7"
     "\xE3"
     "o",
     "&Numera\xE7"
     "\xE3"
     "o",
     "&Numeraci\xF3"
     "n",
     "&Numrering"},
    {"&Borders...", "&Rammer...", "&Randen...", "&Bordures...", "&Rahmen...", "&Bordi...", "&Bordas...",
     "&Limites...", "&Bordes...", "&Kantlinjer..."},
    {"&TabStops...", "&Tabulatorer...", "&Tabs...", "&Tabulations...", "&Tabstopps...", "&Tabulazioni...",
     "&Tabula\xE7"
     "\xF5"
     "es...",
     "&Tabula\xE7"
     "\xF5"
     "es...",
     "&Tabulaciones...", "&Tabbstopp..."},
    {"&Contents", "&Indhold", "&Inhoud", "&Sommaire", "&Inhalt", "&Sommario",
     "&Conte\xFA"
     "do",
     "&Conte\xFA"
     "do",
     "&Contenido",
     "&Inneh\xE5"
     "ll"},
    {"Help &Topics",
     "&Hj\xE6"
     "lpeemner",
     "&Help-onderwerpen", "&Rubriques d'aide", "&Hilfethemen", "&Argomenti della guida",
     "&T\xF3"
     "picos da ajuda",
     "&T\xF3"
     "picos da ajuda",
     "&Temas de ayuda",
     "&Hj\xE4"
     "lpavsnitt"},
    {"Internet &Web Site", "&Websted", "&Website", "Site &Web", "&Website", "Sito &Web", "Site da &Web",
     "S\xED"
     "tio da &Web",
     "Sitio &Web", "&Webbplats"},
    {"&About", "&Om", "&Info",
     "\xC0"
     " &propos de",
     "&Info", "&Informazioni su", "&Sobre", "&Acerca de", "&Acerca de", "&Om"},
};
constexpr TMenuWordings FormatStyleWordings = {
    "Format Style &", "Formatskabelon &", "Opmaakprofiel &", "Style &",  "Formatvorlage &",
    "Stile &",        "Estilo &",         "Estilo &",        "Estilo &", "Formatmall &"};
constexpr std::string_view FormatStylePrefix = "Format Style &";

std::vector<std::string> Wordings(const TMenuWordings& row, const std::string& suffix) {
  std::vector<std::string> texts;
  for (const char* text : row) texts.push_back(text + suffix);
  return texts;
}

// The wordings of a caption (its key text kept after each), or none for a caption without them.
std::vector<std::string> WordingsOf(const std::string& caption) {
  const std::size_t tab = caption.find('\t');
  const std::string text = caption.substr(0, tab);
  const std::string keys = tab == std::string::npos ? std::string() : caption.substr(tab);
  for (const TMenuWordings& row : MenuWordings)
    if (text == row[0]) return Wordings(row, keys);
  if (text.starts_with(FormatStylePrefix))
    return Wordings(FormatStyleWordings, text.substr(FormatStylePrefix.size()) + keys);
  return {};
}

}  // namespace

void TfrmKestoEditor::TranslateMenus() {
  siLangKestoEdit = new TLangTranslator(this);
  std::vector<TMenuItem*> pending = {MainMenu->Items()};
  while (!pending.empty()) {
    TMenuItem* parent = pending.back();
    pending.pop_back();
    for (int index = 0; index < parent->Count(); ++index) {
      TMenuItem* item = parent->Items(index);
      pending.push_back(item);
      if (std::vector<std::string> texts = WordingsOf(item->Caption); !texts.empty())
        siLangKestoEdit->AddText(item, std::move(texts),
                                 [item](const std::string& text) { item->Caption = text; });
    }
  }
  // Last: the menu bar is made again with all its new captions.
  siLangKestoEdit->AddText(this, std::vector<std::string>(10), [this](const std::string&) {
    if (HandleAllocated()) MainMenu->Attach(Handle());
  });
  siLangKestoEdit->SetDispatcher(LangDispatcher);
}

// The options window's and the tray menu's texts in the languages of the suite, in the order of its language
// list (code page 1252). Russian has no wording of its own and shows the first column.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/tray/frm_vantry.h"

namespace {

struct TPageTexts {
  int Page;
  std::vector<std::string> Texts;
};

// The tree's entries; "Divudur Ezeri" is a name and reads the same everywhere.
const std::array<TPageTexts, 8> PageTexts = {{
    {0,
     {"General", "Generelt", "Algemeen", "G\xE9n\xE9ral", "Allgemein", "Generale", "Geral", "Geral",
      "General", "Allm\xE4nt"}},
    {1,
     {"Hotkeys", "Genvejstaster", "Sneltoetsen", "Raccourcis", "Tastenk\xFCrzel", "Tasti rapidi", "Atalhos",
      "Atalhos", "Atajos", "Snabbtangenter"}},
    {2,
     {"Definitions Dictionary", "Definitionsordbog", "Definitiewoordenboek",
      "D\xE9"
      "finitions",
      "Definitionsw\xF6rterbuch", "Definizioni",
      "Defini\xE7\xF5"
      "es",
      "Defini\xE7\xF5"
      "es",
      "Definiciones", "Definitionsordbok"}},
    {3,
     {"Spelling", "Stavekontrol", "Spelling", "Orthographe", "Rechtschreibung", "Ortografia", "Ortografia",
      "Ortografia",
      "Ortograf\xED"
      "a",
      "Stavning"}},
    {4,
     {"Thesaurus", "Synonymordbog", "Synoniemen", "Synonymes", "Thesaurus", "Sinonimi", "Sin\xF4nimos",
      "Sin\xF3nimos", "Sin\xF3nimos", "Synonymer"}},
    {5,
     {"Editor", "Editor", "Editor",
      "\xC9"
      "diteur",
      "Editor", "Editor", "Editor", "Editor", "Editor", "Redigerare"}},
    {7,
     {"Mouse Options", "Mus", "Muisopties", "Souris", "Mausoptionen", "Opzioni mouse",
      "Op\xE7\xF5"
      "es do mouse",
      "Op\xE7\xF5"
      "es do rato",
      "Opciones del rat\xF3n", "Musalternativ"}},
    {8,
     {"Character Options", "Tegn", "Tekenopties", "Caract\xE8res", "Zeichenoptionen", "Opzioni caratteri",
      "Caracteres", "Caracteres", "Caracteres", "Teckenalternativ"}},
}};

// The window's caption, the pages' headings and labels and the click actions, found by their English
// wording.
const std::vector<std::vector<std::string>> CaptionTexts = {
    {"Spell Check Mode", "Stavekontroltilstand", "Spellingcontrolemodus", "Mode de v\xE9rification",
     "Pr\xFC"
     "fmodus",
     "Modalit\xE0 di controllo", "Modo de verifica\xE7\xE3o", "Modo de verifica\xE7\xE3o",
     "Modo de revisi\xF3n", "Kontroll\xE4ge"},
    {"Windows Startup Mode", "Start med Windows", "Opstarten met Windows", "D\xE9marrage de Windows",
     "Windows-Start", "Avvio di Windows", "Inicializa\xE7\xE3o do Windows", "Arranque do Windows",
     "Inicio de Windows", "Windows-start"},
    {"Default Language", "Standardsprog", "Standaardtaal",
     "Langue par d\xE9"
     "faut",
     "Standardsprache", "Lingua predefinita", "Idioma padr\xE3o", "Idioma predefinido",
     "Idioma predeterminado", "Standardspr\xE5k"},
    {"Application Hotkeys", "Genvejstaster i programmer", "Sneltoetsen in programma's",
     "Raccourcis d'application", "Programm-Tastenk\xFCrzel", "Tasti rapidi delle applicazioni",
     "Atalhos de aplicativos",
     "Atalhos de aplica\xE7\xF5"
     "es",
     "Atajos de aplicaci\xF3n", "Snabbtangenter i program"},
    {"Perform an action on a highlighted word(s) within an application, like Notepad.",
     "Udf\xF8r en handling p\xE5 markerede ord i et program, f.eks. Notesblok.",
     "Voer een actie uit op gemarkeerde woorden in een programma, zoals Kladblok.",
     "Effectue une action sur les mots s\xE9lectionn\xE9s dans une application, comme le Bloc-notes.",
     "F\xFChrt eine Aktion f\xFCr markierte W\xF6rter in einem Programm wie dem Editor aus.",
     "Esegue un'azione sulle parole evidenziate in un'applicazione, come Blocco note.",
     "Executa uma a\xE7\xE3o nas palavras real\xE7"
     "adas em um aplicativo, como o Bloco de Notas.",
     "Executa uma a\xE7\xE3o nas palavras real\xE7"
     "adas numa aplica\xE7\xE3o, como o Bloco de Notas.",
     "Realiza una acci\xF3n con las palabras resaltadas en una aplicaci\xF3n, como el Bloc de notas.",
     "Utf\xF6r en \xE5tg\xE4rd p\xE5 markerade ord i ett program, till exempel Anteckningar."},
    {"ClipBoard Hotkeys", "Genvejstaster til udklipsholder", "Sneltoetsen voor het klembord",
     "Raccourcis du presse-papiers", "Zwischenablage-Tastenk\xFCrzel", "Tasti rapidi degli appunti",
     "Atalhos da \xE1rea de transfer\xEAncia", "Atalhos da \xE1rea de transfer\xEAncia",
     "Atajos del portapapeles", "Snabbtangenter f\xF6r Urklipp"},
    {"Perform an action on a word(s) copied from the working application.",
     "Udf\xF8r en handling p\xE5 ord kopieret fra det aktive program.",
     "Voer een actie uit op woorden die uit het actieve programma zijn gekopieerd.",
     "Effectue une action sur les mots copi\xE9s depuis l'application active.",
     "F\xFChrt eine Aktion f\xFCr W\xF6rter aus, die aus dem aktiven Programm kopiert wurden.",
     "Esegue un'azione sulle parole copiate dall'applicazione attiva.",
     "Executa uma a\xE7\xE3o nas palavras copiadas do aplicativo ativo.",
     "Executa uma a\xE7\xE3o nas palavras copiadas da aplica\xE7\xE3o ativa.",
     "Realiza una acci\xF3n con las palabras copiadas de la aplicaci\xF3n activa.",
     "Utf\xF6r en \xE5tg\xE4rd p\xE5 ord som kopierats fr\xE5n det aktiva programmet."},
    {"Left Mouse Click Preferences", "Venstre museklik", "Linkermuisklik", "Clic gauche", "Linker Mausklick",
     "Clic sinistro", "Clique esquerdo", "Clique esquerdo", "Clic izquierdo", "V\xE4nsterklick"},
    {"Single Left Mouse Click Action", "Handling ved enkeltklik", "Actie bij enkele klik",
     "Action du clic simple", "Aktion beim Einfachklick", "Azione del clic singolo",
     "A\xE7\xE3o do clique simples", "A\xE7\xE3o do clique simples", "Acci\xF3n del clic simple",
     "\xC5tg\xE4rd vid enkelklick"},
    {"&Single click initiates ...", "&Enkeltklik starter ...", "&Enkele klik start ...",
     "&Clic simple lance ...", "&Einfachklick startet ...", "Clic &singolo avvia ...",
     "Clique &simples inicia ...", "Clique &simples inicia ...", "Clic &simple inicia ...",
     "&Enkelklick startar ..."},
    {"Double Left Mouse Click Action", "Handling ved dobbeltklik", "Actie bij dubbelklik",
     "Action du double clic", "Aktion beim Doppelklick", "Azione del doppio clic",
     "A\xE7\xE3o do clique duplo", "A\xE7\xE3o do duplo clique", "Acci\xF3n del doble clic",
     "\xC5tg\xE4rd vid dubbelklick"},
    {"&Double click initiates ...", "&Dobbeltklik starter ...", "&Dubbelklik start ...",
     "&Double clic lance ...", "&Doppelklick startet ...", "&Doppio clic avvia ...",
     "Clique &duplo inicia ...", "&Duplo clique inicia ...", "&Doble clic inicia ...",
     "&Dubbelklick startar ..."},
    {"Choose which action\r\nyou wish to initiate\r\nwith a single click.",
     "V\xE6lg den handling,\r\nder skal udf\xF8res\r\nved et enkeltklik.",
     "Kies welke actie\r\nu wilt starten\r\nmet een enkele klik.",
     "Choisissez l'action\r\n\xE0 lancer\r\npar un clic simple.",
     "W\xE4hlen Sie die Aktion,\r\ndie ein Einfachklick\r\nstarten soll.",
     "Scegliere l'azione\r\nda avviare\r\ncon un clic singolo.",
     "Escolha a a\xE7\xE3o\r\nque deseja iniciar\r\ncom um clique simples.",
     "Escolha a a\xE7\xE3o\r\nque pretende iniciar\r\ncom um clique simples.",
     "Elija la acci\xF3n\r\nque desea iniciar\r\ncon un clic simple.",
     "V\xE4lj vilken \xE5tg\xE4rd\r\nsom ska startas\r\nvid ett enkelklick."},
    {"Choose which action\r\nyou wish to initiate\r\nwith a double click.",
     "V\xE6lg den handling,\r\nder skal udf\xF8res\r\nved et dobbeltklik.",
     "Kies welke actie\r\nu wilt starten\r\nmet een dubbelklik.",
     "Choisissez l'action\r\n\xE0 lancer\r\npar un double clic.",
     "W\xE4hlen Sie die Aktion,\r\ndie ein Doppelklick\r\nstarten soll.",
     "Scegliere l'azione\r\nda avviare\r\ncon un doppio clic.",
     "Escolha a a\xE7\xE3o\r\nque deseja iniciar\r\ncom um clique duplo.",
     "Escolha a a\xE7\xE3o\r\nque pretende iniciar\r\ncom um duplo clique.",
     "Elija la acci\xF3n\r\nque desea iniciar\r\ncon un doble clic.",
     "V\xE4lj vilken \xE5tg\xE4rd\r\nsom ska startas\r\nvid ett dubbelklick."},
    {"&Quoted Characters...", "&Citattegn...", "&Aanhalingstekens...", "Caract\xE8res de &citation...",
     "&Zitatzeichen...", "&Caratteri di citazione...", "Caracteres de &cita\xE7\xE3o...",
     "Caracteres de &cita\xE7\xE3o...", "Caracteres de &cita...", "&Citattecken..."},
    {"Options", "Indstillinger", "Opties", "Options", "Optionen", "Opzioni",
     "Op\xE7\xF5"
     "es",
     "Op\xE7\xF5"
     "es",
     "Opciones", "Alternativ"},
    {"Definitions Application Hotkeys", "Definitioner i programmer", "Definities in programma's",
     "D\xE9"
     "finitions dans l'application",
     "Definitionen im Programm", "Definizioni nell'applicazione",
     "Defini\xE7\xF5"
     "es no aplicativo",
     "Defini\xE7\xF5"
     "es na aplica\xE7\xE3o",
     "Definiciones en la aplicaci\xF3n", "Definitioner i program"},
    {"Definitions Clipboard Hotkeys", "Definitioner fra udklipsholder", "Definities van klembord",
     "D\xE9"
     "finitions du presse-papiers",
     "Definitionen aus der Zwischenablage", "Definizioni dagli appunti",
     "Defini\xE7\xF5"
     "es da \xE1rea de transfer\xEAncia",
     "Defini\xE7\xF5"
     "es da \xE1rea de transfer\xEAncia",
     "Definiciones del portapapeles", "Definitioner fr\xE5n Urklipp"},
    {"Spell Check ClipBoard", "Stavekontrol af udklipsholder", "Spellingcontrole van klembord",
     "V\xE9rification du presse-papiers",
     "Rechtschreibpr\xFC"
     "fung der Zwischenablage",
     "Controllo degli appunti", "Verifica\xE7\xE3o da \xE1rea de transfer\xEAncia",
     "Verifica\xE7\xE3o da \xE1rea de transfer\xEAncia", "Revisi\xF3n del portapapeles",
     "Stavningskontroll av Urklipp"},
    {"Spell Check All Hotkeys", "Stavekontrol af hele teksten", "Spellingcontrole van alle tekst",
     "V\xE9rification de tout le texte",
     "Rechtschreibpr\xFC"
     "fung des ganzen Texts",
     "Controllo di tutto il testo", "Verifica\xE7\xE3o de todo o texto", "Verifica\xE7\xE3o de todo o texto",
     "Revisi\xF3n de todo el texto", "Stavningskontroll av hela texten"},
    {"Spell Check Selected Hotkeys", "Stavekontrol af markeringen", "Spellingcontrole van de selectie",
     "V\xE9rification de la s\xE9lection",
     "Rechtschreibpr\xFC"
     "fung der Markierung",
     "Controllo della selezione", "Verifica\xE7\xE3o da sele\xE7\xE3o", "Verifica\xE7\xE3o da sele\xE7\xE3o",
     "Revisi\xF3n de la selecci\xF3n", "Stavningskontroll av markeringen"},
    {"Thesaurus ClipBoard Hotkeys", "Synonymer fra udklipsholder", "Synoniemen van klembord",
     "Synonymes du presse-papiers", "Thesaurus f\xFCr die Zwischenablage", "Sinonimi dagli appunti",
     "Sin\xF4nimos da \xE1rea de transfer\xEAncia", "Sin\xF3nimos da \xE1rea de transfer\xEAncia",
     "Sin\xF3nimos del portapapeles", "Synonymer fr\xE5n Urklipp"},
    {"Thesaurus Application Hotkeys", "Synonymer i programmer", "Synoniemen in programma's",
     "Synonymes dans l'application", "Thesaurus im Programm", "Sinonimi nell'applicazione",
     "Sin\xF4nimos no aplicativo", "Sin\xF3nimos na aplica\xE7\xE3o", "Sin\xF3nimos en la aplicaci\xF3n",
     "Synonymer i program"},
    {"Editor HotKey", "Genvejstast til editoren", "Sneltoets voor de editor",
     "Raccourci de l'\xE9"
     "diteur",
     "Tastenk\xFCrzel f\xFCr den Editor", "Tasto rapido dell'editor", "Atalho do editor", "Atalho do editor",
     "Atajo del editor", "Snabbtangent f\xF6r redigeraren"},
    {"Divudur Ezeri Hotkeys", "Genvejstast til Divudur Ezeri", "Sneltoets voor Divudur Ezeri",
     "Raccourci de Divudur Ezeri", "Tastenk\xFCrzel f\xFCr Divudur Ezeri", "Tasto rapido di Divudur Ezeri",
     "Atalho do Divudur Ezeri", "Atalho do Divudur Ezeri", "Atajo de Divudur Ezeri",
     "Snabbtangent f\xF6r Divudur Ezeri"},
    {"Definitions Application...", "Definitioner i program...", "Definities in programma...",
     "D\xE9"
     "finitions dans l'application...",
     "Definitionen im Programm...", "Definizioni nell'applicazione...",
     "Defini\xE7\xF5"
     "es no aplicativo...",
     "Defini\xE7\xF5"
     "es na aplica\xE7\xE3o...",
     "Definiciones en la aplicaci\xF3n...", "Definitioner i program..."},
    {"Definitions ClipBoard...", "Definitioner fra udklipsholder...", "Definities van klembord...",
     "D\xE9"
     "finitions du presse-papiers...",
     "Definitionen aus der Zwischenablage...", "Definizioni dagli appunti...",
     "Defini\xE7\xF5"
     "es da \xE1rea de transfer\xEAncia...",
     "Defini\xE7\xF5"
     "es da \xE1rea de transfer\xEAncia...",
     "Definiciones del portapapeles...", "Definitioner fr\xE5n Urklipp..."},
    {"Spell Check ClipBoard...", "Stavekontrol af udklipsholder...", "Spellingcontrole van klembord...",
     "V\xE9rifier le presse-papiers...",
     "Zwischenablage pr\xFC"
     "fen...",
     "Controlla gli appunti...", "Verificar a \xE1rea de transfer\xEAncia...",
     "Verificar a \xE1rea de transfer\xEAncia...", "Revisar el portapapeles...", "Kontrollera Urklipp..."},
    {"Spell Check All...", "Kontroller hele teksten...", "Alle tekst controleren...",
     "V\xE9rifier tout le texte...",
     "Ganzen Text pr\xFC"
     "fen...",
     "Controlla tutto il testo...", "Verificar todo o texto...", "Verificar todo o texto...",
     "Revisar todo el texto...", "Kontrollera hela texten..."},
    {"Spell Check Selected...", "Kontroller markeringen...", "Selectie controleren...",
     "V\xE9rifier la s\xE9lection...",
     "Markierung pr\xFC"
     "fen...",
     "Controlla la selezione...", "Verificar a sele\xE7\xE3o...", "Verificar a sele\xE7\xE3o...",
     "Revisar la selecci\xF3n...", "Kontrollera markeringen..."},
    {"Thesaurus ClipBoard...", "Synonymer fra udklipsholder...", "Synoniemen van klembord...",
     "Synonymes du presse-papiers...", "Thesaurus f\xFCr die Zwischenablage...", "Sinonimi dagli appunti...",
     "Sin\xF4nimos da \xE1rea de transfer\xEAncia...", "Sin\xF3nimos da \xE1rea de transfer\xEAncia...",
     "Sin\xF3nimos del portapapeles...", "Synonymer fr\xE5n Urklipp..."},
    {"Thesaurus Application...", "Synonymer i program...", "Synoniemen in programma...",
     "Synonymes dans l'application...", "Thesaurus im Programm...", "Sinonimi nell'applicazione...",
     "Sin\xF4nimos no aplicativo...", "Sin\xF3nimos na aplica\xE7\xE3o...",
     "Sin\xF3nimos en la aplicaci\xF3n...", "Synonymer i program..."},
    {"Open Editor...",
     "\xC5"
     "bn editoren...",
     "Editor openen...",
     "Ouvrir l'\xE9"
     "diteur...",
     "Editor \xF6"
     "ffnen...",
     "Apri l'editor...", "Abrir o editor...", "Abrir o editor...", "Abrir el editor...",
     "\xD6ppna redigeraren..."},
    {"Open Divudur Ezeri...",
     "\xC5"
     "bn Divudur Ezeri...",
     "Divudur Ezeri openen...", "Ouvrir Divudur Ezeri...",
     "Divudur Ezeri \xF6"
     "ffnen...",
     "Apri Divudur Ezeri...", "Abrir o Divudur Ezeri...", "Abrir o Divudur Ezeri...",
     "Abrir Divudur Ezeri...", "\xD6ppna Divudur Ezeri..."},
    {"None", "Ingen", "Geen", "Aucune", "Keine", "Nessuna", "Nenhuma", "Nenhuma", "Ninguna", "Ingen"},
    {"Spelling Options", "Stavekontrolindstillinger", "Spellingopties", "Options d'orthographe",
     "Rechtschreiboptionen", "Opzioni ortografiche",
     "Op\xE7\xF5"
     "es de ortografia",
     "Op\xE7\xF5"
     "es de ortografia",
     "Opciones de ortograf\xED"
     "a",
     "Stavningsalternativ"},
};

// The wordings of an English caption or hint, from the captions or the tree's entries; null when it has
// none.
const std::vector<std::string>* TextsOf(const std::string& caption) {
  for (const std::vector<std::string>& texts : CaptionTexts) {
    if (texts.front() == caption) return &texts;
  }
  for (const TPageTexts& page : PageTexts) {
    if (page.Texts.front() == caption) return &page.Texts;
  }
  return nullptr;
}

struct TMenuTexts {
  std::string_view Item;
  std::vector<std::string> Texts;
};

// The tray menu's items by name; "&Divudur Ezeri" is a name and reads the same everywhere.
const std::vector<TMenuTexts> MenuTexts = {
    {"pmtSpellClip",
     {"&Spell Check ClipBoard", "&Stavekontrol af udklipsholder", "&Spellingcontrole van klembord",
      "&V\xE9rifier le presse-papiers",
      "&Rechtschreibpr\xFC"
      "fung der Zwischenablage",
      "Controlla &appunti", "&Verificar \xE1rea de transfer\xEAncia",
      "&Verificar \xE1rea de transfer\xEAncia", "&Revisar portapapeles", "&Stavningskontroll av Urklipp"}},
    {"pmtThesaurusClip",
     {"&Thesaurus ClipBoard", "S&ynonymer fra udklipsholder", "S&ynoniemen van klembord",
      "&Synonymes du presse-papiers", "&Thesaurus f\xFCr Zwischenablage", "&Sinonimi degli appunti",
      "&Sin\xF4nimos da \xE1rea de transfer\xEAncia", "&Sin\xF3nimos da \xE1rea de transfer\xEAncia",
      "&Sin\xF3nimos del portapapeles", "S&ynonymer f\xF6r Urklipp"}},
    {"pmtDefinitionsClip",
     {"&Definitions ClipBoard", "&Definitioner fra udklipsholder", "&Definities van klembord",
      "&D\xE9"
      "finitions du presse-papiers",
      "&Definitionen f\xFCr Zwischenablage", "&Definizioni degli appunti",
      "&Defini\xE7\xF5"
      "es da \xE1rea de transfer\xEAncia",
      "&Defini\xE7\xF5"
      "es da \xE1rea de transfer\xEAncia",
      "&Definiciones del portapapeles", "&Definitioner f\xF6r Urklipp"}},
    {"pmtEditor",
     {"&Editor", "&Editor", "&Editor",
      "&\xC9"
      "diteur",
      "&Editor", "&Editor", "&Editor", "&Editor", "&Editor", "&Redigerare"}},
    {"pmtPreferences",
     {"&Options", "&Indstillinger", "&Opties", "&Options", "&Optionen", "&Opzioni",
      "&Op\xE7\xF5"
      "es",
      "&Op\xE7\xF5"
      "es",
      "&Opciones", "&Alternativ"}},
    {"pmtSpellOptions",
     {"S&pelling Options", "Stave&kontrolindstillinger", "S&pellingopties", "Options d'ort&hographe",
      "Rechtschreib-O&ptionen", "Opzioni o&rtografiche",
      "O&p\xE7\xF5"
      "es de ortografia",
      "O&p\xE7\xF5"
      "es de ortografia",
      "O&pciones de ortograf\xED"
      "a",
      "Stav&ningsalternativ"}},
    {"pmtEditCustDict",
     {"E&dit Custom Dictionary", "&Rediger brugerordbog", "Eigen &woordenboek bewerken",
      "&Modifier le dictionnaire personnel", "&Benutzerw\xF6rterbuch bearbeiten",
      "&Modifica dizionario personale", "Edi&tar dicion\xE1rio personalizado",
      "Edi&tar dicion\xE1rio personalizado", "Editar &diccionario personal", "Redigera &egen ordlista"}},
    {"pmtHelp",
     {"&Help", "&Hj\xE6lp", "&Help", "Aid&e", "&Hilfe", "&Guida", "Aj&uda", "Aj&uda", "Ay&uda", "&Hj\xE4lp"}},
    {"pmtHelpContents",
     {"&Contents", "&Indhold", "&Inhoud", "&Sommaire", "&Inhalt", "&Sommario",
      "&Conte\xFA"
      "do",
      "&Conte\xFA"
      "do",
      "&Contenido", "&Inneh\xE5ll"}},
    {"pmtHelpTopics",
     {"Help &Topics", "Hj\xE6lpe&emner", "Help&onderwerpen", "&Rubriques d'aide", "Hilfe&themen",
      "&Argomenti della guida", "&T\xF3picos da ajuda", "&T\xF3picos da ajuda", "&Temas de ayuda",
      "Hj\xE4lp&avsnitt"}},
    {"pmtWebSite",
     {"Internet &Web Site", "&Websted", "&Website", "Site &Web", "&Website", "Sito &Web", "Site da &Web",
      "Site na &Web", "Sitio &Web", "&Webbplats"}},
    {"pmtAbout",
     {"&About", "&Om", "&Info", "\xC0 &propos de", "&Info", "&Informazioni su", "&Sobre", "&Acerca do",
      "&Acerca de", "&Om"}},
    {"pmtExit",
     {"E&xit", "&Afslut", "&Afsluiten", "&Quitter", "Beende&n", "Esc&i", "Sai&r", "Sai&r", "Sa&lir",
      "Avsl&uta"}},
};

// Click actions that run an item of the tray menu read as that item, without its access key.
const std::array<std::pair<std::string_view, std::string_view>, 2> MenuWording = {{
    {"Thesaurus ClipBoard", "pmtThesaurusClip"},
    {"Definitions ClipBoard", "pmtDefinitionsClip"},
}};

// The wordings of a click action; none when it has none.
std::optional<std::vector<std::string>> ClickActionTexts(std::string_view caption) {
  for (const auto& [action, item] : MenuWording) {
    if (caption != action) continue;
    for (const TMenuTexts& menu : MenuTexts) {
      if (menu.Item != item) continue;
      std::vector<std::string> texts;
      for (const std::string& text : menu.Texts) texts.push_back(StripHotkey(text));
      return texts;
    }
  }
  if (const std::vector<std::string>* texts = TextsOf(std::string(caption))) return *texts;
  return std::nullopt;
}

// The item of the menu (at any depth) with the name; null when there is none.
TMenuItem* MenuItemNamed(TMenuItem& parent, std::string_view name) {
  for (int i = 0; i < parent.Count(); ++i) {
    TMenuItem* item = parent.Items(i);
    if (item->Name() == name) return item;
    if (TMenuItem* found = MenuItemNamed(*item, name)) return found;
  }
  return nullptr;
}

// Every control below `parent`, at any depth.
void ForEachControl(TWinControl& parent, const std::function<void(TControl&)>& visit) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl& control = *parent.Controls(i);
    visit(control);
    if (auto* children = dynamic_cast<TWinControl*>(&control)) ForEachControl(*children, visit);
  }
}

}  // namespace

void TfrmVantry::CreateTranslations() {
  siLang1 = new TLangTranslator(this);
  siLang1->AddText(this, *TextsOf("Options"), [this](const std::string& text) { SetCaption(text); });
  siLang1->AddCaption(bbtnCancel, {"Cancel", "Annuller", "Annuleren", "Annuler", "Abbrechen", "Annulla",
                                   "Cancelar", "Cancelar", "Cancelar", "Avbryt"});
  siLang1->AddCaption(bbtnHelp, {"&Help", "&Hj\xE6lp", "&Help", "Aid&e", "&Hilfe", "&Guida", "Aj&uda",
                                 "Aj&uda", "Ay&uda", "&Hj\xE4lp"});
  siLang1->AddCaption(chkSilentSpellMode, {"&Silent Spell Check Mode", "&Stille stavekontrol",
                                           "&Stille spellingcontrole", "V\xE9rification &silencieuse",
                                           "&Stille Rechtschreibpr\xFC"
                                           "fung",
                                           "Controllo &silenzioso", "Verifica\xE7\xE3o &silenciosa",
                                           "Verifica\xE7\xE3o &silenciosa", "Revisi\xF3n &silenciosa",
                                           "&Tyst stavningskontroll"});
  siLang1->AddCaption(chkAutoRun,
                      {"&Automatically run at Windows Startup", "Start &automatisk med Windows",
                       "&Automatisch starten met Windows", "D\xE9marrer &automatiquement avec Windows",
                       "Beim Windows-Start &automatisch ausf\xFChren", "Avvia &automaticamente con Windows",
                       "Iniciar &automaticamente com o Windows", "Iniciar &automaticamente com o Windows",
                       "Iniciar &autom\xE1ticamente con Windows", "Starta &automatiskt med Windows"});
  for (const TPageTexts& page : PageTexts) {
    siLang1->AddText(this, page.Texts,
                     [this, index = static_cast<std::size_t>(page.Page)](const std::string& text) {
                       PageCaptions_[index] = text;
                       if (TTreeNode* node = PageNodes_[index]) {
                         node->SetText(text);
                         if (node == tvNav->Selected()) pnlCaption->SetCaption(text);
                       }
                     });
  }
  ForEachControl(*nbkPages, [this](TControl& control) {
    if (const std::vector<std::string>* texts = TextsOf(control.Caption()))
      siLang1->AddCaption(&control, *texts);
    if (const std::vector<std::string>* texts = control.Hint.empty() ? nullptr : TextsOf(control.Hint))
      siLang1->AddHint(&control, *texts);
  });
  siLang1->AddText(
      this,
      {"Windows refused this key: another program uses it.",
       "Windows afviste tasten: et andet program bruger den.",
       "Windows weigerde deze toets: een ander programma gebruikt hem.",
       "Windows a refus\xE9 cette touche : un autre programme l'utilise.",
       "Windows hat die Taste abgelehnt: ein anderes Programm nutzt sie.",
       "Windows ha rifiutato il tasto: lo usa un altro programma.",
       "O Windows recusou a tecla: outro programa a usa.", "O Windows recusou a tecla: outro programa usa-a.",
       "Windows rechaz\xF3 la tecla: otro programa la usa.",
       "Windows avvisade tangenten: ett annat program anv\xE4nder den."},
      [this](const std::string& text) {
        RefusedNote_ = text;
        for (const THotKeyControls& controls : HotKeyControls) {
          if (controls.Refused->Visible()) controls.Refused->SetCaption(text);
        }
      });
  for (const TMouseActionEntry& action : MouseActionEntries()) {
    const std::optional<std::vector<std::string>> texts = ClickActionTexts(action.Caption);
    if (!texts) continue;
    siLang1->AddText(this, *texts, [this, value = action.Value](const std::string& text) {
      ClickCaptions_[value] = text;
      FillClickCombos();
    });
  }
  for (const TMenuTexts& menu : MenuTexts) {
    TMenuItem* item = MenuItemNamed(*pmtMain->Items(), menu.Item);
    siLang1->AddText(item, menu.Texts, [item](const std::string& text) { item->Caption = text; });
  }
  siLang1->SetDispatcher(siLangDispatcher);
}

// The main window's menu captions in the interface languages, in the order of the suite's language
// list and its code pages' bytes. A caption's key text after its tab ("Ctrl+B") stays as it is.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "apps/editor/caption_wordings.h"
#include "apps/editor/frm_kesto_editor.h"
#include "common/command_wordings.h"
#include "win/control.h"
#include "win/lang/lang_dispatcher.h"
#include "win/lang/lang_translator.h"
#include "win/main_menu.h"
#include "win/popup_menu.h"

namespace {

using TMenuWordings = TCommandWordings;

// By the English caption, without its key text.
constexpr TMenuWordings MenuWordings[] = {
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
    {"&QuickFind", "&Hurtigs\xF8g", "Sn&el zoeken", "Recherche rapi&de", "Sc&hnellsuche", "Ricerca ra&pida",
     "Localiza\xE7\xE3o r\xE1pi&da", "Localiza\xE7\xE3o r\xE1pi&da", "B\xFAsqueda r\xE1pi&da",
     "Sna&bbs\xF6k"},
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
    {"Tools Toolbar", "V\xE6rkt\xF8jslinjen Funktioner", "Werkbalk Extra", "Barre d'outils Outils",
     "Symbolleiste Extras", "Barra degli strumenti Strumenti", "Barra de ferramentas Ferramentas",
     "Barra de ferramentas Ferramentas", "Barra de herramientas Herramientas", "Verktygsf\xE4ltet Verktyg"},
    {"Search Toolbar", "V\xE6rkt\xF8jslinjen S\xF8g", "Werkbalk Zoeken", "Barre d'outils Recherche",
     "Symbolleiste Suchen", "Barra degli strumenti Cerca", "Barra de ferramentas Pesquisar",
     "Barra de ferramentas Procurar", "Barra de herramientas Buscar", "Verktygsf\xE4ltet S\xF6k"},
    {"Main Toolbar", "V\xE6rkt\xF8jslinjen Standard", "Werkbalk Standaard", "Barre d'outils Standard",
     "Symbolleiste Standard", "Barra degli strumenti Standard", "Barra de ferramentas Padr\xE3o",
     "Barra de ferramentas Padr\xE3o", "Barra de herramientas Est\xE1ndar", "Verktygsf\xE4ltet Standard"},
    {"Color Toolbar", "V\xE6rkt\xF8jslinjen Farve", "Werkbalk Kleur", "Barre d'outils Couleur",
     "Symbolleiste Farbe", "Barra degli strumenti Colore", "Barra de ferramentas Cor",
     "Barra de ferramentas Cor", "Barra de herramientas Color", "Verktygsf\xE4ltet F\xE4rg"},
    {"Format", "Formatering", "Opmaak", "Mise en forme", "Formatierung", "Formattazione", "Formata\xE7\xE3o",
     "Formata\xE7\xE3o", "Formato", "Formatering"},
    {"&Insert Character", "&Inds\xE6t tegn", "&Teken invoegen", "&Ins\xE9rer un caract\xE8re",
     "&Zeichen einf\xFCgen", "&Inserisci carattere", "&Inserir caractere",
     "&Inserir car\xE1"
     "cter",
     "&Insertar car\xE1"
     "cter",
     "&Infoga tecken"},
    {"&Font", "&Skrifttype", "&Lettertype", "&Police", "&Zeichen", "&Carattere", "&Fonte", "&Tipo de letra",
     "&Fuente", "&Teckensnitt"},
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
    {"&About", "&Om", "I&nfo",
     "\xC0"
     " &propos de",
     "I&nfo", "&Informazioni su", "&Sobre", "&Acerca de", "&Acerca de", "&Om"},
    {"&New", "&Ny", "&Nieuw", "&Nouveau", "&Neu", "&Nuovo", "&Novo", "&Novo", "&Nuevo", "&Ny"},
    {"&Open...",
     "&\xC5"
     "bn...",
     "&Openen...", "&Ouvrir...", "\xD6&ffnen...", "&Apri...", "&Abrir...", "&Abrir...", "&Abrir...",
     "&\xD6ppna..."},
    {"Reloa&d", "Gen&indl\xE6s", "Opnieuw la&den", "Rechar&ger", "Neu &laden", "&Ricarica", "Recarre&gar",
     "Reca&rregar", "&Recargar", "L\xE4s in i&gen"},
    {"&Close", "&Luk", "&Sluiten", "&Fermer",
     "&Schlie\xDF"
     "en",
     "&Chiudi", "&Fechar", "&Fechar", "&Cerrar", "&St\xE4ng"},
    {"Clos&e All", "Luk all&e", "Alles slui&ten", "Fermer &tout",
     "Alle schl&ie\xDF"
     "en",
     "Chiudi t&utto", "Fechar t&udo", "Fechar t&udo", "Cerrar t&odo", "St\xE4ng a&lla"},
    {"Save A&ll", "Gem &alle", "Alles ops&laan", "Enregistrer to&us", "Alle spei&chern", "Salva &tutti",
     "Salvar to&dos", "Guardar to&dos", "Guardar to&dos", "Spara &alla"},
    {"Save &As...", "Gem s&om...", "Opslaan &als...", "Enregistrer &sous...", "Speichern &unter...",
     "Salva con no&me...", "Salvar c&omo...", "Guardar c&omo...", "Guardar co&mo...", "Spara s&om..."},
    {"Pa&ge Setup", "&Sideops\xE6tning", "Pagina-&instelling", "&Mise en page", "Seite ein&richten",
     "Imposta pa&gina", "Configurar &p\xE1gina", "Configurar &p\xE1gina", "Configurar &p\xE1gina",
     "Si&dinst\xE4llningar"},
    {"Print Pre&view", "&Vis udskrift", "Afdruk&voorbeeld", "&Aper\xE7u avant impression", "Seiten&ansicht",
     "Anteprima &di stampa", "&Visualizar impress\xE3o", "Pr\xE9-&visualizar", "&Vista preliminar",
     "&F\xF6rhandsgranska"},
    {"&Print...", "&Udskriv...", "A&fdrukken...", "&Imprimer...", "&Drucken...", "Stam&pa...", "&Imprimir...",
     "&Imprimir...", "&Imprimir...", "Skriv &ut..."},
    {"Prin&t All...", "Udsk&riv alle...", "Alles afdru&kken...", "Im&primer tout...", "Alles druc&ken...",
     "Stampa tutt&o...", "Imprimir &tudo...", "Imprimir &tudo...", "Imprimir &todo...", "Skriv ut all&t..."},
    {"P&rinter Setup", "&Printerops\xE6tning", "P&rinterinstelling", "Configu&ration de l'imprimante",
     "Drucker&einrichtung", "&Imposta stampante", "Configurar i&mpressora", "Configurar i&mpressora",
     "Con&figurar impresora", "Skrivar&inst\xE4llningar"},
    {"&Clear MRU List", "&Ryd listen", "Lijst &wissen", "&Effacer la liste", "Liste &leeren",
     "&Cancella elenco", "&Limpar lista", "&Limpar lista", "&Borrar lista", "&T\xF6m listan"},
    {"&Remove Obsolete", "Fjern &for\xE6ldede", "&Verouderde verwijderen", "&Retirer les obsol\xE8tes",
     "&Veraltete entfernen", "&Rimuovi obsoleti", "&Remover obsoletos", "&Remover obsoletos",
     "&Quitar obsoletos", "Ta bort &inaktuella"},
    {"E&xit", "Afslu&t", "Afsl&uiten", "&Quitter", "&Beenden", "&Esci", "Sai&r", "&Sair", "&Salir",
     "A&vsluta"},
    {"&Thesaurus", "S&ynonymordbog", "&Thesaurus", "Dictionnaire des &synonymes", "&Thesaurus", "&Thesaurus",
     "Dicion\xE1rio de &sin\xF4nimos", "Dicion\xE1rio de &sin\xF3nimos", "Diccionario de &sin\xF3nimos",
     "S&ynonymordlista"},
    {"&Definitions ClipBoard", "&Definitioner udklipsholder", "&Definities klembord",
     "&D\xE9"
     "finitions presse-papiers",
     "&Definitionen Zwischenablage", "&Definizioni appunti",
     "&Defini\xE7\xF5"
     "es da \xE1rea de transfer\xEAncia",
     "&Defini\xE7\xF5"
     "es da \xE1rea de transfer\xEAncia",
     "&Definiciones del portapapeles", "&Definitioner urklipp"},
    {"S&pelling Options", "Stave&indstillinger", "S&pellingopties", "Options d'&orthographe",
     "Rechtschreib&optionen", "&Opzioni ortografia",
     "&Op\xE7\xF5"
     "es de ortografia",
     "&Op\xE7\xF5"
     "es de ortografia",
     "&Opciones de ortograf\xED"
     "a",
     "&Stavningsalternativ"},
    {"E&dit Custom Dictionary", "Rediger &brugerordbog", "&Aangepast woordenboek bewerken",
     "&Modifier le dictionnaire personnel", "&Benutzerw\xF6rterbuch bearbeiten",
     "Modifica dizionario &personalizzato", "&Editar dicion\xE1rio personalizado",
     "&Editar dicion\xE1rio personalizado", "&Editar diccionario personalizado", "Redigera &egen ordlista"},
    {"Download Dictionaries &Web Site", "Ordb\xF8ger p\xE5 &webstedet",
     "Woordenboeken downloaden van &website",
     "Site &Web de t\xE9l\xE9"
     "chargement des dictionnaires",
     "W\xF6rterb\xFC"
     "cher von der &Website laden",
     "Sito &Web per scaricare i dizionari", "Site da &Web para baixar dicion\xE1rios",
     "S\xEDtio da &Web para transferir dicion\xE1rios", "Sitio &Web de descarga de diccionarios",
     "&Webbplats f\xF6r nedladdning av ordlistor"},
    {"&Allow multiple KestoEditors", "&Tillad flere KestoEditors", "&Meerdere KestoEditors toestaan",
     "&Autoriser plusieurs KestoEditors", "&Mehrere KestoEditors zulassen", "Consenti pi\xF9 &KestoEditor",
     "&Permitir v\xE1rios KestoEditors", "&Permitir v\xE1rios KestoEditors", "&Permitir varios KestoEditors",
     "&Till\xE5t flera KestoEditors"},
    {"&General Options", "&Generelle indstillinger", "Al&gemene opties", "O&ptions g\xE9n\xE9rales",
     "Allgemeine O&ptionen", "Opzioni &generali",
     "Op\xE7\xF5"
     "es &gerais",
     "Op\xE7\xF5"
     "es &gerais",
     "Opciones &generales", "&Allm\xE4nna alternativ"},
    {"File", "Filer", "Bestand", "Fichier", "Datei", "File", "Arquivo", "Ficheiro", "Archivo", "Arkiv"},
    {"C&hange...", "&Erstat...", "Ver&vangen...", "Re&mplacer...", "&Ersetzen...", "Sostit&uisci...",
     "Substitu&ir...", "Substitu&ir...", "&Reemplazar...", "&Ers\xE4tt..."},
    {"&Definitions", "&Definitioner", "&Definities",
     "&D\xE9"
     "finitions",
     "&Definitionen", "&Definizioni",
     "&Defini\xE7\xF5"
     "es",
     "&Defini\xE7\xF5"
     "es",
     "&Definiciones", "&Definitioner"},
};
// The pop-up menu's "&Insert" puts in the clipboard's text: a paste, not the Insert menu.
constexpr TMenuWordings PasteWordings = {"&Insert",  "&Inds\xE6t", "&Plakken", "&Coller", "&Einf\xFCgen",
                                         "&Incolla", "&Colar",     "&Colar",   "&Pegar",  "&Klistra in"};
constexpr TMenuWordings FormatStyleWordings = {
    "Format Style &", "Formatskabelon &", "Opmaakprofiel &", "Style &",  "Formatvorlage &",
    "Stile &",        "Estilo &",         "Estilo &",        "Estilo &", "Formatmall &"};
constexpr std::string_view FormatStylePrefix = "Format Style &";
constexpr TMenuWordings ReadOnlyNoticeWordings = {
    " [Read-Only]",           " [Skrivebeskyttet]", " [Alleen-lezen]",    " [Lecture seule]",
    " [Schreibgesch\xFCtzt]", " [Sola lettura]",    " [Somente leitura]", " [S\xF3 de leitura]",
    " [S\xF3lo lectura]",     " [Skrivskyddad]"};

std::vector<std::string> Wordings(const TMenuWordings& row, const std::string& suffix) {
  std::vector<std::string> texts;
  for (const char* text : row) texts.push_back(text + suffix);
  return texts;
}

}  // namespace

std::vector<std::string> CaptionWordings(const std::string& caption, bool inPopup) {
  const std::size_t tab = caption.find('\t');
  const std::string text = caption.substr(0, tab);
  const std::string keys = tab == std::string::npos ? std::string() : caption.substr(tab);
  if (inPopup && text == PasteWordings[0]) return Wordings(PasteWordings, keys);
  for (const auto& rows : {std::span<const TMenuWordings>(MenuWordings), CommonCommandWordings()})
    for (const TMenuWordings& row : rows)
      if (text == row[0]) return Wordings(row, keys);
  if (text.starts_with(FormatStylePrefix))
    return Wordings(FormatStyleWordings, text.substr(FormatStylePrefix.size()) + keys);
  return {};
}

std::vector<std::string> CommandNameWordings(const std::string& name) {
  for (const auto& rows : {std::span<const TMenuWordings>(MenuWordings), CommonCommandWordings()}) {
    for (const TMenuWordings& row : rows) {
      if (StripHotkey(row[0]) != name) continue;
      std::vector<std::string> texts;
      for (const char* text : row) texts.push_back(StripHotkey(text));
      return texts;
    }
  }
  return {};
}

void TfrmKestoEditor::TranslateMenus() {
  siLangKestoEdit = new TLangTranslator(this);
  std::vector<std::pair<TMenuItem*, bool>> pending = {
      {MainMenu->Items(), false}, {pmEditor->Items(), true}, {pmTabs->Items(), true}};
  while (!pending.empty()) {
    const auto [parent, inPopup] = pending.back();
    pending.pop_back();
    for (int index = 0; index < parent->Count(); ++index) {
      TMenuItem* item = parent->Items(index);
      pending.emplace_back(item, inPopup);
      if (std::vector<std::string> texts = CaptionWordings(item->Caption, inPopup); !texts.empty())
        siLangKestoEdit->AddText(item, std::move(texts),
                                 [item](const std::string& text) { item->Caption = text; });
    }
  }
  TranslateMessages();
  TranslateBars();
  TranslateStatusBar();
  siLangKestoEdit->AddText(this, Wordings(ReadOnlyNoticeWordings, {}), [this](const std::string& text) {
    ReadOnlyNotice_ = text;
    UpdateControls();
  });
  // Last: in a language other than the one the bar shows, the menu bar is made again with all its new
  // captions.
  siLangKestoEdit->AddText(this, std::vector<std::string>(10), [this](const std::string&) {
    if (LangDispatcher->ActiveLanguage() == MenuBarLanguage_) return;
    MenuBarLanguage_ = LangDispatcher->ActiveLanguage();
    if (HandleAllocated()) MainMenu->Attach(Handle());
  });
  siLangKestoEdit->SetDispatcher(LangDispatcher);
}

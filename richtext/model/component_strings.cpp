#include "richtext/model/component_strings.h"

#include <algorithm>
#include <array>

#include "common/language_table.h"
#include "common/ui_text_table.h"
#include "common/unicode_text.h"

namespace {

constexpr int kLanguageCount = 11;
constexpr int kTextCount = 75;

using TTable = TUITextTable<kTextCount, kLanguageCount>;
using TColumn = TTable::TColumn;

// The English ids of the texts, ascending, in the order of the columns' cells.
constexpr std::array<int, kTextCount> kTextIds = {
    52000, 52001, 52003, 52016, 52017, 52018, 52019, 52020, 52021, 52022, 52023, 52024, 52026, 52027, 52028,
    52029, 52030, 52036, 52037, 52038, 52040, 52041, 52043, 52044, 52045, 52050, 52051, 52052, 52053, 52054,
    52055, 52056, 52057, 52058, 52059, 52060, 52061, 52062, 52063, 52070, 52071, 52072, 52073, 52074, 52075,
    52076, 52077, 52078, 52079, 52080, 52081, 52085, 52086, 52087, 56501, 56518, 56520, 56521, 56522, 56525,
    56527, 56528, 56529, 56532, 56533, 56534, 56535, 56536, 56537, 56543, 56544, 56560, 56561, 56562, 56563};
static_assert(std::ranges::is_sorted(kTextIds), "the ids are looked up by halving");

// The columns are kept in UTF-8 so translators can read them; each line of a column holds the texts
// of one form or group of messages: the buttons, the page dialog, the border dialog, the paragraph
// dialog, the tab dialog, the bullet dialog, the paragraph dialog's sample text (one line a
// paragraph), the file filters, the messages, the preview messages and the alignments. Messages
// that end in a blank are followed by a class or control name; "%s" stands for a value with its
// unit.

// clang-format off
constexpr TColumn kEnglishColumn = UITextColumn<kTextCount>(
    "OK", "Cancel", "Update",
    "Page Layout", "Papersize", "Width", "Height", "Margins", "Top", "Left", "Bottom", "Right", "Orientation",
    "&Portrait", "&Landscape", "&Printer",
    "Lines", "Draw Box", "Double", "Dotted", "Width", "Space", "Style", "Shading", "Borders",
    "Paragraph Format", "Alignment", "Indentation", "Left", "First Line", "Right", "Spacing", "Before",
    "Linespacing", "Value", "After", "multiple", "at least", "exactly",
    "Tabs", "Default tabstop:", "&Delete", "Delete &All", "Tabstop", "&Insert", "&Alignment", "Left", "Right",
    "Center", "Decimal",
    "The default tab stop must be between %s and %s.",
    "Bullets",
    "This paragraph follows the ones the dialog formats and keeps its own indents and spacing, so that a change shows against it.",
    "Here the sample text goes on with a second paragraph of a few lines.",
    "RTF files (*.rtf)|*.RTF|HTML files (*.htm,*.html)|*.HTM;*.HTML|Text files (*.txt)|*.TXT|All files (*.*)|*.*",
    "Graphic Files (*.BMP,*.WMF)|*.BMP;*.WMF", "Textfiles (*.TXT)|*.TXT",
    "Cannot use other objects than of type TWPObject.",
    "Graphic support was not linked. Please include unit WPEmOBJ to project.", "Save changed text?",
    "property NextToolBar was used recursively", "Wrong ScreenResMode in object ", "Text not found",
    "Please use only bitmaps", "cannot append text to <self>", "All colors in palette in use",
    "Text-Writer class not found ", "Text-Reader class not found ", "Incorrect IO Class :",
    "The page preview ran short of graphics memory and shows the page with less detail.",
    "The page preview ran out of graphics memory and was closed.",
    "Left", "Right", "Centered", "Justified");

constexpr TColumn kRussianColumn = UITextColumn<kTextCount>(
    "ОК", "Отмена", "Обновить",
    "Параметры страницы", "Размер бумаги", "Ширина", "Высота", "Поля", "Верхнее", "Левое", "Нижнее", "Правое",
    "Ориентация", "&Книжная", "&Альбомная", "&Принтер",
    "Линии", "Рамка вокруг", "Двойная", "Пунктир", "Толщина", "Отступ", "Стиль", "Заливка", "Границы",
    "Формат абзаца", "Выравнивание", "Отступы", "Слева", "Первая строка", "Справа", "Интервал", "Перед",
    "Междустрочный", "Значение", "После", "множитель", "минимум", "точно",
    "Табуляция", "Позиции по умолчанию:", "&Удалить", "Удалить вс&е", "Позиция табуляции", "Вс&тавить",
    "&Выравнивание", "По левому краю", "По правому краю", "По центру", "По разделителю",
    "Шаг табуляции по умолчанию должен быть от %s до %s.",
    "Маркеры",
    "Этот абзац следует за абзацами, которые форматирует диалог, и сохраняет свои отступы и интервалы, чтобы изменение было видно на его фоне.",
    "Здесь текст образца продолжается вторым абзацем в несколько строк.",
    "Файлы RTF (*.rtf)|*.RTF|Файлы HTML (*.htm,*.html)|*.HTM;*.HTML|Текстовые файлы (*.txt)|*.TXT|Все файлы (*.*)|*.*",
    "Графические файлы (*.BMP,*.WMF)|*.BMP;*.WMF", "Текстовые файлы (*.TXT)|*.TXT",
    "Можно использовать только объекты типа TWPObject.",
    "Поддержка графики не подключена. Включите в проект модуль WPEmOBJ.", "Сохранить изменённый текст?",
    "Свойство NextToolBar использовано рекурсивно", "Неверный ScreenResMode в объекте ", "Текст не найден",
    "Используйте только точечные рисунки", "нельзя добавить текст к самому себе", "Все цвета палитры заняты",
    "Не найден класс записи текста ", "Не найден класс чтения текста ", "Неверный класс ввода-вывода: ",
    "Для предварительного просмотра не хватает графической памяти; страница показана с меньшей детализацией.",
    "Предварительному просмотру не хватило графической памяти, и он был закрыт.",
    "По левому краю", "По правому краю", "По центру", "По ширине");

constexpr TColumn kGermanColumn = UITextColumn<kTextCount>(
    "OK", "Abbrechen", "Aktualisieren",
    "Seite einrichten", "Papierformat", "Breite", "Höhe", "Seitenränder", "Oben", "Links", "Unten", "Rechts",
    "Ausrichtung", "&Hochformat", "Q&uerformat", "&Drucker",
    "Rahmenlinien", "Rahmen zeichnen", "Doppelt", "Gepunktet", "Breite", "Abstand", "Linienart", "Schattierung",
    "Rahmen",
    "Absatzformat", "Ausrichtung", "Einzug", "Links", "Erste Zeile", "Rechts", "Abstand", "Vor", "Zeilenabstand",
    "Wert", "Nach", "mehrfach", "mindestens", "genau",
    "Tabulatoren", "Standardtabstopp:", "&Löschen", "Alle lö&schen", "Tabstopp", "&Einfügen", "&Ausrichtung",
    "Links", "Rechts", "Zentriert", "Dezimal",
    "Der Standardtabstopp muss zwischen %s und %s liegen.",
    "Aufzählungszeichen",
    "Dieser Absatz folgt den Absätzen, die der Dialog formatiert, und behält seine eigenen Einzüge und Abstände, sodass sich eine Änderung davon abhebt.",
    "Hier setzt sich der Beispieltext mit einem zweiten Absatz von einigen Zeilen fort.",
    "RTF-Dateien (*.rtf)|*.RTF|HTML-Dateien (*.htm,*.html)|*.HTM;*.HTML|Textdateien (*.txt)|*.TXT|Alle Dateien (*.*)|*.*",
    "Grafikdateien (*.BMP,*.WMF)|*.BMP;*.WMF", "Textdateien (*.TXT)|*.TXT",
    "Es können nur Objekte vom Typ TWPObject verwendet werden.",
    "Die Grafikunterstützung wurde nicht eingebunden. Bitte die Unit WPEmOBJ in das Projekt aufnehmen.",
    "Geänderten Text speichern?", "Die Eigenschaft NextToolBar wurde rekursiv verwendet",
    "Falscher ScreenResMode im Objekt ", "Text nicht gefunden", "Bitte nur Bitmaps verwenden",
    "Text kann nicht an sich selbst angehängt werden", "Alle Farben der Palette sind belegt",
    "Textschreiber-Klasse nicht gefunden ", "Textleser-Klasse nicht gefunden ", "Falsche E/A-Klasse: ",
    "Der Seitenansicht fehlt Grafikspeicher; sie zeigt die Seite mit weniger Details.",
    "Der Seitenansicht ist der Grafikspeicher ausgegangen; sie wurde geschlossen.",
    "Links", "Rechts", "Zentriert", "Blocksatz");

constexpr TColumn kDanishColumn = UITextColumn<kTextCount>(
    "OK", "Annuller", "Opdater",
    "Sideopsætning", "Papirstørrelse", "Bredde", "Højde", "Margener", "Top", "Venstre", "Bund", "Højre",
    "Retning", "&Stående", "&Liggende", "P&rinter",
    "Linjer", "Tegn ramme", "Dobbelt", "Prikket", "Bredde", "Afstand", "Typografi", "Skygge", "Kanter",
    "Afsnitsformat", "Justering", "Indrykning", "Venstre", "Første linje", "Højre", "Afstand", "Før",
    "Linjeafstand", "Værdi", "Efter", "flere", "mindst", "præcis",
    "Tabulatorer", "Standardtabulator:", "&Slet", "Slet &alle", "Tabulator", "&Indsæt", "&Justering", "Venstre",
    "Højre", "Centreret", "Decimal",
    "Standardtabulatoren skal ligge mellem %s og %s.",
    "Punkttegn",
    "Dette afsnit følger dem, dialogboksen formaterer, og beholder sine egne indrykninger og afstande, så en ændring ses mod det.",
    "Her fortsætter eksempelteksten med et andet afsnit på nogle få linjer.",
    "RTF-filer (*.rtf)|*.RTF|HTML-filer (*.htm,*.html)|*.HTM;*.HTML|Tekstfiler (*.txt)|*.TXT|Alle filer (*.*)|*.*",
    "Grafikfiler (*.BMP,*.WMF)|*.BMP;*.WMF", "Tekstfiler (*.TXT)|*.TXT",
    "Der kan kun bruges objekter af typen TWPObject.",
    "Grafikunderstøttelse er ikke linket. Medtag unit WPEmOBJ i projektet.", "Gem ændret tekst?",
    "Egenskaben NextToolBar blev brugt rekursivt", "Forkert ScreenResMode i objekt ", "Teksten blev ikke fundet",
    "Brug kun bitmaps", "kan ikke tilføje tekst til sig selv", "Alle farver i paletten er i brug",
    "Klassen til tekstskrivning blev ikke fundet ", "Klassen til tekstlæsning blev ikke fundet ",
    "Forkert IO-klasse: ",
    "Visning af udskrift mangler grafikhukommelse og viser siden med færre detaljer.",
    "Visning af udskrift løb tør for grafikhukommelse og blev lukket.",
    "Venstre", "Højre", "Centreret", "Lige margener");

constexpr TColumn kDutchColumn = UITextColumn<kTextCount>(
    "OK", "Annuleren", "Bijwerken",
    "Pagina-instelling", "Papierformaat", "Breedte", "Hoogte", "Marges", "Boven", "Links", "Onder", "Rechts",
    "Afdrukstand", "&Staand", "&Liggend", "P&rinter",
    "Lijnen", "Kader tekenen", "Dubbel", "Gestippeld", "Breedte", "Afstand", "Stijl", "Arcering", "Randen",
    "Alinea-opmaak", "Uitlijning", "Inspringing", "Links", "Eerste regel", "Rechts", "Afstand", "Voor",
    "Regelafstand", "Waarde", "Na", "meervoudig", "minimaal", "precies",
    "Tabs", "Standaardtabstop:", "&Verwijderen", "&Alles verwijderen", "Tabstop", "&Invoegen", "&Uitlijning",
    "Links", "Rechts", "Gecentreerd", "Decimaal",
    "De standaardtabstop moet tussen %s en %s liggen.",
    "Opsommingstekens",
    "Deze alinea volgt op de alinea's die het dialoogvenster opmaakt en houdt haar eigen inspringingen en afstanden, zodat een wijziging ertegen afsteekt.",
    "Hier gaat de voorbeeldtekst verder met een tweede alinea van enkele regels.",
    "RTF-bestanden (*.rtf)|*.RTF|HTML-bestanden (*.htm,*.html)|*.HTM;*.HTML|Tekstbestanden (*.txt)|*.TXT|Alle bestanden (*.*)|*.*",
    "Afbeeldingsbestanden (*.BMP,*.WMF)|*.BMP;*.WMF", "Tekstbestanden (*.TXT)|*.TXT",
    "Alleen objecten van het type TWPObject kunnen worden gebruikt.",
    "Ondersteuning voor afbeeldingen is niet gekoppeld. Neem de unit WPEmOBJ op in het project.",
    "Gewijzigde tekst opslaan?", "De eigenschap NextToolBar is recursief gebruikt",
    "Onjuiste ScreenResMode in object ", "Tekst niet gevonden", "Gebruik alleen bitmaps",
    "kan geen tekst aan zichzelf toevoegen", "Alle kleuren in het palet zijn in gebruik",
    "Klasse voor tekst schrijven niet gevonden ", "Klasse voor tekst lezen niet gevonden ",
    "Onjuiste IO-klasse: ",
    "Het afdrukvoorbeeld heeft te weinig grafisch geheugen en toont de pagina met minder details.",
    "Het afdrukvoorbeeld had geen grafisch geheugen meer en is gesloten.",
    "Links", "Rechts", "Gecentreerd", "Uitgevuld");

constexpr TColumn kFrenchColumn = UITextColumn<kTextCount>(
    "OK", "Annuler", "Actualiser",
    "Mise en page", "Format du papier", "Largeur", "Hauteur", "Marges", "Haut", "Gauche", "Bas", "Droite",
    "Orientation", "&Portrait", "Pay&sage", "&Imprimante",
    "Lignes", "Encadrer", "Double", "Pointillé", "Épaisseur", "Espacement", "Style", "Trame de fond",
    "Bordures",
    "Format de paragraphe", "Alignement", "Retrait", "Gauche", "Première ligne", "Droite", "Espacement",
    "Avant", "Interligne", "Valeur", "Après", "multiple", "au moins", "exactement",
    "Tabulations", "Taquet par défaut :", "&Supprimer", "Supprimer &tout", "Taquet de tabulation",
    "&Insérer", "&Alignement", "Gauche", "Droite", "Centré", "Décimal",
    "La tabulation par défaut doit être comprise entre %s et %s.",
    "Puces",
    "Ce paragraphe suit ceux que la boîte de dialogue met en forme et garde ses propres retraits et espacements, de sorte qu'une modification se voit par contraste.",
    "Ici, le texte d'exemple continue avec un second paragraphe de quelques lignes.",
    "Fichiers RTF (*.rtf)|*.RTF|Fichiers HTML (*.htm,*.html)|*.HTM;*.HTML|Fichiers texte (*.txt)|*.TXT|Tous les fichiers (*.*)|*.*",
    "Fichiers graphiques (*.BMP,*.WMF)|*.BMP;*.WMF", "Fichiers texte (*.TXT)|*.TXT",
    "Seuls les objets de type TWPObject peuvent être utilisés.",
    "La prise en charge des graphiques n'est pas liée. Ajoutez l'unité WPEmOBJ au projet.",
    "Enregistrer le texte modifié ?", "La propriété NextToolBar a été utilisée récursivement",
    "ScreenResMode incorrect dans l'objet ", "Texte introuvable", "Utilisez uniquement des bitmaps",
    "impossible d'ajouter le texte à lui-même", "Toutes les couleurs de la palette sont utilisées",
    "Classe d'écriture de texte introuvable ", "Classe de lecture de texte introuvable ",
    "Classe d'E/S incorrecte : ",
    "L'aperçu manque de mémoire graphique et affiche la page avec moins de détails.",
    "L'aperçu n'a plus de mémoire graphique et a été fermé.",
    "Gauche", "Droite", "Centré", "Justifié");

constexpr TColumn kItalianColumn = UITextColumn<kTextCount>(
    "OK", "Annulla", "Aggiorna",
    "Imposta pagina", "Formato carta", "Larghezza", "Altezza", "Margini", "Superiore", "Sinistro", "Inferiore",
    "Destro", "Orientamento", "&Verticale", "&Orizzontale", "S&tampante",
    "Linee", "Disegna riquadro", "Doppio", "Punteggiato", "Spessore", "Distanza", "Stile", "Sfondo", "Bordi",
    "Formato paragrafo", "Allineamento", "Rientri", "Sinistro", "Prima riga", "Destro", "Spaziatura", "Prima",
    "Interlinea", "Valore", "Dopo", "multipla", "minima", "esatta",
    "Tabulazioni", "Tabulazione predefinita:", "&Elimina", "Elimina &tutte", "Tabulazione", "&Inserisci",
    "&Allineamento", "Sinistra", "Destra", "Centrata", "Decimale",
    "La tabulazione predefinita deve essere compresa tra %s e %s.",
    "Elenchi puntati",
    "Questo paragrafo segue quelli formattati dalla finestra di dialogo e mantiene i propri rientri e spaziature, in modo che una modifica risalti.",
    "Qui il testo di esempio prosegue con un secondo paragrafo di alcune righe.",
    "File RTF (*.rtf)|*.RTF|File HTML (*.htm,*.html)|*.HTM;*.HTML|File di testo (*.txt)|*.TXT|Tutti i file (*.*)|*.*",
    "File grafici (*.BMP,*.WMF)|*.BMP;*.WMF", "File di testo (*.TXT)|*.TXT",
    "Si possono usare solo oggetti di tipo TWPObject.",
    "Il supporto grafico non è collegato. Includere la unit WPEmOBJ nel progetto.",
    "Salvare il testo modificato?", "La proprietà NextToolBar è stata usata in modo ricorsivo",
    "ScreenResMode errato nell'oggetto ", "Testo non trovato", "Usare solo bitmap",
    "impossibile accodare il testo a se stesso", "Tutti i colori della tavolozza sono in uso",
    "Classe di scrittura del testo non trovata ", "Classe di lettura del testo non trovata ",
    "Classe di I/O non corretta: ",
    "L'anteprima di stampa ha poca memoria grafica e mostra la pagina con meno dettagli.",
    "L'anteprima di stampa ha esaurito la memoria grafica ed è stata chiusa.",
    "Sinistra", "Destra", "Centrato", "Giustificato");

constexpr TColumn kBrPortugueseColumn = UITextColumn<kTextCount>(
    "OK", "Cancelar", "Atualizar",
    "Configurar página", "Tamanho do papel", "Largura", "Altura", "Margens", "Superior", "Esquerda", "Inferior",
    "Direita", "Orientação", "&Retrato", "&Paisagem", "&Impressora",
    "Linhas", "Desenhar caixa", "Dupla", "Pontilhada", "Largura", "Espaço", "Estilo", "Sombreamento", "Bordas",
    "Formatar parágrafo", "Alinhamento", "Recuo", "Esquerdo", "Primeira linha", "Direito", "Espaçamento",
    "Antes", "Entrelinhas", "Valor", "Depois", "múltiplo", "pelo menos", "exatamente",
    "Tabulações", "Tabulação padrão:", "&Excluir", "Excluir &todas", "Parada de tabulação", "&Inserir",
    "&Alinhamento", "Esquerda", "Direita", "Centralizada", "Decimal",
    "A tabulação padrão deve estar entre %s e %s.",
    "Marcadores",
    "Este parágrafo segue os que a caixa de diálogo formata e mantém seus próprios recuos e espaçamentos, para que uma alteração se destaque.",
    "Aqui o texto de exemplo continua com um segundo parágrafo de algumas linhas.",
    "Arquivos RTF (*.rtf)|*.RTF|Arquivos HTML (*.htm,*.html)|*.HTM;*.HTML|Arquivos de texto (*.txt)|*.TXT|Todos os arquivos (*.*)|*.*",
    "Arquivos gráficos (*.BMP,*.WMF)|*.BMP;*.WMF", "Arquivos de texto (*.TXT)|*.TXT",
    "Só é possível usar objetos do tipo TWPObject.",
    "O suporte a gráficos não foi vinculado. Inclua a unit WPEmOBJ no projeto.", "Salvar o texto alterado?",
    "A propriedade NextToolBar foi usada recursivamente", "ScreenResMode incorreto no objeto ",
    "Texto não encontrado", "Use somente bitmaps", "não é possível anexar o texto a ele mesmo",
    "Todas as cores da paleta estão em uso", "Classe de gravação de texto não encontrada ",
    "Classe de leitura de texto não encontrada ", "Classe de E/S incorreta: ",
    "A visualização de impressão está com pouca memória gráfica e mostra a página com menos detalhes.",
    "A visualização de impressão ficou sem memória gráfica e foi fechada.",
    "Esquerda", "Direita", "Centralizado", "Justificado");

constexpr TColumn kStdPortugueseColumn = UITextColumn<kTextCount>(
    "OK", "Cancelar", "Atualizar",
    "Configurar página", "Tamanho do papel", "Largura", "Altura", "Margens", "Superior", "Esquerda", "Inferior",
    "Direita", "Orientação", "&Vertical", "&Horizontal", "&Impressora",
    "Linhas", "Desenhar caixa", "Dupla", "Ponteada", "Largura", "Espaço", "Estilo", "Sombreado", "Limites",
    "Formatar parágrafo", "Alinhamento", "Avanço", "Esquerdo", "Primeira linha", "Direito", "Espaçamento",
    "Antes", "Entre linhas", "Valor", "Depois", "múltiplo", "pelo menos", "exatamente",
    "Tabulações", "Tabulação predefinida:", "&Eliminar", "Eliminar &todas", "Marca de tabulação", "&Inserir",
    "&Alinhamento", "Esquerda", "Direita", "Centrada", "Decimal",
    "A tabulação predefinida deve estar entre %s e %s.",
    "Marcas",
    "Este parágrafo segue os que a caixa de diálogo formata e mantém os seus próprios avanços e espaçamentos, para que uma alteração sobressaia.",
    "Aqui o texto de exemplo continua com um segundo parágrafo de algumas linhas.",
    "Ficheiros RTF (*.rtf)|*.RTF|Ficheiros HTML (*.htm,*.html)|*.HTM;*.HTML|Ficheiros de texto (*.txt)|*.TXT|Todos os ficheiros (*.*)|*.*",
    "Ficheiros gráficos (*.BMP,*.WMF)|*.BMP;*.WMF", "Ficheiros de texto (*.TXT)|*.TXT",
    "Só podem ser utilizados objetos do tipo TWPObject.",
    "O suporte de gráficos não foi ligado. Inclua a unit WPEmOBJ no projeto.", "Guardar o texto alterado?",
    "A propriedade NextToolBar foi utilizada recursivamente", "ScreenResMode incorreto no objeto ",
    "Texto não encontrado", "Utilize apenas mapas de bits", "não é possível acrescentar o texto a si próprio",
    "Todas as cores da paleta estão em utilização", "Classe de escrita de texto não encontrada ",
    "Classe de leitura de texto não encontrada ", "Classe de E/S incorreta: ",
    "A pré-visualização tem pouca memória gráfica e mostra a página com menos pormenor.",
    "A pré-visualização ficou sem memória gráfica e foi fechada.",
    "Esquerda", "Direita", "Centrado", "Justificado");

constexpr TColumn kSpanishColumn = UITextColumn<kTextCount>(
    "Aceptar", "Cancelar", "Actualizar",
    "Configurar página", "Tamaño del papel", "Ancho", "Alto", "Márgenes", "Superior", "Izquierdo", "Inferior",
    "Derecho", "Orientación", "&Vertical", "&Horizontal", "&Impresora",
    "Líneas", "Dibujar cuadro", "Doble", "Punteado", "Grosor", "Espacio", "Estilo", "Sombreado", "Bordes",
    "Formato de párrafo", "Alineación", "Sangría", "Izquierda", "Primera línea", "Derecha", "Espaciado",
    "Anterior", "Interlineado", "Valor", "Posterior", "múltiple", "mínimo", "exacto",
    "Tabulaciones", "Tabulación predeterminada:", "&Eliminar", "Eliminar &todas", "Tabulación", "&Insertar",
    "&Alineación", "Izquierda", "Derecha", "Centrada", "Decimal",
    "La tabulación predeterminada debe estar entre %s y %s.",
    "Viñetas",
    "Este párrafo sigue a los que el cuadro de diálogo da formato y conserva sus propias sangrías y espaciados, para que un cambio se note frente a él.",
    "Aquí el texto de ejemplo continúa con un segundo párrafo de unas pocas líneas.",
    "Archivos RTF (*.rtf)|*.RTF|Archivos HTML (*.htm,*.html)|*.HTM;*.HTML|Archivos de texto (*.txt)|*.TXT|Todos los archivos (*.*)|*.*",
    "Archivos gráficos (*.BMP,*.WMF)|*.BMP;*.WMF", "Archivos de texto (*.TXT)|*.TXT",
    "Solo se pueden usar objetos del tipo TWPObject.",
    "La compatibilidad con gráficos no está vinculada. Incluya la unidad WPEmOBJ en el proyecto.",
    "¿Guardar el texto modificado?", "La propiedad NextToolBar se usó de forma recursiva",
    "ScreenResMode incorrecto en el objeto ", "No se encontró el texto", "Use solo mapas de bits",
    "no se puede anexar el texto a sí mismo", "Todos los colores de la paleta están en uso",
    "No se encontró la clase de escritura de texto ", "No se encontró la clase de lectura de texto ",
    "Clase de E/S incorrecta: ",
    "La vista preliminar tiene poca memoria gráfica y muestra la página con menos detalle.",
    "La vista preliminar se quedó sin memoria gráfica y se cerró.",
    "Izquierda", "Derecha", "Centrado", "Justificado");

constexpr TColumn kSwedishColumn = UITextColumn<kTextCount>(
    "OK", "Avbryt", "Uppdatera",
    "Utskriftsformat", "Pappersstorlek", "Bredd", "Höjd", "Marginaler", "Överkant", "Vänster", "Nederkant",
    "Höger", "Orientering", "&Stående", "&Liggande", "S&krivare",
    "Linjer", "Rita ram", "Dubbel", "Prickad", "Bredd", "Avstånd", "Format", "Skuggning", "Kantlinjer",
    "Styckeformat", "Justering", "Indrag", "Vänster", "Första raden", "Höger", "Avstånd", "Före", "Radavstånd",
    "Värde", "Efter", "flera", "minst", "exakt",
    "Tabbar", "Standardtabbstopp:", "&Ta bort", "Ta bort &alla", "Tabbstopp", "&Infoga", "&Justering",
    "Vänster", "Höger", "Centrerad", "Decimal",
    "Standardtabbstoppet måste ligga mellan %s och %s.",
    "Punktlistor",
    "Det här stycket följer de stycken som dialogrutan formaterar och behåller sina egna indrag och avstånd, så att en ändring syns mot det.",
    "Här fortsätter exempeltexten med ett andra stycke på några rader.",
    "RTF-filer (*.rtf)|*.RTF|HTML-filer (*.htm,*.html)|*.HTM;*.HTML|Textfiler (*.txt)|*.TXT|Alla filer (*.*)|*.*",
    "Bildfiler (*.BMP,*.WMF)|*.BMP;*.WMF", "Textfiler (*.TXT)|*.TXT",
    "Endast objekt av typen TWPObject kan användas.",
    "Grafikstödet är inte länkat. Ta med enheten WPEmOBJ i projektet.", "Vill du spara den ändrade texten?",
    "Egenskapen NextToolBar användes rekursivt", "Fel ScreenResMode i objektet ", "Texten hittades inte",
    "Använd endast bitmappar", "det går inte att lägga till text till sig själv", "Alla färger i paletten används",
    "Klassen för textskrivning hittades inte ", "Klassen för textläsning hittades inte ", "Felaktig IO-klass: ",
    "Förhandsgranskningen har ont om grafikminne och visar sidan med färre detaljer.",
    "Förhandsgranskningen fick slut på grafikminne och stängdes.",
    "Vänster", "Höger", "Centrerad", "Justerad");
// clang-format on

static_assert(EveryCellWritten(kEnglishColumn), "every other column falls back on the English one");

constexpr auto kRussianColumnIndex = static_cast<std::size_t>(TSpellLanguageType::ltRussian);

const TTable& Table() {
  // In the order of TSpellLanguageType.
  static const TTable table(
      {kRussianColumn, kEnglishColumn, kGermanColumn, kDanishColumn, kDutchColumn, kFrenchColumn,
       kItalianColumn, kBrPortugueseColumn, kStdPortugueseColumn, kSpanishColumn, kSwedishColumn},
      kEnglishColumn, kRussianColumnIndex, "rich-text component", InterfaceTextToAnsi);
  return table;
}

}  // namespace

int ComponentStringOffset(TSpellLanguageType language) {
  if (language == TSpellLanguageType::ltRussian) return RussianStringOffset;
  for (const TLanguageRow& row : LanguageTable)
    if (row.SpellLanguage == language) return row.StringOffset;
  return 0;
}

bool ComponentStringResource(int id, std::string& text) {
  for (std::size_t language = 0; language < kLanguageCount; ++language) {
    const int englishId = id - ComponentStringOffset(static_cast<TSpellLanguageType>(language));
    const auto found = std::ranges::lower_bound(kTextIds, englishId);
    if (found == kTextIds.end() || *found != englishId) continue;
    text = Table().Text(static_cast<std::size_t>(found - kTextIds.begin()), language);
    return true;
  }
  return false;
}

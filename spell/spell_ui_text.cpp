#include "spell/spell_ui_text.h"

#include "common/ui_text_table.h"
#include "common/unicode_text.h"

namespace {

using TTable = TUITextTable<SpellTextCount, SpellLanguageCount>;
using TColumn = TTable::TColumn;

// The columns are kept here in UTF-8 so translators can read them; they are converted to the
// language's code page once, on first use. A cell that a language does not translate holds
// kEnglish and reads as the English text.
constexpr const char* kEnglish = nullptr;

constexpr TColumn kEnglishColumn = UITextColumn<SpellTextCount>(
    "Check spelling as you type", "Correct spelling errors as you type", "Ignore words in &UPPERCASE",
    "Ignore words containing numbers", "Ignore markup languages (&HTML, XML, etc)",
    "Ignore Internet addresses", "Ignore quoted lines", "Ignore abbreviations",
    "Suggest from main dictionaries only", "Prompt on repeated word",
    "Confirmation:", "Delete this custom dictionary?", "(Ignore All / Change All)", "Spelling",
    "Spelling Options", "Dictionaries", "Words added with Ignore All / Change All", "New Custom Dictionary",
    "Not Found:", "Repeated Word:", "&Replace With:", "&Suggestions:", "&Undo", "&Options", "&Ignore All",
    "I&gnore", "&Change All", "C&hange", "&Add", "Au&to-Correct", "He&lp", "Cancel",
    " O&ptions: ", " D&ictionaries: ", "Name", "Filename", "&Custom Dictionary:", "&Dictionaries ...",
    "Locate Dictionaries...", "Choose Folder Containing Dictionaries", " Custom Dictionaries: ", "&Edit",
    "&Delete", "&New", "&OK", "&Enter the new custom dictionary name:", "Add&ed Words",
    "These words will be considered correct during a spell check operation.",
    "Ignore t&his word:", "A&uto-Correct Pairs",
    "These words will automatically be corrected when encountered during a spelling check.",
    "&Replace:", "&With:", "E&xcluded Words",
    "These words will always be considered incorrect during a spell check operation.",
    "Exclude t&his word:", "The spelling check is complete.", "Words checked:",
    "The selection has been checked.  Would you like to check the remainder of the document?",
    "(no suggestions)", "I&gnore", "&Ignore All", "&Add", "&Change All", "A&uto Correct", "&Spelling ...");

constexpr TColumn kRussianColumn = UITextColumn<SpellTextCount>(
    "Проверять ор&фографию при вводе", "Исправлять ошибки при вводе", "Пропускать слова из &ПРОПИСНЫХ букв",
    "Пропускать слова с цифрами", "Пропускать языки разметки (&HTML, XML и т. п.)",
    "Пропускать адреса Интернета", "Пропускать цитируемые строки", "Пропускать сокращения",
    "Предлагать только из основных словарей", "Останавливаться на повторах слов",
    "Подтверждение:", "Удалить этот пользовательский словарь?", "(Пропустить все / Заменить все)",
    "Орфография", "Параметры орфографии", "Словари",
    "Слова, добавленные командами Пропустить все / Заменить все", "Новый пользовательский словарь",
    "Нет в словаре:", "Повтор слова:", "&Заменить на:", "Вар&ианты:", "&Отменить", "&Параметры",
    "Пропустить &все", "Пропус&тить", "Заменить в&се", "За&менить", "&Добавить", "&Автозамена", "Справ&ка",
    "Отмена", " П&араметры: ", " С&ловари: ", "Имя", "Имя файла",
    "П&ользовательский словарь:", "&Словари ...", "Найти словари...", "Выберите папку со словарями",
    " Пользовательские словари: ", "&Изменить", "&Удалить", "&Создать", "&ОК",
    "&Введите имя нового пользовательского словаря:", "Д&обавленные слова",
    "Эти слова будут считаться правильными при проверке орфографии.",
    "&Пропускать это слово:", "Пары &автозамены",
    "Эти слова будут автоматически исправляться при проверке орфографии.",
    "&Заменить:", "&На:", "&Исключённые слова",
    "Эти слова всегда будут считаться ошибочными при проверке орфографии.",
    "И&сключить это слово:", "Проверка орфографии завершена.", "Проверено слов:", kEnglish, "(нет вариантов)",
    "Пропус&тить", "Пропустить &все", "&Добавить", "Заменить в&се", "&Автозамена", "&Орфография ...");

constexpr TColumn kGermanColumn = UITextColumn<SpellTextCount>(
    "Automatische Rechtschreibprüfung", "Rechtschreibfehler während der Eingabe korrigieren",
    "Wörter in &GROSSBUCHSTABEN ignorieren", "Wörter mit Zahlen ignorieren",
    "Auszeichnungssprachen ignorieren (&HTML, XML usw.)", "Internetadressen ignorieren",
    "Zitierte Zeilen ignorieren", "Abkürzungen ignorieren", "Nur aus Hauptwörterbüchern vorschlagen",
    "Bei doppelten Wörtern nachfragen", "Bestätigung:", "Dieses Benutzerwörterbuch löschen?",
    "(Alle ignorieren / Alle ändern)", "Rechtschreibprüfung", "Rechtschreiboptionen", "Wörterbücher",
    "Mit Alle ignorieren / Alle ändern hinzugefügte Wörter", "Neues Benutzerwörterbuch",
    "Nicht gefunden:", "Doppeltes Wort:", "&Ersetzen durch:", "&Vorschläge:", "&Rückgängig", "&Optionen",
    "A&lle ignorieren", "&Ignorieren", "&Alle ändern", "Ä&ndern", "&Hinzufügen", "Au&toKorrektur", "Hil&fe",
    "Abbrechen", " Op&tionen: ", " Wö&rterbücher: ", "Name", "Dateiname",
    "&Benutzerwörterbuch:", "&Wörterbücher ...", "Wörterbücher suchen...", "Ordner mit Wörterbüchern wählen",
    " Benutzerwörterbücher: ", "&Bearbeiten", "L&öschen", "&Neu", "&OK",
    "&Geben Sie den Namen des neuen Benutzerwörterbuchs ein:", "Hinzugefügte &Wörter",
    "Diese Wörter gelten bei der Rechtschreibprüfung als richtig.",
    "Dieses Wort &ignorieren:", "A&utoKorrektur-Paare",
    "Diese Wörter werden bei der Rechtschreibprüfung automatisch korrigiert.",
    "&Ersetzen:", "&Durch:", "&Ausgeschlossene Wörter",
    "Diese Wörter gelten bei der Rechtschreibprüfung immer als falsch.",
    "Dieses Wort aus&schließen:", "Die Rechtschreibprüfung ist abgeschlossen.", "Geprüfte Wörter:", kEnglish,
    "(keine Vorschläge)", "&Ignorieren", "A&lle ignorieren", "&Hinzufügen", "Alle ä&ndern", "A&utoKorrektur",
    "&Rechtschreibung ...");

constexpr TColumn kDanishColumn = UITextColumn<SpellTextCount>(
    "Løbende sta&vekontrol", "Ret stavefejl under indtastning", "Ignorer ord med &STORE BOGSTAVER",
    "Ignorer ord med tal", "&Ignorer opmærkningssprog (HTML, XML osv.)", "Ignorer internetadresser",
    "Ignorer citerede linjer", kEnglish, "Foreslå kun fra hovedordbøger", "Spørg ved gentagne ord",
    "Bekræftelse:", "Slet denne brugerordbog?", "(Ignorer alle / Ret alle)", "Stavning",
    "Indstillinger for stavekontrol", "Ordbøger", kEnglish, "Ny brugerordbog",
    "Ikke fundet:", "Gentaget ord:", "&Erstat med:", "&Forslag:", "Fortry&d", "&Indstillinger",
    "Ignorer &alle", "Ig&norer", "Ret a&lle", "&Ret", "&Tilføj", "Aut&okorrektur", "&Hjælp", "Annuller",
    " I&ndstillinger: ", " O&rdbøger: ", "Navn", "Filnavn", "&Brugerordbog:", "Or&dbøger ...", kEnglish,
    kEnglish, " Brugerordbøger: ", "&Rediger", "&Slet", "&Ny", "&OK",
    "&Indtast navnet på den nye brugerordbog:", "Tilføj&ede ord", kEnglish,
    "&Ignorer dette ord:", "A&utokorrekturpar", kEnglish, "E&rstat:", "&Med:", "U&deladte ord", kEnglish,
    "Ude&lad dette ord:", "Stavekontrollen er færdig.", "Kontrollerede ord:", kEnglish, "(ingen forslag)",
    "Ig&norer", "Ignorer &alle", "&Tilføj", "Ret a&lle", "A&utokorrektur", "&Stavekontrol ...");

constexpr TColumn kDutchColumn = UITextColumn<SpellTextCount>(
    "Spelling controleren onder het typen", "Spelfouten verbeteren onder het typen",
    "Woo&rden in HOOFDLETTERS negeren", "Woorden met cijfers negeren",
    "Op&maaktalen negeren (HTML, XML, enz.)", "Internetadressen negeren", "Geciteerde regels negeren",
    "Afkortingen negeren", "Alleen suggesties uit de hoofdwoordenlijsten", "Melden bij herhaalde woorden",
    "Bevestiging:", "Deze aangepaste woordenlijst verwijderen?", "(Alles negeren / Alles wijzigen)",
    "Spellingscontrole", "Spellingsopties", "Woordenlijsten",
    "Woorden toegevoegd met Alles negeren / Alles wijzigen", "Nieuwe aangepaste woordenlijst",
    "Niet gevonden:", "Herhaald woord:", "&Vervangen door:", "&Suggesties:", "&Ongedaan maken", "Opti&es",
    "&Alles negeren", "&Negeren", "Alles &wijzigen", "W&ijzigen", "&Toevoegen", "A&utoCorrectie", "&Help",
    "Annuleren", " Op&ties: ", " Woor&denlijsten: ", "Naam", "Bestandsnaam",
    "&Aangepaste woordenlijst:", "&Woordenlijsten ...", "Woordenlijsten zoeken...",
    "Kies de map met de woordenlijsten", " Aangepaste woordenlijsten: ", "&Bewerken", "&Verwijderen",
    "&Nieuw", "&OK", "&Geef de naam van de nieuwe aangepaste woordenlijst:", "To&egevoegde woorden",
    "Deze woorden worden bij een spellingscontrole als juist beschouwd.",
    "Dit woord &negeren:", "A&utoCorrectie-paren",
    "Deze woorden worden tijdens een spellingscontrole automatisch verbeterd.",
    "Ve&rvangen:", "&Door:", "U&itgesloten woorden",
    "Deze woorden worden bij een spellingscontrole altijd als onjuist beschouwd.",
    "&Dit woord uitsluiten:", "Spellingscontrol is voltooid.", "Gecontroleerde woorden:", kEnglish,
    "(geen suggesties)", "&Negeren", "&Alles negeren", "&Toevoegen", "Alles &wijzigen", "A&utoCorrectie",
    "&Spelling ...");

constexpr TColumn kFrenchColumn = UITextColumn<SpellTextCount>(
    "Vérifie l'orthographe lors de la frappe", "Corriger les fautes lors de la frappe",
    "Ignorer les mots en &MAJUSCULES", "Ignorer les mots contenant des chiffres",
    "Ignorer les langages de balisage (&HTML, XML, etc.)", "Ignorer les adresses Internet",
    "Ignorer les lignes citées", kEnglish, "Suggérer à partir des dictionnaires principaux uniquement",
    "Signaler les mots répétés", "Confirmation :", "Supprimer ce dictionnaire personnel ?",
    "(Ignorer tout / Remplacer tout)", "Orthographe", "Options d'orthographe", "Dictionnaires", kEnglish,
    "Nouveau dictionnaire personnel",
    "Absent du dictionnaire :", "Mot répété :", "&Remplacer par :", "&Suggestions :", "&Défaire", kEnglish,
    "&Ignorer tout", "Ig&norer", "Re&mplacer tout", "R&emplacer", "Ajo&uter", "Correction au&tomatique",
    "&Aide", "Annuler", kEnglish, " D&ictionnaires : ", "Nom", "Nom de fichier",
    "Di&ctionnaire personnel :", "&Dictionnaires ...", kEnglish, kEnglish,
    " Dictionnaires personnels : ", "&Modifier", "&Supprimer", "&Nouveau", "&OK",
    "&Entrez le nom du nouveau dictionnaire personnel :", "&Mots ajoutés", kEnglish,
    "Ig&norer ce mot :", "Pa&ires de correction automatique", kEnglish,
    "&Remplacer :", "&Par :", "Mots &exclus", kEnglish,
    "E&xclure ce mot :", "La vérification orthographique est terminée.", "Mots vérifiés :", kEnglish,
    "(aucune suggestion)", "Ig&norer", "&Ignorer tout", "Ajou&ter", "Re&mplacer tout",
    "Correction a&utomatique", "&Orthographe ...");

constexpr TColumn kItalianColumn = UITextColumn<SpellTextCount>(
    "Controllo ortografico durante la digitazione", "Correggi gli errori durante la digitazione",
    "Ignora le parole in &MAIUSCOLO", "Ignora le parole contenenti numeri",
    "Ignora i linguaggi di marcatura (&HTML, XML, ecc.)", "Ignora gli indirizzi Internet",
    "Ignora le righe citate", kEnglish, "Suggerisci solo dai dizionari principali",
    "Segnala le parole ripetute", "Conferma:", "Eliminare questo dizionario personalizzato?",
    "(Ignora tutto / Cambia tutto)", "Ortografia", "Opzioni ortografia", "Dizionari", kEnglish,
    "Nuovo dizionario personalizzato",
    "Non trovata:", "Parola ripetuta:", "&Sostituisci con:", "Sugg&erimenti:", "In&dietro", "&Opzioni",
    "&Ignora tutto", "Ig&nora", "Cam&bia tutto", "&Cambia", "Aggi&ungi", "Correzione au&tomatica", "&Guida",
    "Annulla", " Opzio&ni: ", " D&izionari: ", "Nome", "Nome file",
    "Di&zionario personalizzato:", "&Dizionari ...", kEnglish, kEnglish,
    " Dizionari personalizzati: ", "&Modifica", "&Elimina", "&Nuovo", "&OK",
    "&Immettere il nome del nuovo dizionario personalizzato:", "Parole &aggiunte", kEnglish,
    "Ig&nora questa parola:", "Copp&ie di correzione automatica", kEnglish,
    "&Sostituisci:", "&Con:", "Pa&role escluse", kEnglish,
    "E&scludi questa parola:", "Controllo ortografico completato.", "Parole controllate:", kEnglish,
    "(nessun suggerimento)", "Ig&nora", "&Ignora tutto", "A&ggiungi", "Cam&bia tutto",
    "Correzione a&utomatica", "&Ortografia ...");

constexpr TColumn kBrPortugueseColumn = UITextColumn<SpellTextCount>(
    kEnglish, kEnglish, "Ignorar palavras em &MAIÚSCULAS", "Ignorar palavras com números",
    "Ignorar linguagens de marcação (&HTML, XML etc.)", "Ignorar endereços da Internet",
    "Ignorar linhas citadas", kEnglish, "Sugerir somente dos dicionários principais",
    "Avisar em palavras repetidas", "Confirmação:", "Excluir este dicionário personalizado?",
    "(Ignorar tudo / Alterar tudo)", "Ortografia", "Opções de ortografia", "Dicionários", kEnglish,
    "Novo dicionário personalizado",
    "Não encontrada:", "Palavra repetida:", "&Substituir por:", "Sug&estões:", "Des&fazer", "&Opções",
    "&Ignorar tudo", "Igno&rar", "Alterar t&udo", "A&lterar", "A&dicionar", "Au&toCorreção", "Ajud&a",
    "Cancelar", " Op&ções: ", " D&icionários: ", "Nome", "Nome do arquivo",
    "Dicionário pe&rsonalizado:", "&Dicionários ...", kEnglish, kEnglish,
    " Dicionários personalizados: ", "&Editar", "E&xcluir", "&Novo", "&OK",
    "&Nome do novo dicionário personalizado:", "Palavras ad&icionadas", kEnglish,
    "Ig&norar esta palavra:", "Pares de A&utoCorreção", kEnglish,
    "&Substituir:", "&Por:", "Palavras &excluídas", kEnglish,
    "Ex&cluir esta palavra:", "A correção ortográfica foi concluída.", "Palavras verificadas:", kEnglish,
    "(nenhuma sugestão)", "Ig&norar", "&Ignorar tudo", "A&dicionar", "Alterar t&udo", "Au&toCorreção",
    "&Ortografia ...");

constexpr TColumn kStdPortugueseColumn = UITextColumn<SpellTextCount>(
    kEnglish, kEnglish, "Ignorar palavras em &MAIÚSCULAS", "Ignorar palavras que contêm números",
    "Ignorar linguagens de marcação (&HTML, XML etc.)", "Ignorar endereços de Internet",
    "Ignorar linhas citadas", kEnglish, "Sugerir apenas a partir dos dicionários principais",
    "Avisar em palavras repetidas", "Confirmação:", "Eliminar este dicionário personalizado?",
    "(Ignorar tudo / Alterar tudo)", "Ortografia", "Opções de verificação ortográfica",
    "Dicionários de ortografia", kEnglish, "Novo dicionário personalizado",
    "Não encontrada:", "Palavra repetida:", "&Substituir por:", "Sug&estões:", "A&nular", "&Opções",
    "&Ignorar tudo", "Igno&rar", "Alterar t&udo", "A&lterar", "A&dicionar", "Correção au&tomática", "&Ajuda",
    "Cancelar", " Op&ções: ", " D&icionários: ", "Nome", "Nome do ficheiro",
    "Dicionário pe&rsonalizado:", "&Dicionários ...", kEnglish, kEnglish,
    " Dicionários personalizados: ", "&Editar", "E&liminar", "&Novo", "&OK",
    "&Nome do novo dicionário personalizado:", "Pala&vras acrescentadas", kEnglish,
    "Ig&norar a palavra:", "Pares de correção a&utomática", kEnglish,
    "&Substituir:", "&Por:", "Palavras &excluídas", kEnglish,
    "E&xcluir a palavra:", "Terminou a verificação ortográfica.", "Palavras verificadas:", kEnglish,
    "(nenhuma sugestão)", "Ig&norar", "&Ignorar tudo", "A&dicionar", "Alterar t&udo", "Correção au&tomática",
    "&Ortografia ...");

constexpr TColumn kSpanishColumn = UITextColumn<SpellTextCount>(
    "Verificar la ortografía mientras escribe", "Corregir la ortografía mientras escribe",
    "Omitir palabras en &MAYÚSCULAS", "Omitir palabras con números",
    "Omitir lenguajes de marcado (&HTML, XML, etc.)", "Omitir direcciones de Internet",
    "Omitir líneas citadas", "Omitir abreviaturas", "Sugerir sólo de los diccionarios principales",
    "Avisar en palabras repetidas", "Confirmación:", "¿Eliminar este diccionario personalizado?",
    "(Omitir todas / Cambiar todas)", "Ortografía", "Opciones de ortografía", "Diccionarios",
    "Palabras agregadas con Omitir todas / Cambiar todas", "Nuevo diccionario personalizado",
    "No encontrada:", "Palabra repetida:", "&Reemplazar con:", "Sugerenc&ias:", "&Deshacer", "&Opciones",
    "Omitir &todas", "O&mitir", "Cambiar toda&s", "&Cambiar", "&Agregar", "Autocorr&ección", "Ay&uda",
    "Cancelar", " &Opciones: ", " D&iccionarios: ", "Nombre", "Nombre de archivo",
    "Di&ccionario personalizado:", "&Diccionarios ...", "Buscar diccionarios...",
    "Elija la carpeta que contiene los diccionarios", " Diccionarios personalizados: ", "&Editar",
    "E&liminar", "&Nuevo", "Acepta&r",
    "&Escriba el nombre del nuevo diccionario personalizado:", "Palabras agr&egadas",
    "Estas palabras se considerarán correctas durante la revisión ortográfica.",
    "&Omitir esta palabra:", "Pare&s de autocorrección",
    "Estas palabras se corregirán automáticamente durante la revisión ortográfica.",
    "Reempla&zar:", "&Con:", "&Palabras excluidas",
    "Estas palabras se considerarán siempre incorrectas durante la revisión ortográfica.",
    "E&xcluir esta palabra:", "Revisión de Ortografía Completada.", "Palabras revisadas:", kEnglish,
    "(sin sugerencias)", "O&mitir", "Omitir &todas", "&Agregar", "Cambiar toda&s", "A&utocorrección",
    "&Ortografía ...");

constexpr TColumn kSwedishColumn = UITextColumn<SpellTextCount>(
    kEnglish, kEnglish, "Ignorera ord med &VERSALER", "Ignorera ord som innehåller siffror",
    "&Ignorera märkspråk (HTML, XML osv.)", "Ignorera Internetadresser", "Ignorera citerade rader", kEnglish,
    "Föreslå endast från huvudordlistorna", "Fråga vid upprepade ord",
    "Bekräftelse:", "Ta bort den här egna ordlistan?", "(Ignorera alla / Ändra alla)", "Stavning",
    "Stavningsalternativ", "Ordlistor", kEnglish, "Ny egen ordlista",
    "Finns inte:", "Upprepat ord:", "&Ersätt med:", "&Förslag:", "&Ångra", "&Alternativ", "&Ignorera alla",
    "Ign&orera", "Ä&ndra alla", "&Ändra", "&Lägg till", "Au&tokorrigera", "&Hjälp", "Avbryt",
    " A&lternativ: ", " O&rdlistor: ", "Namn", "Filnamn", "&Egen ordlista:", "Or&dlistor ...", kEnglish,
    kEnglish, " Egna ordlistor: ", "&Redigera", "&Ta bort", "&Ny", "&OK",
    "&Ange namnet på den nya egna ordlistan:", "Till&agda ord", kEnglish,
    "Ignor&era detta ord:", "A&utokorrigeringspar", kEnglish, "&Ersätt:", "&Med:", "U&ndantagna ord",
    kEnglish, "Un&danta detta ord:", "Stavningskontrollen har avslutats.", "Kontrollerade ord:", kEnglish,
    "(inga förslag)", "Ign&orera", "&Ignorera alla", "&Lägg till", "Ä&ndra alla", "A&utokorrigera",
    "&Stavning ...");

static_assert(EveryCellWritten(kEnglishColumn), "every other column falls back on the English one");

}  // namespace

const std::string& SpellUIText(TSpellLanguageString Id, TSpellLanguageType Language) {
  // In the order of TSpellLanguageType.
  static const TTable table(
      {kRussianColumn, kEnglishColumn, kGermanColumn, kDanishColumn, kDutchColumn, kFrenchColumn,
       kItalianColumn, kBrPortugueseColumn, kStdPortugueseColumn, kSpanishColumn, kSwedishColumn},
      kEnglishColumn, static_cast<std::size_t>(TSpellLanguageType::ltRussian), "spelling",
      InterfaceTextToAnsi);
  return table.Text(Id, static_cast<std::size_t>(Language));
}

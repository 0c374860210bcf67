#include "reference/thesaurus_ui_text.h"

#include <array>

#include "spell/unicode_text.h"

namespace {

using TRow = std::array<const char*, ThesaurusTextCount>;

// The rows are kept here in UTF-8 so translators can read them, in the order of
// TThesaurusLanguageType; they are converted to the language's code page once, on first use.
constexpr std::array<TRow, ThesaurusLanguageCount> kRows = {{
    // The "c" before "&" in the replace label is a Latin letter, as the dialog has always shown it.
    {"Тезаурус: %name%", "Синонимы &для:", "Зн&ачения:", "Заменить c&инонимом:", "&Назад", "&Поиск",
     "&Заменить", "Закрыть", "(нет вариантов)"},
    {"Thesaurus: %name%", "Looked &Up:", "Conte&xts:", "Replace &With:", "&Previous", "&Lookup", "&Replace",
     "&Close", "(not found)"},
    {"Thesaurus: %name%", "Nachgeschlagen:", "Bedeutungen:", "Ersetzen &mit:", "&Vorherige", "&Nachschlagen",
     "&Ersetzen", "&Schließen", "(nicht gefunden)"},
    {"Synonymordbogen: %name%", "Fundet &ord:", "Konte&kst:", "Erstat &med:", "&Forrige", "&Slå op",
     "&Erstat", "&Luk", "(ikke fundet)"},
    {"Synoniemenlijst: %name%", "Opgezo&cht:", "Conte&xts:", "Vervangen &door:", "&Vorige", "V&erwijz",
     "Ve&rvangen", "&Sluiten", "(niet gevonden)"},
    {"Synonymes: %name%", "Recherc&her:", "Conte&xtes:", "Rempla&cer par:", "Précé&dent", "&Rechercher",
     "Re&mplacer", "F&ermer", "(mot inconnu)"},
    {"Thesaurus: %name%", "Termine &ricercato:", "Contes&tos:", "Sostituisc&i con:", "&Precedente", "C&erca",
     "&Sostituisci", "&Chiudi", "(non trovato)"},
    {"Sinônimos: %name%", "Consult&ar:", "Conte&xtos:", "Substituir &por:", "A&nterior", "&Consultar",
     "&Substituir", "&Fechar", "(não encontrado)"},
    {"Sinônimos: %name%", "Consult&ado:", "Conte&xtos:", "Substituir &por:", "A&nterior", "&Consultar",
     "&Substituir", "&Fechar", "(não encontrado)"},
    {"Sinónimos: %name%", "Sinónimos &para:", "Conte&xtos:", "Reempla&zar con:", "&Anterior", "Re&ferencia",
     "&Reemplazar", "&Cerrar", "(no encontrada)"},
    {"Synonymer: %name%", "Sökt &ord:", "Samma&nhang:", "Ersätt &med:", "&Föregående", "Slå &upp", "&Ersätt",
     "&Stäng", "(finns inte)"},
}};

using TTable = std::array<std::array<std::string, ThesaurusTextCount>, ThesaurusLanguageCount>;

TTable BuildTable() {
  TTable table;
  for (int language = 0; language < ThesaurusLanguageCount; ++language) {
    const bool russian = language == static_cast<int>(TThesaurusLanguageType::ltRussian);
    for (int id = 0; id < ThesaurusTextCount; ++id)
      table[language][id] = InterfaceTextToAnsi(kRows[language][id], russian, "thesaurus", id);
  }
  return table;
}

}  // namespace

const std::string& ThesaurusUIText(TThesaurusLanguageString Id, TThesaurusLanguageType Language) {
  static const TTable table = BuildTable();
  static const std::string empty;
  const auto column = static_cast<std::uint8_t>(Language);
  if (Id >= ThesaurusTextCount || column >= ThesaurusLanguageCount) return empty;
  return table[column][Id];
}

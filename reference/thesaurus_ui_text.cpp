#include "reference/thesaurus_ui_text.h"

#include <array>

#include "common/ui_text_table.h"
#include "common/unicode_text.h"

namespace {

using TTable = TUITextTable<ThesaurusTextCount, ThesaurusLanguageCount>;
using TColumn = TTable::TColumn;

// The columns are kept here in UTF-8 so translators can read them, in the order of
// TThesaurusLanguageType; they are converted to the language's code page once, on first use.
constexpr std::array<TColumn, ThesaurusLanguageCount> kColumns = {
    // The "c" before "&" in the replace label is a Latin letter, as the dialog has always shown it.
    UITextColumn<ThesaurusTextCount>("Тезаурус: %name%",
                                     "Синонимы &для:", "Зн&ачения:", "Заменить c&инонимом:", "&Назад",
                                     "&Поиск", "&Заменить", "За&крыть", "(нет вариантов)"),
    UITextColumn<ThesaurusTextCount>("Thesaurus: %name%", "Looked &Up:", "Conte&xts:", "Replace &With:",
                                     "&Previous", "&Lookup", "&Replace", "&Close", "(not found)"),
    UITextColumn<ThesaurusTextCount>("Thesaurus: %name%",
                                     "N&achgeschlagen:", "&Bedeutungen:", "Ersetzen &mit:", "&Vorherige",
                                     "&Nachschlagen", "&Ersetzen", "&Schließen", "(nicht gefunden)"),
    UITextColumn<ThesaurusTextCount>("Synonymordbogen: %name%", "Fundet &ord:", "Konte&kst:", "Erstat &med:",
                                     "&Forrige", "&Slå op", "&Erstat", "&Luk", "(ikke fundet)"),
    UITextColumn<ThesaurusTextCount>("Synoniemenlijst: %name%",
                                     "Opgezo&cht:", "Conte&xts:", "Vervangen &door:", "&Vorige", "V&erwijz",
                                     "Ve&rvangen", "&Sluiten", "(niet gevonden)"),
    UITextColumn<ThesaurusTextCount>("Synonymes: %name%", "Recherc&her:", "Conte&xtes:", "Rempla&cer par:",
                                     "Précé&dent", "&Rechercher", "Re&mplacer", "F&ermer", "(mot inconnu)"),
    UITextColumn<ThesaurusTextCount>("Thesaurus: %name%",
                                     "Termine &ricercato:", "Contes&tos:", "Sostituisc&i con:", "&Precedente",
                                     "C&erca", "&Sostituisci", "&Chiudi", "(non trovato)"),
    UITextColumn<ThesaurusTextCount>("Sinônimos: %name%", "Consult&ar:", "Conte&xtos:", "Substituir p&or:",
                                     "A&nterior", "&Consultar", "&Substituir", "&Fechar", "(não encontrado)"),
    UITextColumn<ThesaurusTextCount>("Sinônimos: %name%", "Consult&ado:", "Conte&xtos:", "Substituir p&or:",
                                     "A&nterior", "&Consultar", "&Substituir", "&Fechar", "(não encontrado)"),
    UITextColumn<ThesaurusTextCount>("Sinónimos: %name%",
                                     "Si&nónimos para:", "Conte&xtos:", "Reempla&zar con:", "&Anterior",
                                     "Re&ferencia", "&Reemplazar", "&Cerrar", "(no encontrada)"),
    UITextColumn<ThesaurusTextCount>("Synonymer: %name%", "Sökt &ord:", "Samma&nhang:", "Ersätt &med:",
                                     "&Föregående", "Slå &upp", "&Ersätt", "&Stäng", "(finns inte)"),
};

constexpr std::size_t kEnglish = static_cast<std::size_t>(TThesaurusLanguageType::ltEnglish);
static_assert(EveryCellWritten(kColumns[kEnglish]), "the column others fall back on is written out in full");

}  // namespace

const std::string& ThesaurusUIText(TThesaurusLanguageString Id, TThesaurusLanguageType Language) {
  static const TTable table(kColumns, kColumns[kEnglish],
                            static_cast<std::size_t>(TThesaurusLanguageType::ltRussian), "thesaurus",
                            InterfaceTextToAnsi);
  return table.Text(Id, static_cast<std::size_t>(Language));
}

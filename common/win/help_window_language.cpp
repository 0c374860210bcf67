#include "common/win/help_window_language.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/unicode_text.h"
#include "win/help_window.h"

namespace {

struct TTranslation {
  TSpellLanguageType Language;
  std::string_view Missing;
  std::string_view TooLarge;
  std::string_view NoTopics;
};

// Kept in UTF-8 so translators can read them; English is the window's own default.
constexpr std::array<TTranslation, 11> Translations = {{
    {TSpellLanguageType::ltEnglish, "The help file cannot be read:", "The help file is too large to show:",
     "The help file holds no help topics:"},
    {TSpellLanguageType::ltGerman, "Die Hilfedatei kann nicht gelesen werden:",
     "Die Hilfedatei ist zu groß zum Anzeigen:", "Die Hilfedatei enthält keine Hilfethemen:"},
    {TSpellLanguageType::ltDanish, "Hjælpefilen kan ikke læses:",
     "Hjælpefilen er for stor til at blive vist:", "Hjælpefilen indeholder ingen hjælpeemner:"},
    {TSpellLanguageType::ltDutch, "Het Help-bestand kan niet worden gelezen:",
     "Het Help-bestand is te groot om te tonen:", "Het Help-bestand bevat geen Help-onderwerpen:"},
    {TSpellLanguageType::ltFrench,
     "Le fichier d'aide ne peut pas être lu :", "Le fichier d'aide est trop volumineux pour être affiché :",
     "Le fichier d'aide ne contient aucune rubrique :"},
    {TSpellLanguageType::ltItalian,
     "Impossibile leggere il file della guida:", "Il file della guida è troppo grande per essere mostrato:",
     "Il file della guida non contiene argomenti:"},
    {TSpellLanguageType::ltBrPortuguese, "Não é possível ler o arquivo de ajuda:",
     "O arquivo de ajuda é grande demais para ser exibido:", "O arquivo de ajuda não contém tópicos:"},
    {TSpellLanguageType::ltStdPortuguese, "Não é possível ler o ficheiro de ajuda:",
     "O ficheiro de ajuda é demasiado grande para ser mostrado:", "O ficheiro de ajuda não contém tópicos:"},
    {TSpellLanguageType::ltSpanish, "No se puede leer el archivo de ayuda:",
     "El archivo de ayuda es demasiado grande para mostrarlo:", "El archivo de ayuda no contiene temas:"},
    {TSpellLanguageType::ltSwedish, "Hjälpfilen kan inte läsas:", "Hjälpfilen är för stor för att visas:",
     "Hjälpfilen innehåller inga hjälpavsnitt:"},
    {TSpellLanguageType::ltRussian, "Не удаётся прочитать файл справки:",
     "Файл справки слишком велик для показа:", "В файле справки нет разделов:"},
}};

}  // namespace

void TranslateHelpWindow(TSpellLanguageType language) {
  const auto* found = std::find_if(Translations.begin(), Translations.end(),
                                   [language](const TTranslation& row) { return row.Language == language; });
  if (found == Translations.end()) found = Translations.begin();
  const bool russian = language == TSpellLanguageType::ltRussian;
  const int id = static_cast<int>(found - Translations.begin());
  THelpWindowTexts& texts = HelpWindowTexts();
  texts.Missing = InterfaceTextToAnsi(found->Missing, russian, "help window", id);
  texts.TooLarge = InterfaceTextToAnsi(found->TooLarge, russian, "help window", id);
  texts.NoTopics = InterfaceTextToAnsi(found->NoTopics, russian, "help window", id);
}

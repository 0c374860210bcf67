#include "common/language_names.h"

#include <array>
#include <cstddef>

namespace {

// The ten languages in the order of the rows and of each row's names.
constexpr std::array<std::uint16_t, 10> Languages = {0x0409, 0x0406, 0x0413, 0x040C, 0x0407,
                                                     0x0410, 0x0416, 0x0816, 0x0C0A, 0x041D};

using TNames = std::array<const char*, 10>;
constexpr std::array<TNames, 10> Names = {{
    // In English
    {{"English (United States)", "Danish", "Dutch (Netherlands)", "French (France)", "German (Germany)",
      "Italian (Italy)", "Portuguese (Brazil)", "Portuguese (Portugal)", "Spanish (International Sort)",
      "Swedish"}},
    // In Danish
    {{"Engelsk (USA)", "Dansk", "Nederlandsk (Holland)", "Fransk (Frankrig)", "Tysk (Tyskland)",
      "Italiensk (Italien)", "Portugisisk (Brasilien)", "Portugisisk (Portugal)",
      "Spansk (international sortering)", "Svensk"}},
    // In Dutch
    {{"Engels (Verenigde Staten)", "Deens", "Nederlands (Nederland)", "Frans (Frankrijk)",
      "Duits (Duitsland)", "Italiaans (Itali\xEB)", "Portugees (Brazili\xEB)", "Portugees (Portugal)",
      "Spaans (internationale sortering)", "Zweeds"}},
    // In French
    {{"Anglais (\xC9tats-Unis)", "Danois",
      "N\xE9"
      "erlandais (Pays-Bas)",
      "Fran\xE7"
      "ais (France)",
      "Allemand (Allemagne)", "Italien (Italie)", "Portugais (Br\xE9sil)", "Portugais (Portugal)",
      "Espagnol (tri international)",
      "Su\xE9"
      "dois"}},
    // In German
    {{"Englisch (USA)", "D\xE4nisch", "Niederl\xE4ndisch (Niederlande)", "Franz\xF6sisch (Frankreich)",
      "Deutsch (Deutschland)", "Italienisch (Italien)", "Portugiesisch (Brasilien)",
      "Portugiesisch (Portugal)", "Spanisch (internationale Sortierung)", "Schwedisch"}},
    // In Italian
    {{"Inglese (Stati Uniti)", "Danese", "Olandese (Paesi Bassi)", "Francese (Francia)", "Tedesco (Germania)",
      "Italiano (Italia)", "Portoghese (Brasile)", "Portoghese (Portogallo)",
      "Spagnolo (ordinamento internazionale)", "Svedese"}},
    // In Brazilian Portuguese
    {{"Ingl\xEAs (Estados Unidos)", "Dinamarqu\xEAs", "Holand\xEAs (Holanda)",
      "Franc\xEAs (Fran\xE7"
      "a)",
      "Alem\xE3o (Alemanha)", "Italiano (It\xE1lia)", "Portugu\xEAs (Brasil)", "Portugu\xEAs (Portugal)",
      "Espanhol (classifica\xE7\xE3o internacional)", "Sueco"}},
    // In Portuguese
    {{"Ingl\xEAs (Estados Unidos)", "Dinamarqu\xEAs", "Neerland\xEAs (Pa\xEDses Baixos)",
      "Franc\xEAs (Fran\xE7"
      "a)",
      "Alem\xE3o (Alemanha)", "Italiano (It\xE1lia)", "Portugu\xEAs (Brasil)", "Portugu\xEAs (Portugal)",
      "Espanhol (ordena\xE7\xE3o internacional)", "Sueco"}},
    // In Spanish
    {{"Ingl\xE9s (Estados Unidos)", "Dan\xE9s", "Neerland\xE9s (Pa\xEDses Bajos)", "Franc\xE9s (Francia)",
      "Alem\xE1n (Alemania)", "Italiano (Italia)", "Portugu\xE9s (Brasil)", "Portugu\xE9s (Portugal)",
      "Espa\xF1ol (alfabetizaci\xF3n internacional)", "Sueco"}},
    // In Swedish
    {{"Engelska (USA)", "Danska", "Nederl\xE4ndska (Nederl\xE4nderna)", "Franska (Frankrike)",
      "Tyska (Tyskland)", "Italienska (Italien)", "Portugisiska (Brasilien)", "Portugisiska (Portugal)",
      "Spanska (internationell sortering)", "Svenska"}},
}};

int IndexOf(std::uint16_t language) {
  for (std::size_t index = 0; index < Languages.size(); ++index)
    if (Languages[index] == language) return static_cast<int>(index);
  return -1;
}

}  // namespace

std::string LanguageNameIn(std::uint16_t named, std::uint16_t in) {
  const int name = IndexOf(named);
  const int row = IndexOf(in);
  if (name < 0 || row < 0) return {};
  return Names[static_cast<std::size_t>(row)][static_cast<std::size_t>(name)];
}

// The texts are in code page 1252, in the order of the dispatcher's language list after English:
// Danish, Dutch, French, German, Italian, Portuguese (Brazil), Portuguese (Portugal), Spanish,
// Swedish. English comes from the synset's own captions.
#include "reference/win/definition_texts.h"

#include <array>
#include <cstddef>

#include "reference/synset.h"

namespace {

constexpr std::size_t kTranslatedLanguages = 9;
using TTexts = std::array<const char*, kTranslatedLanguages>;

constexpr std::array<TTexts, kRelationCount> kRelationTexts{{
    {"Antonymer", "Antoniemen", "Antonymes", "Antonyme", "Contrari", "Ant\xF4nimos", "Ant\xF3nimos",
     "Ant\xF3nimos", "Antonymer"},
    {"Egenskaber", "Eigenschappen", "Attributs", "Attribute", "Attributi", "Atributos", "Atributos",
     "Atributos", "Egenskaper"},
    {"For\xE5rsager", "Veroorzaakt", "Cause", "Bewirkt", "Causa", "Causa", "Causa", "Causa", "Orsakar"},
    {"Afledte", "Afgeleid", "D\xE9riv\xE9s", "Abgeleitet", "Derivati", "Derivados", "Derivados", "Derivados",
     "H\xE4rledda"},
    {"Medf\xF8rer", "Impliceert", "Implique", "Impliziert", "Implica", "Implica", "Implica", "Implica",
     "Medf\xF6r"},
    {"Dele", "Delen", "Parties", "Teile", "Parti", "Partes", "Partes", "Partes", "Delar"},
    {"Type af", "Soort van", "Type de", "Art von", "Tipo di", "Tipo de", "Tipo de", "Tipo de", "Typ av"},
    {"Typer", "Soorten", "Types", "Arten", "Tipi", "Tipos", "Tipos", "Tipos", "Typer"},
    {"Del af", "Deel van", "Partie de", "Teil von", "Parte di", "Parte de", "Parte de", "Parte de", "Del av"},
    {"Participium", "Deelwoord", "Participe", "Partizip", "Participio", "Partic\xEDpio", "Partic\xEDpio",
     "Participio", "Particip"},
    {"Se ogs\xE5", "Zie ook", "Voir aussi", "Siehe auch", "Vedi anche", "Veja tamb\xE9m", "Ver tamb\xE9m",
     "V\xE9"
     "ase tambi\xE9n",
     "Se \xE4ven"},
    {"Lignende", "Vergelijkbaar", "Similaires",
     "\xC4"
     "hnlich",
     "Simili", "Semelhantes", "Semelhantes", "Similares", "Liknande"},
    {"Synonymer", "Synoniemen", "Synonymes", "Synonyme", "Sinonimi", "Sin\xF4nimos", "Sin\xF3nimos",
     "Sin\xF3nimos", "Synonymer"},
}};

constexpr std::array<TTexts, kSectionCount> kPartOfSpeechTexts{{
    {"Navneord", "Zelfstandig naamwoord", "Nom", "Substantiv", "Nome", "Substantivo", "Substantivo",
     "Sustantivo", "Substantiv"},
    {"Udsagnsord", "Werkwoord", "Verbe", "Verb", "Verbo", "Verbo", "Verbo", "Verbo", "Verb"},
    {"Till\xE6gsord", "Bijvoeglijk naamwoord", "Adjectif", "Adjektiv", "Aggettivo", "Adjetivo", "Adjetivo",
     "Adjetivo", "Adjektiv"},
    {"Biord", "Bijwoord", "Adverbe", "Adverb", "Avverbio", "Adv\xE9rbio", "Adv\xE9rbio", "Adverbio",
     "Adverb"},
    {"Forholdsord", "Voorzetsel", "Pr\xE9position", "Pr\xE4position", "Preposizione", "Preposi\xE7\xE3o",
     "Preposi\xE7\xE3o", "Preposici\xF3n", "Preposition"},
    {"Bindeord", "Voegwoord", "Conjonction", "Konjunktion", "Congiunzione", "Conjun\xE7\xE3o",
     "Conjun\xE7\xE3o", "Conjunci\xF3n", "Konjunktion"},
    {"Stedord", "Voornaamwoord", "Pronom", "Pronomen", "Pronome", "Pronome", "Pronome", "Pronombre",
     "Pronomen"},
    {"Udr\xE5"
     "bsord",
     "Tussenwerpsel", "Interjection", "Interjektion", "Interiezione", "Interjei\xE7\xE3o",
     "Interjei\xE7\xE3o", "Interjecci\xF3n", "Interjektion"},
}};

constexpr TTexts kNotFoundTexts{
    "Ordet blev ikke fundet: ",    "Woord niet gevonden: ",   "Mot introuvable : ",
    "Wort nicht gefunden: ",       "Parola non trovata: ",    "Palavra n\xE3o encontrada: ",
    "Palavra n\xE3o encontrada: ", "Palabra no encontrada: ", "Ordet hittades inte: "};
constexpr const char* kNotFoundEnglish = "Word not found: ";

// The column of a translated language, or none for English and languages outside the list.
bool TranslatedColumn(int language, std::size_t& column) {
  if (language < 2 || language > static_cast<int>(kTranslatedLanguages) + 1) return false;
  column = static_cast<std::size_t>(language - 2);
  return true;
}

}  // namespace

std::string RelationText(int relation, int language) {
  std::size_t column = 0;
  if (relation < 0 || relation >= kRelationCount || !TranslatedColumn(language, column))
    return RelationCaption(relation);
  return kRelationTexts[static_cast<std::size_t>(relation)][column];
}

std::string PartOfSpeechText(int section, int language) {
  std::size_t column = 0;
  if (section < 0 || section >= kSectionCount || !TranslatedColumn(language, column))
    return PartOfSpeechCaption(section);
  return kPartOfSpeechTexts[static_cast<std::size_t>(section)][column];
}

std::string NotFoundText(int language) {
  std::size_t column = 0;
  return TranslatedColumn(language, column) ? kNotFoundTexts[column] : kNotFoundEnglish;
}

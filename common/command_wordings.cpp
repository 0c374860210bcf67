#include "common/command_wordings.h"

namespace {

constexpr TCommandWordings Wordings[] = {
    {"&File", "&Filer", "&Bestand", "&Fichier", "&Datei", "&File", "&Arquivo", "&Ficheiro", "&Archivo",
     "&Arkiv"},
    {"&Edit", "&Rediger", "Be&werken", "&Edition", "&Bearbeiten", "&Modifica", "&Editar", "&Editar",
     "&Edici\xF3"
     "n",
     "&Redigera"},
    {"&Tools", "Funk&tioner", "E&xtra", "O&utils", "E&xtras", "S&trumenti", "Ferramen&tas", "Ferramen&tas",
     "&Herramientas", "Ver&ktyg"},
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
    {"&Font...", "&Skrifttype...", "&Lettertype...", "&Police...", "&Zeichen...", "&Carattere...",
     "&Fonte...", "&Tipo de letra...", "&Fuente...", "&Teckensnitt..."},
    {"&Save", "&Gem", "O&pslaan", "&Enregistrer", "S&peichern", "&Salva", "&Salvar", "&Guardar", "&Guardar",
     "S&para"},
    {"&Print", "&Udskriv", "A&fdrukken", "&Imprimer", "&Drucken", "Stam&pa", "&Imprimir", "&Imprimir",
     "&Imprimir", "Skriv &ut"},
    {"&Spell Check", "&Stavekontrol", "&Spellingcontrole", "&Orthographe",
     "&Rechtschreibpr\xFC"
     "fung",
     "&Controllo ortografia", "&Verificar ortografia", "&Verificar ortografia",
     "&Ortograf\xED"
     "a",
     "&Stavningskontroll"},
    {"&Open",
     "&\xC5"
     "bn",
     "&Openen", "&Ouvrir", "\xD6&ffnen", "&Apri", "&Abrir", "&Abrir", "&Abrir", "&\xD6ppna"},
    {"Save &As", "Gem s&om", "Opslaan &als", "Enregistrer &sous", "Speichern &unter", "Salva con no&me",
     "Salvar c&omo", "Guardar c&omo", "Guardar co&mo", "Spara s&om"},
};

}  // namespace

std::span<const TCommandWordings> CommonCommandWordings() {
  return Wordings;
}

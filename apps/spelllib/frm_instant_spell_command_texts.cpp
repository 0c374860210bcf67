// The Divudur Ezeri window's menus and commands in the interface languages: their captions in the menus
// and as the tool bar's tips, in the order of the suite's language list (code page 1252).
#include <array>
#include <span>
#include <string>
#include <vector>

#include "apps/spelllib/frm_instant_spell.h"
#include "common/command_wordings.h"
#include "win/bars/bar_item.h"
#include "win/bars/bar_manager.h"
#include "win/lang/lang_translator.h"

namespace {

// The window's own commands by their English caption (the common ones are the suite's); "Divudur
// Ezeri" is a name and reads the same everywhere.
constexpr TCommandWordings CommandWordings[] = {
    {"&New/Clear", "&Ny/ryd", "&Nieuw/wissen", "&Nouveau/effacer", "&Neu/leeren", "&Nuovo/cancella",
     "&Novo/limpar", "&Novo/limpar", "&Nuevo/borrar", "&Ny/rensa"},
    {"&No Prompt to Save", "S&p\xF8rg ikke om at gemme", "&Niet vragen om op te slaan",
     "&Ne pas demander d'enregistrer", "&Nicht zum Speichern auffordern", "&Non chiedere di salvare",
     "&N\xE3o perguntar se deseja salvar", "&N\xE3o perguntar se pretende guardar",
     "&No preguntar si se desea guardar", "&Fr\xE5ga inte om att spara"},
    {"&Close Divudur Ezeri", "&Luk Divudur Ezeri", "Divudur Ezeri &sluiten", "&Fermer Divudur Ezeri",
     "Divudur Ezeri &schlie\xDF"
     "en",
     "&Chiudi Divudur Ezeri", "&Fechar Divudur Ezeri", "&Fechar Divudur Ezeri", "&Cerrar Divudur Ezeri",
     "&St\xE4ng Divudur Ezeri"},
    {"&Undo", "&Fortryd", "&Ongedaan maken", "&Annuler",
     "&R\xFC"
     "ckg\xE4ngig",
     "&Annulla", "&Desfazer", "&Anular", "&Deshacer", "&\xC5ngra"},
    {"&Paste", "&Inds\xE6t", "&Plakken", "C&oller", "&Einf\xFCgen", "&Incolla", "C&olar", "C&olar", "&Pegar",
     "&Klistra in"},
    {"&Active Spell", "L\xF8&bende stavekontrol", "Spelling tij&dens typen",
     "&V\xE9rification pendant la frappe", "Rechtschreibung &w\xE4hrend der Eingabe",
     "Controllo &durante la digitazione", "Verifica\xE7\xE3o &durante a digita\xE7\xE3o",
     "Verifica\xE7\xE3o &durante a escrita", "Revisi\xF3n &mientras escribe", "Kontroll &medan du skriver"},
};

}  // namespace

void TfrmInstantSpell::TranslateCommands() {
  for (TBarItem* item : dxBarManager1->Items()) {
    for (const auto& rows : {std::span<const TCommandWordings>(CommandWordings), CommonCommandWordings()}) {
      for (const TCommandWordings& row : rows) {
        if (item->Caption != row[0]) continue;
        siLangInstantSpell->AddText(item, {row.begin(), row.end()},
                                    [item](const std::string& text) { item->SetCaption(text); });
      }
    }
  }
  // Last: the menu bar is made again with the menus' new captions (their entries take theirs when they
  // open).
  siLangInstantSpell->AddText(this, std::vector<std::string>(std::tuple_size_v<TCommandWordings>),
                              [this](const std::string&) { dxBarManager1->SetMainMenu(MainMenuLinks_); });
}

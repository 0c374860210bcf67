// The options window's texts in the languages of the suite, in the order of its language list (code page
// 1252). Russian has no wording of its own and shows the first column.
#include <array>
#include <string>
#include <vector>

#include "apps/tray/frm_vantry.h"

namespace {

struct TPageTexts {
  int Page;
  std::vector<std::string> Texts;
};

// The tree's entries; "Divudur Ezeri" is a name and reads the same everywhere.
const std::array<TPageTexts, 8> PageTexts = {{
    {0,
     {"General", "Generelt", "Algemeen", "G\xE9n\xE9ral", "Allgemein", "Generale", "Geral", "Geral",
      "General", "Allm\xE4nt"}},
    {1,
     {"Hotkeys", "Genvejstaster", "Sneltoetsen", "Raccourcis", "Tastenk\xFCrzel", "Tasti rapidi", "Atalhos",
      "Atalhos", "Atajos", "Snabbtangenter"}},
    {2,
     {"Definitions Dictionary", "Definitionsordbog", "Definitiewoordenboek",
      "D\xE9"
      "finitions",
      "Definitionsw\xF6rterbuch", "Definizioni",
      "Defini\xE7\xF5"
      "es",
      "Defini\xE7\xF5"
      "es",
      "Definiciones", "Definitionsordbok"}},
    {3,
     {"Spelling", "Stavekontrol", "Spelling", "Orthographe", "Rechtschreibung", "Ortografia", "Ortografia",
      "Ortografia",
      "Ortograf\xED"
      "a",
      "Stavning"}},
    {4,
     {"Thesaurus", "Synonymordbog", "Synoniemen", "Synonymes", "Thesaurus", "Sinonimi", "Sin\xF4nimos",
      "Sin\xF3nimos", "Sin\xF3nimos", "Synonymer"}},
    {5,
     {"Editor", "Editor", "Editor",
      "\xC9"
      "diteur",
      "Editor", "Editor", "Editor", "Editor", "Editor", "Redigerare"}},
    {7,
     {"Mouse Options", "Mus", "Muisopties", "Souris", "Mausoptionen", "Opzioni mouse",
      "Op\xE7\xF5"
      "es do mouse",
      "Op\xE7\xF5"
      "es do rato",
      "Opciones del rat\xF3n", "Musalternativ"}},
    {8,
     {"Character Options", "Tegn", "Tekenopties", "Caract\xE8res", "Zeichenoptionen", "Opzioni caratteri",
      "Caracteres", "Caracteres", "Caracteres", "Teckenalternativ"}},
}};

}  // namespace

void TfrmVantry::CreateTranslations() {
  siLang1 = new TLangTranslator(this);
  siLang1->AddText(this,
                   {"Options", "Indstillinger", "Opties", "Options", "Optionen", "Opzioni",
                    "Op\xE7\xF5"
                    "es",
                    "Op\xE7\xF5"
                    "es",
                    "Opciones", "Alternativ"},
                   [this](const std::string& text) { SetCaption(text); });
  siLang1->AddCaption(bbtnCancel, {"Cancel", "Annuller", "Annuleren", "Annuler", "Abbrechen", "Annulla",
                                   "Cancelar", "Cancelar", "Cancelar", "Avbryt"});
  siLang1->AddCaption(bbtnHelp, {"&Help", "&Hj\xE6lp", "&Help", "Aid&e", "&Hilfe", "&Guida", "Aj&uda",
                                 "Aj&uda", "A&yuda", "&Hj\xE4lp"});
  siLang1->AddCaption(chkSilentSpellMode, {"&Silent Spell Check Mode", "&Stille stavekontrol",
                                           "&Stille spellingcontrole", "V\xE9rification &silencieuse",
                                           "&Stille Rechtschreibpr\xFC"
                                           "fung",
                                           "Controllo &silenzioso", "Verifica\xE7\xE3o &silenciosa",
                                           "Verifica\xE7\xE3o &silenciosa", "Revisi\xF3n &silenciosa",
                                           "&Tyst stavningskontroll"});
  siLang1->AddCaption(chkAutoRun,
                      {"&Automatically run at Windows Startup", "Start &automatisk med Windows",
                       "&Automatisch starten met Windows", "D\xE9marrer &automatiquement avec Windows",
                       "Beim Windows-Start &automatisch ausf\xFChren", "Avvia &automaticamente con Windows",
                       "Iniciar &automaticamente com o Windows", "Iniciar &automaticamente com o Windows",
                       "Iniciar &autom\xE1ticamente con Windows", "Starta &automatiskt med Windows"});
  for (const TPageTexts& page : PageTexts) {
    siLang1->AddText(this, page.Texts,
                     [this, index = static_cast<std::size_t>(page.Page)](const std::string& text) {
                       PageCaptions_[index] = text;
                       if (TTreeNode* node = PageNodes_[index]) {
                         node->SetText(text);
                         if (node == tvNav->Selected()) pnlCaption->SetCaption(text);
                       }
                     });
  }
  siLang1->SetDispatcher(siLangDispatcher);
}

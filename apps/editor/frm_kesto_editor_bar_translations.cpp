// The bars' texts in the interface languages: the captions of the manager's commands (their tool tips
// and status-bar hints on the bars), the bars' names and the hints of the Format bar's buttons and
// lists. A text that is a menu command's caption or name takes that command's wordings.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "apps/editor/caption_wordings.h"
#include "apps/editor/frm_kesto_editor.h"
#include "base/strings.h"
#include "richtext/editor/win/wp_tool_bar.h"
#include "win/bars/bar_item.h"
#include "win/bars/bar_manager.h"
#include "win/lang/lang_translator.h"

namespace {

// In the order of the dispatcher's languages: English, Danish, Dutch, French, German, Italian,
// Brazilian Portuguese, Portuguese, Spanish, Swedish (code page 1252).
using TBarWordings = std::array<const char*, 10>;

// The texts of the bars that name no menu command.
constexpr TBarWordings BarWordings[] = {
    {"Font Color", "Skriftfarve", "Tekstkleur", "Couleur de police", "Schriftfarbe", "Colore carattere",
     "Cor da fonte", "Cor do tipo de letra", "Color de fuente", "Teckenf\xE4rg"},
    {"Highlight Color", "Fremh\xE6vningsfarve", "Markeringskleur", "Couleur de surbrillance",
     "Hervorhebungsfarbe", "Colore evidenziatore", "Cor do realce", "Cor de realce", "Color de resaltado",
     "Markeringsf\xE4rg"},
    {"Zoom", "Zoom", "Zoomen", "Zoom", "Zoom", "Zoom", "Zoom", "Zoom", "Zoom", "Zooma"},
    {"Character font", "Skrifttype", "Lettertype", "Police", "Schriftart", "Carattere", "Fonte",
     "Tipo de letra", "Fuente", "Teckensnitt"},
    {"Character size", "Skriftst\xF8rrelse", "Tekengrootte", "Taille de police", "Schriftgrad",
     "Dimensione carattere", "Tamanho da fonte", "Tamanho do tipo de letra", "Tama\xF1o de fuente",
     "Teckenstorlek"},
};

// The Format bar's hints that name a menu command in other words: they take its wordings.
constexpr std::pair<std::string_view, std::string_view> HintCommands[] = {
    {"Left aligned", "Align Left"}, {"Right aligned", "Align Right"}, {"Centered Text", "Center"},
    {"Justified Text", "Justify"},  {"Numbers", "Numbering"},
};

// The wordings of a tool tip or hint; none for a text without them.
std::vector<std::string> HintWordings(const std::string& text) {
  for (const TBarWordings& row : BarWordings)
    if (text == row[0]) return {row.begin(), row.end()};
  for (const auto& [hint, command] : HintCommands)
    if (text == hint) return CommandNameWordings(std::string(command));
  return CommandNameWordings(text);
}

}  // namespace

void TfrmKestoEditor::TranslateBars() {
  for (TBarItem* item : dxBarManager1->Items()) {
    std::vector<std::string> captions = CaptionWordings(item->Caption, true);
    if (captions.empty()) captions = HintWordings(item->Caption);
    if (!captions.empty())
      siLangKestoEdit->AddText(item, std::move(captions),
                               [item](const std::string& text) { item->SetCaption(text); });
    if (std::vector<std::string> hints = HintWordings(item->Hint); !hints.empty())
      siLangKestoEdit->AddText(item, std::move(hints),
                               [item](const std::string& text) { item->SetHint(text); });
  }
  for (TBar* bar : dxBarManager1->Bars())
    if (std::vector<std::string> captions = CaptionWordings(bar->Caption, false); !captions.empty())
      siLangKestoEdit->AddText(bar, std::move(captions),
                               [bar](const std::string& text) { bar->Caption = text; });
  // Its lines, not its controls: the bar gives its buttons their hints anew whenever it makes them.
  TStrings& hints = FormatToolBar->Hints();
  for (int line = 0; line < hints.Count(); ++line) {
    std::vector<std::string> wordings = HintWordings(hints.ValueFromIndex(line));
    if (wordings.empty()) continue;
    siLangKestoEdit->AddText(FormatToolBar, std::move(wordings),
                             [this, key = hints.Names(line)](const std::string& text) {
                               FormatToolBar->Hints().SetValue(key, text);
                               FormatToolBar->ShowHints();
                             });
  }
}

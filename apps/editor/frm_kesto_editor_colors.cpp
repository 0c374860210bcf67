// The text and highlight colour commands of the main window: their buttons on a bar of their own,
// each with a drop-down of Automatic or None, the colour list and More Colors..., and the buttons'
// pictures, which show the colour chosen last.
#include <string>
#include <vector>

#include "apps/editor/editor_messages.h"
#include "apps/editor/format_commands.h"
#include "apps/editor/frm_kesto_editor.h"
#include "base/scoped_value.h"
#include "richtext/editor/win/glyph_bar_button.h"
#include "richtext/editor/win/wp_speed_button.h"
#include "win/application.h"
#include "win/bars/bar_color_combo.h"
#include "win/bars/bar_manager.h"
#include "win/bars/bar_popup_menu.h"
#include "win/color_dialog.h"
#include "win/lang/lang_translator.h"

namespace {

// The strip of a button's picture that shows its colour.
constexpr TRect GlyphColorStrip{0, 11, 16, 15};

// No highlight: the list's "(None)", or colour 0 as the settings keep it.
bool HighlightsNothing(TColor color) {
  return color == 0 || color == clNone;
}

// The drop-downs' entries in the dispatcher's languages (English, Danish, Dutch, French, German,
// Italian, Brazilian and European Portuguese, Spanish, Swedish).
const std::vector<std::string> AutomaticWordings = {
    "&Automatic",  "&Automatisk",    "&Automatisch",   "&Automatique",   "&Automatisch",
    "&Automatico", "&Autom\xE1tico", "&Autom\xE1tico", "&Autom\xE1tico", "&Automatisk"};
const std::vector<std::string> NoneWordings = {"&None",    "&Ingen",  "&Geen",   "&Aucune",  "&Keine",
                                               "&Nessuno", "&Nenhum", "&Nenhum", "&Ninguno", "&Ingen"};
// The highlight list's entry for no highlight, and its name for a colour the palette lacks.
const std::vector<std::string> NoColorWordings = {"(None)",    "(Ingen)",   "(Geen)",    "(Aucune)",
                                                  "(Keine)",   "(Nessuno)", "(Nenhuma)", "(Nenhuma)",
                                                  "(Ninguno)", "(Ingen)"};
const std::vector<std::string> CustomColorWordings = {"(Custom)",
                                                      "(Brugerdefineret)",
                                                      "(Aangepast)",
                                                      "(Personnalis\xE9"
                                                      "e)",
                                                      "(Benutzerdefiniert)",
                                                      "(Personalizzato)",
                                                      "(Personalizada)",
                                                      "(Personalizada)",
                                                      "(Personalizado)",
                                                      "(Anpassad)"};
const std::vector<std::string> MoreColorsWordings = {
    "&More Colors...",  "&Flere farver...", "&Meer kleuren...", "Autres &couleurs...", "&Weitere Farben...",
    "Altri &colori...", "&Mais cores...",   "&Mais cores...",   "&M\xE1s colores...",  "&Fler f\xE4rger..."};

}  // namespace

void TfrmKestoEditor::CreateColorButtons() {
  // The lists start with the colours the user chose last time; setting them applies nothing.
  const TScopedValue<bool> guard(ListsGuarded_, true);
  ColorDialog1 = new TColorDialog(this);
  auto* translator = new TLangTranslator(this);
  const auto entry = [this, translator](const std::vector<std::string>& wordings,
                                        std::function<void()> action) {
    auto* button = new TBarButton(*dxBarManager1);
    button->Caption = wordings.front();
    button->OnClick = [action = std::move(action)](TObject*) { Application.Guard(action); };
    translator->AddText(button, wordings, [button](const std::string& text) { button->Caption = text; });
    return button;
  };
  // A button that applies its list's colour, with Automatic or None, the list and More Colors...
  // in its drop-down.
  const auto colorButton = [this, &entry](const char* caption, const char* glyph,
                                          std::function<void()> action, TBarButton* first,
                                          TBarColorCombo* list) {
    TGlyphBarButton* button =
        AddBarButton(caption, glyph, std::move(action), [this] { return PageCount() > 0; });
    button->DropDownMenu = new TBarPopupMenu(this, *dxBarManager1);
    button->DropDownMenu->ItemLinks = {first, list,
                                       entry(MoreColorsWordings, [this, list] { ChooseMoreColors(*list); })};
    return button;
  };

  dxccFontColor = new TBarColorCombo(*dxBarManager1);
  dxccFontColor->SetColor(Settings_.FontColor);
  dxccFontColor->OnChange = [this](TObject*) { Application.Guard([this] { FontColorChanged(); }); };
  dxbbFontColor = colorButton(
      "Font Color", "WPI_FONTCOLOR", [this] { FontColorAction(); },
      entry(AutomaticWordings, [this] { ChooseAutomaticColor(); }), dxccFontColor);

  dxccHighlightColor = new TBarColorCombo(*dxBarManager1);
  // Its automatic colour is none: the highlight taken off, as None does. No highlight kept shows
  // as "(None)", not as the black of the palette.
  dxccHighlightColor->AutoColor = clNone;
  dxccHighlightColor->SetColor(HighlightsNothing(Settings_.HighlightColor) ? clNone
                                                                           : Settings_.HighlightColor);
  for (const auto& [wordings, text] :
       {std::pair{&NoColorWordings, &dxccHighlightColor->AutoColorText},
        std::pair{&CustomColorWordings, &dxccHighlightColor->CustomColorText}}) {
    *text = wordings->front();
    translator->AddText(dxccHighlightColor, *wordings,
                        [text](const std::string& wording) { *text = wording; });
  }
  const auto highlightChanged = [this](TObject*) { Application.Guard([this] { HighlightColorChanged(); }); };
  dxccHighlightColor->OnChange = highlightChanged;
  dxccHighlightColor->OnCloseUp = highlightChanged;
  dxbbHighlightColor = colorButton(
      "Highlight Color", "WPI_HIGHLIGHT", [this] { HighlightColorAction(); },
      entry(NoneWordings, [this] { ChooseNoHighlight(); }), dxccHighlightColor);

  TBar* colors = dxBarManager1->AddBar("ColorToolbar", "Color Toolbar");
  colors->ItemLinks = {dxbbFontColor, dxbbHighlightColor};
  colors->Row = 1;
  colors->Position = 1;
  translator->SetDispatcher(LangDispatcher);
}

void TfrmKestoEditor::FontColorAction() {
  TFormatTarget page = ActiveFormatTarget();
  FormatCommands::SetFontColor(page, dxccFontColor->Color());
}

void TfrmKestoEditor::HighlightColorAction() {
  TFormatTarget page = ActiveFormatTarget();
  // None and the list's "(None)" leave no colour in the list; its handler turns a chosen black into
  // near black.
  if (HighlightsNothing(dxccHighlightColor->Color())) {
    FormatCommands::RemoveHighlight(page);
  } else {
    FormatCommands::SetHighlightColor(page, dxccHighlightColor->Color());
  }
}

void TfrmKestoEditor::FontColorChanged() {
  if (ListsGuarded_) return;
  PostFontColorGlyph();
  FontColorAction();
}

void TfrmKestoEditor::HighlightColorChanged() {
  if (ListsGuarded_ || HighlightReentry_) return;
  if (dxccHighlightColor->Color() == 0) {
    // Colour-table entry 0 is no highlight at all, so black is asked for as a black the table keeps
    // apart from it.
    const TScopedValue<bool> reentry(HighlightReentry_, true);
    dxccHighlightColor->SetColor(FormatCommands::HighlightBlack);
  }
  PostHighlightGlyph();
  HighlightColorAction();
}

void TfrmKestoEditor::ChooseNoHighlight() {
  // None chosen twice still takes the highlight off the new selection.
  if (dxccHighlightColor->Color() == clNone) {
    HighlightColorChanged();
  } else {
    dxccHighlightColor->SetColor(clNone);
  }
}

void TfrmKestoEditor::ChooseAutomaticColor() {
  if (dxccFontColor->Color() != 0) {
    dxccFontColor->SetColor(0);
  } else {
    FontColorChanged();
  }
}

void TfrmKestoEditor::ChooseMoreColors(TBarColorCombo& list) {
  ColorDialog1->Color = list.Color();
  if (ColorDialog1->Execute()) list.SetColor(ColorDialog1->Color);
}

void TfrmKestoEditor::PostFontColorGlyph() {
  PostMessageA(Handle(), EditorMessages::FontColorGlyph, 0, 0);
}

void TfrmKestoEditor::PostHighlightGlyph() {
  PostMessageA(Handle(), EditorMessages::HighlightGlyph, 0, 0);
}

void TfrmKestoEditor::ShowColorGlyph(UINT message) {
  // Before the first idle pass the pictures keep the colours they were drawn with.
  if (FirstIdle_) return;
  const bool highlight = message == EditorMessages::HighlightGlyph;
  TWPSpeedButton* shown = (highlight ? dxbbHighlightColor : dxbbFontColor)->Button();
  if (shown == nullptr) return;
  TColor color = (highlight ? dxccHighlightColor : dxccFontColor)->Color();
  // No highlight shows as the page's own background.
  if (highlight && HighlightsNothing(color)) color = clWindow;
  TCanvas& canvas = shown->Glyph().Canvas();
  canvas.Brush.Color = color;
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(GlyphColorStrip);
  shown->Invalidate();
}

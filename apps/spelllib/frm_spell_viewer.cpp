#include "apps/spelllib/frm_spell_viewer.h"

#include <algorithm>

#include "apps/spelllib/data_spell.h"
#include "apps/spelllib/library_word_delimiters.h"
#include "common/win/app_language.h"
#include "richtext/model/wp_defs.h"
#include "win/registry.h"
#include "win/screen.h"

namespace {

constexpr const char* PlacementValues[] = {"Top", "Left", "Width", "Height"};

// How much of the window a screen must show for the user to reach it (its caption, a corner to size).
constexpr int MinVisibleExtent = 32;

// Far beyond any screen: a stored or asked-for place outside it is a stray value, and the sums below
// stay within an int.
constexpr int FarthestCoordinate = 1 << 20;

bool WithinReach(int left, int top, int width, int height) {
  for (const int value : {left, top, width, height})
    if (value < -FarthestCoordinate || value > FarthestCoordinate) return false;
  return true;
}

bool ShowsOnAScreen(const TRect& bounds) {
  if (bounds.IsEmpty()) return false;
  for (int i = 0; i < Screen.MonitorCount(); ++i) {
    const TRect screen = Screen.Monitors(i).BoundsRect;
    const int visibleWidth = std::min(bounds.Right, screen.Right) - std::max(bounds.Left, screen.Left);
    const int visibleHeight = std::min(bounds.Bottom, screen.Bottom) - std::max(bounds.Top, screen.Top);
    if (visibleWidth >= MinVisibleExtent && visibleHeight >= MinVisibleExtent) return true;
  }
  return false;
}

// 0 is no limit.
int Constrained(int extent, int minimum, int maximum) {
  if (maximum > 0) extent = std::min(extent, maximum);
  if (minimum > 0) extent = std::max(extent, minimum);
  return extent;
}

}  // namespace

TfrmSpellViewer::TfrmSpellViewer(TComponent* owner) : TForm(owner) {
  SetName("frmSpellViewer");
  SetBorderIcons(0);
  Position = poDefault;
  SetBounds(Left(), Top(), DefaultWidth, DefaultHeight);
  CreateEditor();
  siLangDispatcher1 = new TLangDispatcher(this);
  CreateTranslations();
  LoadPlacement();
  if (DataSpellExists()) {
    DataSpell().StatusText.clear();
  } else {
    DataSpell();
  }
  SetLibraryWordDelimiters();
}

TfrmSpellViewer::~TfrmSpellViewer() {
  try {
    SavePlacement();
  } catch (...) {
    // The placement is a convenience; a registry that refuses it must not stop the window going.
  }
}

void TfrmSpellViewer::CreateEditor() {
  WPRichText1 = new TWPRichText(this);
  WPRichText1->SetName("WPRichText1");
  WPRichText1->SetParent(this);
  WPRichText1->SetAlign(alClient);
  WPRichText1->SetBorderStyle(bsNoBorder);
  WPRichText1->SetScrollBars(ssBoth);
  WPRichText1->SetScreenResMode(rm1440);
  WPRichText1->SetWordWrap(true);
  WPRichText1->SetLayoutMode(wplayNormal);
  WPRichText1->Document().TextLoadFormat = "AUTO";
  WPRichText1->Document().TextSaveFormat = "AUTO";
  WPRichText1->Font().SetName("Arial");
  WPRichText1->Font().SetSize(11);
  WPRichText1->SetXOffset(2);
  WPRichText1->SetYOffset(141);
  WPRichText1->WantTabs = true;
  WPRichText1->SetAcceptFiles(true);
  WPRichText1->SetReadOnly(false);
}

// In the order of the suite's language list (code page 1252).
void TfrmSpellViewer::CreateTranslations() {
  siLangSpellViewer = new TLangTranslator(this);
  siLangSpellViewer->AddText(this,
                             {"Spelling", "Stavekontrol", "Spellingcontrole", "Orthographe",
                              "Rechtschreibung", "Ortografia", "Ortografia", "Ortografia",
                              "Ortograf\xED"
                              "a",
                              "Stavning"},
                             [this](const std::string& text) { SetCaption(text); });
  siLangSpellViewer->SetDispatcher(siLangDispatcher1);
  SetCaption("Spelling");
}

void TfrmSpellViewer::SetChecking(bool checking) {
  WPRichText1->SetEnabled(!checking);
  WPRichText1->SetAcceptFiles(!checking);
  SetEnabled(!checking);
}

void TfrmSpellViewer::DoShow() {
  TForm::DoShow();
  InitLanguage(siLangDispatcher1, nullptr, &StringOffset, DataSpell().WPVerbaSpell, nullptr);
  SetForegroundWindow(Handle());
}

bool TfrmSpellViewer::Place(int left, int top, int width, int height) {
  if (!WithinReach(left, top, width, height) || !ShowsOnAScreen(Bounds(left, top, width, height)))
    return false;
  Position = poDesigned;
  SetBounds(left, top, width, height);
  return true;
}

void TfrmSpellViewer::ApplyConstraints() {
  SetBounds(Left(), Top(), Constrained(Width(), Constraints.MinWidth, Constraints.MaxWidth),
            Constrained(Height(), Constraints.MinHeight, Constraints.MaxHeight));
}

void TfrmSpellViewer::LoadPlacement() {
  TRegistry registry(HKEY_CURRENT_USER);
  if (!registry.OpenKeyReadOnly(PlacementKey)) return;
  int values[] = {Top(), Left(), Width(), Height()};
  for (std::size_t i = 0; i < std::size(values); ++i)
    if (registry.ValueExists(PlacementValues[i])) values[i] = registry.ReadInteger(PlacementValues[i]);
  Place(values[1], values[0], values[2], values[3]);
}

// A window the user cannot see (moved off the screens by an option) leaves the stored place as it was.
void TfrmSpellViewer::SavePlacement() {
  if (!ShowsOnAScreen(BoundsRect())) return;
  TRegistry registry(HKEY_CURRENT_USER);
  if (!registry.OpenKey(PlacementKey, true)) return;
  const int values[] = {Top(), Left(), Width(), Height()};
  for (std::size_t i = 0; i < std::size(values); ++i) registry.WriteInteger(PlacementValues[i], values[i]);
}

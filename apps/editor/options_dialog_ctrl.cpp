#include "apps/editor/options_dialog_ctrl.h"

#include <algorithm>

#include "apps/editor/file_type_associations.h"
#include "base/ansi_string.h"
#include "base/flag_scope.h"
#include "richtext/model/page_def.h"

namespace {

using S = TEditorSettings;
using C = TOptionsDialogCtrl;

// A value the user chose, or the one held before when the choice is out of range.
int InRangeOr(int value, int low, int high, int previous) {
  return value < low || value > high ? previous : value;
}

// The font list's own spelling of the name; empty when the list lacks it.
std::string ListedFont(const std::vector<std::string>& fonts, const std::string& name) {
  const auto found = std::find_if(fonts.begin(), fonts.end(),
                                  [&name](const std::string& font) { return SameText(font, name); });
  return found == fonts.end() ? std::string() : *found;
}

// Frees the form however the dialog ends.
class TFormRelease {
 public:
  explicit TFormRelease(TOptionsDialogForm& form) : Form_(form) {}
  ~TFormRelease() { Form_.Release(); }
  TFormRelease(const TFormRelease&) = delete;
  TFormRelease& operator=(const TFormRelease&) = delete;

 private:
  TOptionsDialogForm& Form_;
};

TOptionsValues ValuesOf(const S& settings, const std::string& fontName, TWPEditUnit unit) {
  const TNewDocumentDefaults& page = settings.NewDocument;
  TOptionsValues values;
  values.StatusBarVisible = settings.StatusBarVisible;
  values.MultilineTabs = settings.MultilineTabs;
  values.TabPosition = settings.TabPosition;
  values.MruLimit = settings.MruLimit + 1;
  values.LimitMruWidth = settings.MaxMruWidth != -1;
  if (values.LimitMruWidth)
    values.MaxMruWidth = std::clamp(settings.MaxMruWidth, C::MinMruWidth, C::MaxMruWidth);
  values.Measurement = unit == euInch ? 0 : 1;
  values.TabStop = page.TabStop;
  values.FontName = fontName;
  values.FontSize = page.FontSize * C::TwipsPerPoint;
  values.QuoteChars = settings.QuoteChars;
  values.PageWidth = page.PageWidth;
  values.PageHeight = page.PageHeight;
  values.Landscape = page.Landscape;
  values.MarginLeft = page.LeftMargin;
  values.MarginRight = page.RightMargin;
  values.MarginTop = page.TopMargin;
  values.MarginBottom = page.BottomMargin;
  return values;
}

void ApplyPage(const TOptionsValues& values, TNewDocumentDefaults& page) {
  page.PageWidth = InRangeOr(values.PageWidth, S::MinPageTwips, S::MaxPageTwips, page.PageWidth);
  page.PageHeight = InRangeOr(values.PageHeight, S::MinPageTwips, S::MaxPageTwips, page.PageHeight);
  page.LeftMargin = InRangeOr(values.MarginLeft, 0, S::MaxMarginTwips, page.LeftMargin);
  page.RightMargin = InRangeOr(values.MarginRight, 0, S::MaxMarginTwips, page.RightMargin);
  page.TopMargin = InRangeOr(values.MarginTop, 0, S::MaxMarginTwips, page.TopMargin);
  page.BottomMargin = InRangeOr(values.MarginBottom, 0, S::MaxMarginTwips, page.BottomMargin);
  page.TabStop = InRangeOr(values.TabStop, 1, S::MaxMarginTwips, page.TabStop);
  page.Landscape = values.Landscape;
  // No font name (the list lacked the font, or nothing was chosen) keeps the font new documents had.
  if (!values.FontName.empty() && values.FontName.size() <= S::MaxFontNameLength)
    page.FontName = values.FontName;
  // Whole points, as the setting holds them; 11.5 points are 11.
  page.FontSize =
      InRangeOr(values.FontSize / C::TwipsPerPoint, C::MinFontSize, S::MaxFontSize, page.FontSize);
}

}  // namespace

TOptionsDialogCtrl::TOptionsDialogCtrl(TOptionsDialogForm& form, TFileTypeAssociations& associations,
                                       TWPEditUnit dialogUnit)
    : Form_(form), Associations_(associations), Unit_(dialogUnit) {}

bool TOptionsDialogCtrl::Run(TEditorSettings& settings) {
  const TFormRelease release(Form_);
  Fill(settings);
  if (!Form_.ShowModalDialog()) return false;
  Apply(settings);
  return true;
}

void TOptionsDialogCtrl::Fill(const TEditorSettings& settings) {
  const std::string font = ListedFont(Form_.FontNames(), settings.NewDocument.FontName);
  Form_.SetValues(ValuesOf(settings, font, Unit_));
  Filters_ = TFileFilterList(settings.OpenFilter);
  ShowFilters(-1);
  ApplyUnit();
}

void TOptionsDialogCtrl::Apply(TEditorSettings& settings) const {
  const TOptionsValues values = Form_.Values();
  settings.OpenFilter = Filters_.Filter();
  settings.SaveFilter = settings.OpenFilter;
  settings.MultilineTabs = values.MultilineTabs;
  settings.StatusBarVisible = values.StatusBarVisible;
  settings.QuoteChars = values.QuoteChars;
  ApplyPage(values, settings.NewDocument);
  if (values.Measurement == 0 || values.Measurement == 1) settings.EnglishUnits = values.Measurement == 0;
  settings.MaxMruWidth = values.LimitMruWidth
                             ? InRangeOr(values.MaxMruWidth, MinMruWidth, MaxMruWidth, settings.MaxMruWidth)
                             : -1;
  settings.TabPosition = InRangeOr(values.TabPosition, 0, 3, settings.TabPosition);
  settings.MruLimit =
      InRangeOr(values.MruLimit, MinShownMruLimit, MaxShownMruLimit, settings.MruLimit + 1) - 1;
}

// ---- Units and paper ----

void TOptionsDialogCtrl::MeasurementChosen(int measurement) {
  if (measurement != 0 && measurement != 1) return;
  Unit_ = measurement == 0 ? euInch : euCm;
  ApplyUnit();
}

void TOptionsDialogCtrl::ApplyUnit() {
  Form_.SetLengthUnit(Unit_);
  PageSizeChanged();
}

void TOptionsDialogCtrl::PaperSizeChosen() {
  const int index = Form_.PaperSize();
  if (index > 0 && index < kPageDefCount) {
    const TFlagScope updating(UpdatingPageSize_);
    const TWPPageDef& paper = WPPageDefs[static_cast<std::size_t>(index)];
    Form_.SetPageSize(PageDefWidthTwips(paper), PageDefHeightTwips(paper));
  }
  EnablePageSize();
}

void TOptionsDialogCtrl::PageSizeChanged() {
  if (!UpdatingPageSize_) {
    const TOptionsValues values = Form_.Values();
    int index = 0;
    PageSizeFromDimensions(values.PageWidth, values.PageHeight, index);
    Form_.SetPaperSize(index);
  }
  EnablePageSize();
}

void TOptionsDialogCtrl::EnablePageSize() {
  Form_.EnablePageSize(Form_.PaperSize() <= 0);
}

// ---- Filters ----

void TOptionsDialogCtrl::ShowFilters(int selected) {
  Form_.SetFilterEntries(Filters_.Entries(), selected);
  FilterSelected();
}

void TOptionsDialogCtrl::FilterSelected() {
  const int selected = Form_.SelectedFilter();
  const int count = static_cast<int>(Filters_.Entries().size());
  const bool any = selected >= 0 && selected < count;
  Form_.EnableFilterButtons(
      {Filters_.CanRemove(selected), any, any && selected > 0, any && selected < count - 1});
}

bool TOptionsDialogCtrl::AskFilterEntry(std::string description, std::string pattern, std::string& entry) {
  if (!Form_.AskText(PatternCaption, PatternPrompt, pattern)) return false;
  if (!Form_.AskText(DescriptionCaption, DescriptionPrompt, description)) return false;
  std::string refusal;
  const auto made = TFileFilterList::MakeEntry(description, pattern, refusal);
  if (!made) {
    Form_.ShowRefusal(refusal, pattern);
    return false;
  }
  entry = *made;
  return true;
}

void TOptionsDialogCtrl::AddFilter() {
  std::string entry;
  if (!AskFilterEntry({}, {}, entry)) return;
  Filters_.Append(entry);
  ShowFilters(static_cast<int>(Filters_.Entries().size()) - 1);
}

void TOptionsDialogCtrl::EditFilter() {
  const int selected = Form_.SelectedFilter();
  if (selected < 0 || selected >= static_cast<int>(Filters_.Entries().size())) return;
  const std::string& current = Filters_.Entries()[static_cast<std::size_t>(selected)];
  std::string entry;
  if (!AskFilterEntry(TFileFilterList::DescriptionOf(current), TFileFilterList::PatternOf(current), entry))
    return;
  Filters_.Replace(selected, entry);
  ShowFilters(selected);
}

void TOptionsDialogCtrl::RemoveFilter() {
  const int selected = Form_.SelectedFilter();
  if (!Filters_.CanRemove(selected)) return;
  Filters_.Remove(selected);
  ShowFilters(std::min(selected, static_cast<int>(Filters_.Entries().size()) - 1));
}

void TOptionsDialogCtrl::MoveFilter(int by) {
  ShowFilters(Filters_.Move(Form_.SelectedFilter(), by));
}

// ---- Associations ----

void TOptionsDialogCtrl::AssociationsShown() {
  Form_.SetAssociations(Associations_.List());
  AssociationSelected();
}

void TOptionsDialogCtrl::AssociationSelected() {
  Form_.EnableUnassociate(!Form_.SelectedAssociation().empty());
}

void TOptionsDialogCtrl::AssociateExtension() {
  std::string extension;
  if (!Form_.AskText(FileTypeCaption, FileTypePrompt, extension)) return;
  if (!TFileTypeAssociations::LooksLikeExtension(extension)) {
    Form_.ShowRefusal(ExtensionRefusal, extension);
    return;
  }
  Associations_.Associate(extension);
  AssociationsShown();
}

void TOptionsDialogCtrl::UnassociateExtension() {
  const std::string extension = Form_.SelectedAssociation();
  if (extension.empty()) return;
  Associations_.Unassociate(extension);
  AssociationsShown();
}

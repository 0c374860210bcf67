#pragma once

#include <array>
#include <string>

#include "apps/editor/editor_settings.h"
#include "apps/editor/file_filter_list.h"
#include "apps/editor/options_dialog_form.h"
#include "richtext/model/wp_types.h"

class TFileTypeAssociations;

// The Options dialog: fills the form from the main window's settings, answers the form's buttons
// (paper sizes, units, the filter list, the shell's associations) and, on OK, writes back what the
// user chose. What it writes is what the settings read back at the next start: every value within
// the range the settings clamp to, and never an empty font name.
class TOptionsDialogCtrl {
 public:
  static constexpr int MinShownMruLimit = 1;
  static constexpr int MaxShownMruLimit = TEditorSettings::MaxMruLimit + 1;
  static constexpr int MinMruWidth = 40;
  static constexpr int MaxMruWidth = 1600;
  // Twips in a point, as the font size field holds the size.
  static constexpr int TwipsPerPoint = 20;
  static constexpr int MinFontSize = 1;

  static constexpr char FileTypeCaption[] = "File Type Input";
  static constexpr char FileTypePrompt[] = "Enter extension (example: .txt)";
  static constexpr char PatternCaption[] = "Filter Extension Input";
  static constexpr char PatternPrompt[] = "Enter Extension (example: *.txt)";
  static constexpr char DescriptionCaption[] = "Filter Description Input";
  static constexpr char DescriptionPrompt[] = "Enter Description (example: Plain Text)";
  // "%s" stands for what the user entered.
  static constexpr char ExtensionRefusal[] =
      "\"%s\" is not a file extension. Enter a dot and 1 to 16 letters, digits, \"_\" or \"-\" (example: "
      ".txt).";
  // Every text the dialog asks or refuses with, in English; the form shows each in the interface
  // language.
  static constexpr std::array<const char*, 9> MessageTexts = {FileTypeCaption,
                                                              FileTypePrompt,
                                                              PatternCaption,
                                                              PatternPrompt,
                                                              DescriptionCaption,
                                                              DescriptionPrompt,
                                                              ExtensionRefusal,
                                                              TFileFilterList::NoPatternRefusal,
                                                              TFileFilterList::SeparatorRefusal};

  // The unit the formatting dialogs open their lengths in decides the unit shown and whether English
  // measurements are chosen.
  TOptionsDialogCtrl(TOptionsDialogForm& form, TFileTypeAssociations& associations, TWPEditUnit dialogUnit);

  // The whole dialog: filled, shown modally and released (also when showing fails); on OK the
  // settings take the dialog's values. True on OK.
  bool Run(TEditorSettings& settings);

  void Fill(const TEditorSettings& settings);
  // The dialog's values written into the settings; a value out of range keeps what the settings held.
  void Apply(TEditorSettings& settings) const;

  // ---- Handlers of the form's controls ----
  void MeasurementChosen(int measurement);
  void PaperSizeChosen();
  // The width or the height field changed.
  void PageSizeChanged();
  void FilterSelected();
  void AddFilter();
  void EditFilter();
  void RemoveFilter();
  void MoveFilter(int by);
  void AssociationsShown();
  void AssociationSelected();
  void AssociateExtension();
  void UnassociateExtension();

  const TFileFilterList& Filters() const { return Filters_; }

 private:
  bool AskFilterEntry(std::string description, std::string pattern, std::string& entry);
  void ShowFilters(int selected);
  void ApplyUnit();
  void EnablePageSize();

  TOptionsDialogForm& Form_;
  TFileTypeAssociations& Associations_;
  TWPEditUnit Unit_;
  TFileFilterList Filters_{std::string()};
  // Set while the paper-size list writes the width and height fields.
  bool UpdatingPageSize_ = false;
};

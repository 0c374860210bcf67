// The Options dialog's controller with a scripted form: what it shows of the settings, what OK
// writes back (every value within the range the settings read back, never an empty font name), the
// paper sizes, the filter list and the shell's associations.
#include "apps/editor/options_dialog_ctrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/editor/file_type_associations.h"

namespace {

using TNames = std::vector<std::string>;

// Holds what the controller shows; a test changes the values as the user would and answers the
// input boxes in turn (Cancel once the answers run out).
class TScriptedOptionsForm : public TOptionsDialogForm {
 public:
  void SetValues(const TOptionsValues& values) override { Shown = values; }
  TOptionsValues Values() const override { return Shown; }
  std::vector<std::string> FontNames() const override { return Fonts; }
  void SetLengthUnit(TWPEditUnit unit) override { Unit = unit; }
  int PaperSize() const override { return Paper; }
  void SetPaperSize(int index) override { Paper = index; }
  void SetPageSize(int width, int height) override {
    Shown.PageWidth = width;
    Shown.PageHeight = height;
  }
  void EnablePageSize(bool enabled) override { PageSizeEnabled = enabled; }
  void SetFilterEntries(const std::vector<std::string>& entries, int selected) override {
    Filters = entries;
    Filter = selected;
  }
  int SelectedFilter() const override { return Filter; }
  void EnableFilterButtons(const TFilterButtons& buttons) override { Buttons = buttons; }
  void SetAssociations(const std::vector<std::string>& extensions) override { Extensions = extensions; }
  std::string SelectedAssociation() const override { return Association; }
  void EnableUnassociate(bool enabled) override { UnassociateEnabled = enabled; }
  bool AskText(const std::string& caption, const std::string&, std::string& text) override {
    Asked.push_back(caption + ": " + text);
    if (Answers.empty()) return false;
    text = Answers.front();
    Answers.pop_front();
    return true;
  }
  void ShowRefusal(const std::string& text, const std::string& entered) override {
    std::string refusal = text;
    if (const std::size_t at = refusal.find("%s"); at != std::string::npos) refusal.replace(at, 2, entered);
    Refusals.push_back(refusal);
  }
  bool ShowModalDialog() override {
    if (OnShow) OnShow();
    return Ok;
  }
  void Release() override { Released = true; }

  TOptionsValues Shown;
  TNames Fonts = {"Arial", "Courier New", "Times New Roman"};
  TWPEditUnit Unit = euTwips;
  int Paper = -1;
  bool PageSizeEnabled = false;
  TNames Filters;
  int Filter = -1;
  TFilterButtons Buttons;
  TNames Extensions;
  std::string Association;
  bool UnassociateEnabled = false;
  std::deque<std::string> Answers;
  TNames Asked;
  TNames Refusals;
  std::function<void()> OnShow;
  bool Ok = true;
  bool Released = false;
};

class TMemoryAssociations : public TFileTypeAssociations {
 public:
  std::vector<std::string> List() override { return Extensions; }
  void Associate(const std::string& extension) override { Extensions.push_back(extension); }
  void Unassociate(const std::string& extension) override {
    Extensions.erase(std::remove(Extensions.begin(), Extensions.end(), extension), Extensions.end());
  }
  TNames Extensions;
};

class OptionsDialogCtrlTest : public ::testing::Test {
 protected:
  // The dialog run once on the settings, the user's changes made while it shows.
  bool Run(const std::function<void()>& changes) {
    Form.OnShow = changes;
    return Ctrl.Run(Settings);
  }

  TScriptedOptionsForm Form;
  TMemoryAssociations Associations;
  TOptionsDialogCtrl Ctrl{Form, Associations, euInch};
  TEditorSettings Settings;
};

TEST_F(OptionsDialogCtrlTest, ShowsTheSettingsAndOkStoresWhatTheUserChanged) {
  Settings.MruLimit = 9;
  Settings.MaxMruWidth = 300;
  Settings.NewDocument.FontName = "times new roman";
  EXPECT_TRUE(Run([this] {
    EXPECT_EQ(Form.Shown.MruLimit, 10) << "the list holds the limit plus one";
    EXPECT_TRUE(Form.Shown.LimitMruWidth);
    EXPECT_EQ(Form.Shown.MaxMruWidth, 300);
    EXPECT_EQ(Form.Shown.FontName, "Times New Roman") << "the list's own spelling is chosen";
    EXPECT_EQ(Form.Shown.FontSize, 200);
    EXPECT_EQ(Form.Shown.Measurement, 0);
    EXPECT_EQ(Form.Unit, euInch);
    EXPECT_EQ(Form.Shown.QuoteChars, ">");
    Form.Shown.MruLimit = 4;
    Form.Shown.LimitMruWidth = false;
    Form.Shown.StatusBarVisible = false;
    Form.Shown.MultilineTabs = false;
    Form.Shown.TabPosition = 3;
    Form.Shown.QuoteChars = ">|";
    Form.Shown.Measurement = 1;
    Form.Shown.MarginLeft = 1440;
    Form.Shown.Landscape = true;
  }));
  EXPECT_TRUE(Form.Released);
  EXPECT_EQ(Settings.MruLimit, 3);
  EXPECT_EQ(Settings.MaxMruWidth, -1) << "entries shown whole";
  EXPECT_FALSE(Settings.StatusBarVisible);
  EXPECT_FALSE(Settings.MultilineTabs);
  EXPECT_EQ(Settings.TabPosition, 3);
  EXPECT_EQ(Settings.QuoteChars, ">|");
  EXPECT_FALSE(Settings.EnglishUnits);
  EXPECT_EQ(Settings.NewDocument.LeftMargin, 1440);
  EXPECT_TRUE(Settings.NewDocument.Landscape);
  EXPECT_EQ(Settings.NewDocument.FontName, "Times New Roman");
}

TEST_F(OptionsDialogCtrlTest, CancelLeavesEverySettingAndStillFreesTheForm) {
  const TEditorSettings before = Settings;
  Form.Ok = false;
  EXPECT_FALSE(Run([this] {
    Form.Shown.MruLimit = 2;
    Form.Shown.FontName = "Courier New";
    Form.Answers = {"*.log", "Log Files"};
    Ctrl.AddFilter();
  }));
  EXPECT_TRUE(Form.Released);
  EXPECT_EQ(Settings.MruLimit, before.MruLimit);
  EXPECT_EQ(Settings.NewDocument.FontName, before.NewDocument.FontName);
  EXPECT_EQ(Settings.OpenFilter, before.OpenFilter);

  TScriptedOptionsForm failing;
  failing.OnShow = [] { throw std::runtime_error("no window"); };
  TOptionsDialogCtrl ctrl(failing, Associations, euInch);
  EXPECT_THROW(ctrl.Run(Settings), std::runtime_error);
  EXPECT_TRUE(failing.Released) << "a dialog that fails to show is freed too";
}

// The values OK writes are the ones the settings read back: the font name is never empty, and a
// size, length or count out of range keeps the setting it had.
TEST_F(OptionsDialogCtrlTest, OkKeepsTheFontNameAndRangeChecksTheValues) {
  struct TCase {
    const char* What;
    std::string StoredFont;
    TNames Fonts;
    // Applied to the shown values.
    std::function<void(TOptionsValues&)> Change;
    std::string Font;
    int FontSize, MruLimit, MaxMruWidth, PageWidth, TabStop;
  };
  const TCase cases[] = {
      {"font listed", "Arial", {"Arial"}, [](TOptionsValues&) {}, "Arial", 10, 9, 200, 12240, 720},
      {"the list lacks the font",
       "Frutiger",
       {"Arial"},
       [](TOptionsValues&) {},
       "Frutiger",
       10,
       9,
       200,
       12240,
       720},
      {"no font list at all", "Frutiger", {}, [](TOptionsValues&) {}, "Frutiger", 10, 9, 200, 12240, 720},
      {"another font chosen",
       "Frutiger",
       {"Arial"},
       [](TOptionsValues& v) { v.FontName = "Arial"; },
       "Arial",
       10,
       9,
       200,
       12240,
       720},
      {"11.5 points",
       "Arial",
       {"Arial"},
       [](TOptionsValues& v) { v.FontSize = 230; },
       "Arial",
       11,
       9,
       200,
       12240,
       720},
      {"the largest size",
       "Arial",
       {"Arial"},
       [](TOptionsValues& v) { v.FontSize = 32767; },
       "Arial",
       1638,
       9,
       200,
       12240,
       720},
      {"under a point",
       "Arial",
       {"Arial"},
       [](TOptionsValues& v) { v.FontSize = 19; },
       "Arial",
       10,
       9,
       200,
       12240,
       720},
      {"a negative size",
       "Arial",
       {"Arial"},
       [](TOptionsValues& v) { v.FontSize = -200; },
       "Arial",
       10,
       9,
       200,
       12240,
       720},
      {"a font name too long to make",
       "Arial",
       {"Arial"},
       [](TOptionsValues& v) { v.FontName = std::string(32, 'F'); },
       "Arial",
       10,
       9,
       200,
       12240,
       720},
      {"recent files 1 and 100",
       "Arial",
       {"Arial"},
       [](TOptionsValues& v) {
         v.MruLimit = 100;
         v.MaxMruWidth = 40;
       },
       "Arial",
       10,
       99,
       40,
       12240,
       720},
      {"recent files 0 and 39",
       "Arial",
       {"Arial"},
       [](TOptionsValues& v) {
         v.MruLimit = 0;
         v.MaxMruWidth = 39;
       },
       "Arial",
       10,
       9,
       200,
       12240,
       720},
      {"recent files 101 and 1601",
       "Arial",
       {"Arial"},
       [](TOptionsValues& v) {
         v.MruLimit = 101;
         v.MaxMruWidth = 1601;
       },
       "Arial",
       10,
       9,
       200,
       12240,
       720},
      {"a page too narrow, no tab stop",
       "Arial",
       {"Arial"},
       [](TOptionsValues& v) {
         v.PageWidth = 1439;
         v.TabStop = 0;
       },
       "Arial",
       10,
       9,
       200,
       12240,
       720},
      {"a page as wide as it may be",
       "Arial",
       {"Arial"},
       [](TOptionsValues& v) { v.PageWidth = 63360; },
       "Arial",
       10,
       9,
       200,
       63360,
       720},
  };
  for (const TCase& c : cases) {
    TScriptedOptionsForm form;
    form.Fonts = c.Fonts;
    TOptionsDialogCtrl ctrl(form, Associations, euInch);
    TEditorSettings settings;
    settings.NewDocument.FontName = c.StoredFont;
    form.OnShow = [&] { c.Change(form.Shown); };
    ASSERT_TRUE(ctrl.Run(settings)) << c.What;
    EXPECT_EQ(settings.NewDocument.FontName, c.Font) << c.What;
    EXPECT_EQ(settings.NewDocument.FontSize, c.FontSize) << c.What;
    EXPECT_EQ(settings.MruLimit, c.MruLimit) << c.What;
    EXPECT_EQ(settings.MaxMruWidth, c.MaxMruWidth) << c.What;
    EXPECT_EQ(settings.NewDocument.PageWidth, c.PageWidth) << c.What;
    EXPECT_EQ(settings.NewDocument.TabStop, c.TabStop) << c.What;
  }
}

// Choosing a paper fills its size and locks the fields; typing a size chooses the paper it is.
TEST_F(OptionsDialogCtrlTest, PaperSizesAndTheFieldsFollowEachOther) {
  constexpr int Letter = 1;
  constexpr int A4 = 5;
  Ctrl.Fill(Settings);
  EXPECT_EQ(Form.Paper, Letter) << "12240 x 15840 twips";
  EXPECT_FALSE(Form.PageSizeEnabled);
  Form.Paper = A4;
  Ctrl.PaperSizeChosen();
  EXPECT_EQ(Form.Shown.PageWidth, 11906);
  EXPECT_EQ(Form.Shown.PageHeight, 16838);
  EXPECT_EQ(Form.Paper, A4) << "the fields written for the paper do not choose again";
  EXPECT_FALSE(Form.PageSizeEnabled);
  Form.Paper = 0;
  Ctrl.PaperSizeChosen();
  EXPECT_TRUE(Form.PageSizeEnabled) << "custom paper is typed in";
  Form.Shown.PageWidth = 12240;
  Form.Shown.PageHeight = 15840;
  Ctrl.PageSizeChanged();
  EXPECT_EQ(Form.Paper, Letter);
  Form.Shown.PageWidth = 10000;
  Ctrl.PageSizeChanged();
  EXPECT_EQ(Form.Paper, 0);
  EXPECT_TRUE(Form.PageSizeEnabled);
  Ctrl.MeasurementChosen(1);
  EXPECT_EQ(Form.Unit, euCm);
  Ctrl.MeasurementChosen(-1);
  EXPECT_EQ(Form.Unit, euCm) << "no choice keeps the unit";
}

TEST(FileFilterList, SplitsAndJoinsTheFilterByPairs) {
  struct TCase {
    std::string Filter;
    TNames Entries;
  };
  const TCase cases[] = {
      {"Rich Text (*.rtf)|*.rtf|Plain Text (*.txt)|*.txt",
       {"Rich Text (*.rtf)|*.rtf", "Plain Text (*.txt)|*.txt"}},
      {"", {""}},
      {"Odd|*.o|Rest", {"Odd|*.o", "Rest"}},
      {"Empty||Next|*.n", {"Empty|", "Next|*.n"}},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(TFileFilterList::Split(c.Filter), c.Entries) << c.Filter;
    EXPECT_EQ(TFileFilterList::Join(c.Entries), c.Filter) << "the split filter joins back";
  }
}

// An entry is made only of a pattern with more than blanks and texts without "|"; an edited entry
// shows the description and pattern it was made of.
TEST(FileFilterList, EntriesRefuseABarAndAnEmptyPattern) {
  struct TCase {
    std::string Description, Pattern;
    std::optional<std::string> Entry;
  };
  const TCase cases[] = {
      {"Log Files", "*.log", "Log Files (*.log)|*.log"},
      {"Web", "*.htm;*.html", "Web (*.htm;*.html)|*.htm;*.html"},
      {"", "*.x", " (*.x)|*.x"},
      {"Log|Files", "*.log", std::nullopt},
      {"Log Files", "*.log|*.txt", std::nullopt},
      {"Log Files", "", std::nullopt},
      {"Log Files", "  ", std::nullopt},
  };
  for (const TCase& c : cases) {
    std::string refusal;
    const auto entry = TFileFilterList::MakeEntry(c.Description, c.Pattern, refusal);
    EXPECT_EQ(entry, c.Entry) << c.Description << " / " << c.Pattern;
    EXPECT_EQ(refusal.empty(), c.Entry.has_value()) << c.Description << " / " << c.Pattern;
    if (!entry) continue;
    EXPECT_EQ(TFileFilterList::DescriptionOf(*entry), c.Description);
    EXPECT_EQ(TFileFilterList::PatternOf(*entry), c.Pattern);
  }
  EXPECT_EQ(TFileFilterList::DescriptionOf("All|*.*"), "All") << "an entry without parentheses";
  EXPECT_EQ(TFileFilterList::PatternOf("No pattern"), "");
}

TEST_F(OptionsDialogCtrlTest, FiltersAreAddedEditedMovedAndRemovedDownToTheLastOne) {
  Settings.OpenFilter = "Rich Text (*.rtf)|*.rtf|Plain Text (*.txt)|*.txt";
  EXPECT_TRUE(Run([this] {
    EXPECT_EQ(Form.Filters, (TNames{"Rich Text (*.rtf)|*.rtf", "Plain Text (*.txt)|*.txt"}));
    EXPECT_FALSE(Form.Buttons.Edit || Form.Buttons.Remove || Form.Buttons.Up || Form.Buttons.Down);
    Form.Answers = {"*.log", "Log Files"};
    Ctrl.AddFilter();
    EXPECT_EQ(Form.Filters.back(), "Log Files (*.log)|*.log");
    EXPECT_EQ(Form.Filter, 2) << "the new entry is selected";
    EXPECT_TRUE(Form.Buttons.Up && !Form.Buttons.Down);
    Form.Answers = {"*.log|*.txt", "Logs"};
    Ctrl.AddFilter();
    Form.Answers = {"", "Nothing"};
    Ctrl.AddFilter();
    EXPECT_EQ(Form.Refusals.size(), 2u);
    EXPECT_EQ(Form.Filters.size(), 3u) << "refused entries are not added";
    Form.Answers = {"*.log;*.txt", "Logs"};
    Ctrl.EditFilter();
    EXPECT_EQ(Form.Asked[Form.Asked.size() - 2], "Filter Extension Input: *.log");
    EXPECT_EQ(Form.Asked.back(), "Filter Description Input: Log Files");
    EXPECT_EQ(Form.Filters[2], "Logs (*.log;*.txt)|*.log;*.txt");
    Ctrl.MoveFilter(-1);
    Ctrl.MoveFilter(-1);
    Ctrl.MoveFilter(-1);
    EXPECT_EQ(Form.Filter, 0) << "the moved entry stays selected";
    EXPECT_EQ(Form.Filters[0], "Logs (*.log;*.txt)|*.log;*.txt");
    for (int n = 0; n < 3; ++n) Ctrl.RemoveFilter();
    EXPECT_EQ(Form.Filters.size(), 1u);
    EXPECT_FALSE(Form.Buttons.Remove) << "the last entry stays";
    EXPECT_TRUE(Form.Buttons.Edit);
  }));
  EXPECT_EQ(Settings.OpenFilter, "Plain Text (*.txt)|*.txt");
  EXPECT_EQ(Settings.SaveFilter, Settings.OpenFilter);
}

TEST(FileTypeAssociations, AnExtensionIsADotAndUpTo16NameCharacters) {
  for (const char* extension : {".txt", ".a", ".my_ext-2", ".ABC", ".1234567890123456"})
    EXPECT_TRUE(TFileTypeAssociations::LooksLikeExtension(extension)) << extension;
  for (const char* extension : {"", ".", "txt", "..txt", ".tx.t", ".12345678901234567", ".t xt", ".*", ".t?t",
                                ".txt\\", "..\\x", ".a/b", "\xE9.txt", ".\xE9t", ".txt\n"})
    EXPECT_FALSE(TFileTypeAssociations::LooksLikeExtension(extension)) << extension;
}

TEST_F(OptionsDialogCtrlTest, OnlyAnExtensionIsAssociatedAndTheListFollows) {
  Associations.Extensions = {".rtf"};
  Ctrl.AssociationsShown();
  EXPECT_EQ(Form.Extensions, TNames{".rtf"});
  EXPECT_FALSE(Form.UnassociateEnabled);
  Form.Answers = {"*.log", ".log"};
  Ctrl.AssociateExtension();
  Ctrl.AssociateExtension();
  EXPECT_EQ(Form.Refusals.size(), 1u);
  EXPECT_NE(Form.Refusals[0].find("\"*.log\""), std::string::npos) << Form.Refusals[0];
  EXPECT_EQ(Form.Extensions, (TNames{".rtf", ".log"}));
  Ctrl.AssociateExtension();
  EXPECT_EQ(Form.Extensions.size(), 2u) << "Cancel associates nothing";
  Form.Association = ".rtf";
  Ctrl.AssociationSelected();
  EXPECT_TRUE(Form.UnassociateEnabled);
  Ctrl.UnassociateExtension();
  EXPECT_EQ(Form.Extensions, TNames{".log"});
}

}  // namespace

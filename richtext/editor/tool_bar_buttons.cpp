#include "richtext/editor/tool_bar_buttons.h"

#include <algorithm>

#include "richtext/editor/tool_list_numbers.h"

namespace {

using S = TToolIconSet;
namespace G = ToolGroup;

}  // namespace

const std::array<TTbBtnSty, kToolButtonTableSize> ToolButtonTable = {{
    {"WPI_NORMAL", G::Character, 1, "Sn", S::Status, SelNormal},
    {"WPI_BOLD", G::Character, 2, "Sb", S::Status, SelBold},
    {"WPI_ITALIC", G::Character, 3, "Si", S::Status, SelItalic},
    {"WPI_UNDER", G::Character, 4, "Su", S::Status, SelUnder},
    {"WPI_SUPER", G::Character, 7, "Sp", S::Status, SelSuper},
    {"WPI_SUB", G::Character, 8, "Sb", S::Status, SelSub},
    {"WPI_STRIKEOUT", G::Character, 6, "Ss", S::Status, SelStrikeOut},
    {"WPI_HYPERLINK", G::Character, 5, "Sh", S::Status, SelHyperLink},
    {"WPI_HIDDEN", G::Character, 9, "Sv", S::Status, SelHidden},
    {"WPI_PROTECTED", G::Character, 11, "Sm", S::Status, SelProtected},
    {"WPI_RTFCODE", G::Character, 10, "Sc", S::Status, SelRTFCode},
    {"WPI_LEFT", G::Alignment, 1, "Al", S::Status, SelLeft},
    {"WPI_CENTER", G::Alignment, 4, "Ac", S::Status, SelCenter},
    {"WPI_JUSTIFIED", G::Alignment, 3, "Aj", S::Status, SelBlock},
    {"WPI_RIGHT", G::Alignment, 2, "Ar", S::Status, SelRight},
    {"WPI_New", G::File, 2, "Fn", S::Action, SelNew},
    {"WPI_OPEN", G::File, 3, "Fo", S::Action, SelOpen},
    {"WPI_SAVE", G::File, 4, "Fs", S::Action, SelSave},
    {"WPI_CLOSE", G::File, 5, "Fc", S::Action, SelClose},
    {"WPI_EXIT", G::File, 1, "Fx", S::Action, SelExit},
    {"WPI_FITWIDTH", G::ViewPrint, 3, "Zw", S::Action, SelFitWidth},
    {"WPI_FITHEIGHT", G::ViewPrint, 4, "Zf", S::Action, SelFitHeight},
    {"WPI_ZOOMOUT", G::ViewPrint, 6, "Zi", S::Action, SelZoomOut},
    {"WPI_ZOOMIN", G::ViewPrint, 5, "Zo", S::Action, SelZoomIn},
    {"WPI_PRIORPAGE", G::ViewPrint, 8, "Zp", S::Action, SelPriorPage},
    {"WPI_NEXTPAGE", G::ViewPrint, 7, "Zn", S::Action, SelNextPage},
    {"WPI_PRINT", G::ViewPrint, 1, "Pp", S::Action, SelPrint},
    {"WPI_PRINTSETUP", G::ViewPrint, 2, "Ps", S::Action, SelPrintSetup},
    {"WPI_TOSTART", G::Database, 7, "Df", S::Database, SelToStart},
    {"WPI_PREV", G::Database, 2, "Dp", S::Database, SelPrev},
    {"WPI_NEXT", G::Database, 1, "Dn", S::Database, SelNext},
    {"WPI_TOEND", G::Database, 8, "Dl", S::Database, SelToEnd},
    {"WPI_ADD", G::Database, 3, "D+", S::Database, SelAdd},
    {"WPI_DEL", G::Database, 4, "D-", S::Database, SelDel},
    {"WPI_EDIT", G::Database, 5, "De", S::Database, SelEdit},
    {"WPI_CANCEL", G::Database, 6, "Dx", S::Database, SelCancel},
    {"WPI_POST", G::Database, 9, "Dp", S::Database, SelPost},
    {"WPI_UNDO", G::Edit, 9, "Eu", S::Edit, SelUndo},
    {"WPI_SelAll", G::Edit, 4, "Ea", S::Edit, SelSelAll},
    {"WPI_HideSel", G::Edit, 5, "En", S::Edit, SelHideSel},
    {"WPI_CUT", G::Edit, 2, "Ex", S::Edit, SelCut},
    {"WPI_COPY", G::Edit, 1, "Ec", S::Edit, SelCopy},
    {"WPI_PASTE", G::Edit, 3, "Ep", S::Edit, SelPaste},
    {"WPI_FIND", G::Edit, 6, "Ef", S::Edit, SelFind},
    {"WPI_REPLACE", G::Edit, 7, "Er", S::Edit, SelReplace},
    {"WPI_SPELL", G::Edit, 8, "Es", S::Edit, SelLexivet},
    {"WPI_CREATETABLE", G::Table, 1, "Tc", S::Table, SelCreateTable},
    {"WPI_SELROW", G::Table, 7, "Tr", S::Table, SelSelRow},
    {"WPI_INSROW", G::Table, 8, "T+", S::Table, SelInsRow},
    {"WPI_DELROW", G::Table, 9, "T-", S::Table, SelDelRow},
    {"WPI_INSCOL", G::Table, 11, "C+", S::Table, SelInsCol},
    {"WPI_DELCOL", G::Table, 10, "C-", S::Table, SelDelCol},
    {"WPI_SELCOL", G::Table, 12, "Tc", S::Table, SelSelCol},
    {"WPI_SPLITCELL", G::Table, 13, "Ts", S::Table, SelSplitCell},
    {"WPI_COMBINECELL", G::Table, 14, "Tm", S::Table, SelCombineCell},
    {"WPI_BOFF", G::Table, 2, "Bx", S::Table, SelBAllOff},
    {"WPI_BON", G::Table, 15, "Ba", S::Table, SelBAllOn},
    {"WPI_BINNER", G::Table, 16, "Bi", S::Table, SelBInner},
    {"WPI_BOUTER", G::Table, 17, "Bo", S::Table, SelBOuter},
    {"WPI_BLEFT", G::Table, 3, "Bl", S::Table, SelBLeft},
    {"WPI_BRIGHT", G::Table, 6, "Br", S::Table, SelBRight},
    {"WPI_BTOP", G::Table, 4, "Bt", S::Table, SelBTop},
    {"WPI_BBOTTOM", G::Table, 5, "Bb", S::Table, SelBBottom},
    {"WPI_BULLETS", G::Outline, 1, "Nn", S::Outline, SelBullets},
    {"WPI_NUMBERS", G::Outline, 2, "Nn", S::Outline, SelNumbers},
    {"WPI_INCINDENT", G::Outline, 3, "N+", S::Outline, SelNextLevel},
    {"WPI_DECINDENT", G::Outline, 4, "N-", S::Outline, SelPriorLevel},
    {"WPI_PARPROTECT", G::Paragraph, 1, "Pm", S::Outline, SelParProtect},
    {"WPI_PARKEEP", G::Paragraph, 2, "Pk", S::Outline, SelParKeep},
}};

bool TWPToolIconSets::Contains(const TTbBtnSty& button) const {
  switch (button.Set) {
    case S::Status:
      return (Status & button.Element) != 0;
    case S::Action:
      return (Action & button.Element) != 0;
    case S::Database:
      return (Database & button.Element) != 0;
    case S::Edit:
      return (Edit & button.Element) != 0;
    case S::Table:
      return (Table & button.Element) != 0;
    case S::Outline:
      return (Outline & button.Element) != 0;
  }
  return false;
}

TWPToolIconSets PreviewIconSets(const TWPToolIconSets& sets) {
  TWPToolIconSets preview = sets;
  preview.Action = SelExit | SelPrint | SelPrintSetup | SelFitWidth | SelFitHeight | SelZoomIn | SelZoomOut |
                   SelNextPage | SelPriorPage;
  preview.Database = 0;
  preview.Edit = 0;
  preview.ListBoxes = 0;
  preview.Status = 0;
  return preview;
}

std::vector<TToolButtonEntry> ChooseToolButtons(const TWPToolIconSets& sets) {
  std::vector<TToolButtonEntry> entries;
  for (const TTbBtnSty& button : ToolButtonTable) {
    if (!sets.Contains(button)) continue;
    if (entries.size() == kMaxToolButtons) break;
    entries.push_back({std::string(button.Bitmap), 0, button.Group, button.Number});
  }
  return entries;
}

int ToolButtonGroupIndex(int group, std::size_t position) {
  if (group == ToolGroup::Alignment) return ToolGroup::Alignment;
  return group + static_cast<int>(position) + 1;
}

const std::array<TToolListKind, 6> ToolListKinds = {{
    {SelFontName, ToolListTag::FontName, ToolSelection::FontName, "FontSelection"},
    {SelFontSize, ToolListTag::FontSize, ToolSelection::FontSize, "FontSizeSelection"},
    {SelFontColor, ToolListTag::FontColor, ToolSelection::FontColor, "FontColorSelection"},
    {SelBackgroundColor, ToolListTag::BackgroundColor, ToolSelection::BackgroundColor,
     "FontBKColorSelection"},
    {SelStyle, ToolListTag::ParStyle, ToolSelection::ParStyle, "ParStyleSelection"},
    {SelParColor, ToolListTag::ParColor, ToolSelection::ParColor, "ParColorSelection"},
}};

const TToolListKind* ToolListKindOfTag(int tag) {
  const auto* found = std::find_if(ToolListKinds.begin(), ToolListKinds.end(),
                                   [tag](const TToolListKind& kind) { return kind.Tag == tag; });
  return found == ToolListKinds.end() ? nullptr : &*found;
}

int ToolListChoiceNumber(int tag, std::string_view text, int itemIndex) {
  switch (tag) {
    case ToolListTag::FontName:
      return 0;
    case ToolListTag::FontSize:
      return ListItemNumber(text).value_or(1);
    case ToolListTag::ParStyle:
      return itemIndex;
    default:
      return ListItemNumber(text).value_or(0);
  }
}

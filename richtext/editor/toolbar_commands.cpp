#include "richtext/editor/toolbar_commands.h"

#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/model/wp_types.h"

namespace {

using CK = TToolCommandKind;  // the rows below read as a table
namespace G = ToolGroup;

constexpr int kToolZoomStep = 20;
constexpr int kToolMinZoom = 10;
constexpr int kToolMaxZoom = 1000;
constexpr std::uint8_t kCellBorderKeep = 0;
constexpr std::uint8_t kCellBorderSet = 1;
constexpr std::uint8_t kCellBorderClear = 2;
constexpr int kOutlineBulletStyle = 1;
constexpr int kOutlineNumberStyle = 6;
constexpr int kButtonGroupStep = 256;

// Builders for the rows of the tables below.
TToolCommand Cmd(CK kind) {
  TToolCommand command;
  command.Kind = kind;
  return command;
}
TToolCommand Guarded(TToolCommand command) {
  command.Guarded = true;
  command.Change = true;
  return command;
}
TToolCommand Released(TToolCommand command) {
  command.Released = true;
  return command;
}
TToolCommand Handled(TToolCommand command) {
  command.Handled = true;
  return command;
}
TToolCommand WithValue(TToolCommand command, int value) {
  command.Value = value;
  return command;
}
TToolCommand StyleCmd(CK kind, std::uint32_t style) {
  TToolCommand command = Cmd(kind);
  command.Style = style;
  return Handled(Guarded(command));
}

TToolCommand CharacterDown(int number) {
  switch (number) {
    case 1:
      return Handled(Guarded(Cmd(CK::PlainText)));
    case 2:
      return StyleCmd(CK::IncludeStyle, afsBold);
    case 3:
      return StyleCmd(CK::IncludeStyle, afsItalic);
    case 4:
      return StyleCmd(CK::IncludeStyle, afsUnderline);
    case 5:
      return StyleCmd(CK::IncludeStyle, afsHyperLink);
    case 6:
      return StyleCmd(CK::IncludeStyle, afsStrikeOut);
    case 7: {
      TToolCommand command = StyleCmd(CK::Superscript, afsSuper);
      command.ReleasesOther = 8;
      return command;
    }
    case 8: {
      TToolCommand command = StyleCmd(CK::Subscript, afsSub);
      command.ReleasesOther = 7;
      return command;
    }
    case 9:
      return StyleCmd(CK::ToggleHidden, afsHidden);
    case 10:
      return StyleCmd(CK::IncludeStyle, afsIsRTFCode);
    case 11:
      return StyleCmd(CK::IncludeStyle, afsProtected);
    default:
      return {};
  }
}

TToolCommand CharacterUp(int number) {
  constexpr std::array<std::uint32_t, 9> kStyles = {afsBold,      afsItalic,    afsUnderline,
                                                    afsHyperLink, afsStrikeOut, afsSuper,
                                                    afsSub,       afsHidden,    afsIsRTFCode};
  if (number >= 2 && number <= 10)
    return StyleCmd(CK::ExcludeStyle, kStyles[static_cast<std::size_t>(number - 2)]);
  if (number == 11) return StyleCmd(CK::ExcludeProtection, afsProtected);
  return {};
}

TToolCommand AlignmentDown(int number) {
  // Buttons 1 to 4 are left, right, justified and centre; the values left, centre, right, justified.
  constexpr std::array<int, 4> kAlignment = {0, 2, 3, 1};
  if (number < 1 || number > 4) return {};
  return Guarded(WithValue(Cmd(CK::Align), kAlignment[static_cast<std::size_t>(number - 1)]));
}

TToolCommand EditDown(int number) {
  switch (number) {
    case 1:
      return Handled(Released(Cmd(CK::Copy)));
    case 2:
      return Handled(Released(Guarded(Cmd(CK::Cut))));
    case 3:
      return Handled(Released(Guarded(Cmd(CK::Paste))));
    case 4:
      return Handled(Cmd(CK::SelectAll));
    case 5:
      return Handled(Cmd(CK::HideSelection));
    case 6:
      return Released(Cmd(CK::Find));
    case 7:
    case 8: {
      TToolCommand command = Released(Cmd(number == 7 ? CK::Replace : CK::Spell));
      command.NotReadOnly = true;
      return command;
    }
    case 9:
      return Released(Cmd(CK::Undo));
    case 10:
      return Released(Cmd(CK::None));
    default:
      return {};
  }
}

TToolCommand FileDown(int number) {
  switch (number) {
    case 2:
      return Handled(Released(Cmd(CK::NewText)));
    case 3:
      return Handled(Released(Cmd(CK::Open)));
    case 4:
      return Handled(Released(Cmd(CK::SaveAs)));
    case 5:
      return Handled(Released(Cmd(CK::SaveAndNew)));
    default:
      return {};
  }
}

TToolCommand ViewDown(int number) {
  switch (number) {
    case 1:
      return Handled(Released(Cmd(CK::Print)));
    case 2:
      return Handled(Released(Cmd(CK::PrinterSetup)));
    case 3:
    case 4:
      return WithValue(Cmd(CK::AutoZoom), number - 2);
    case 5:
      return Handled(Released(Cmd(CK::ZoomIn)));
    case 6:
      return Handled(Released(Cmd(CK::ZoomOut)));
    case 7:
      return Handled(Released(Cmd(CK::NextPage)));
    case 8:
      return Handled(Released(Cmd(CK::PriorPage)));
    case 9:
      return Handled(Released(Cmd(CK::PrintDialog)));
    default:
      return {};
  }
}

TToolCommand TableBorders(std::array<std::uint8_t, 5> borders) {
  TToolCommand command = Cmd(CK::TableBorders);
  command.Borders = borders;
  return command;
}

// Table buttons act as plain clicks: a press that leaves the button down sets its borders, one that
// leaves it up clears them.
TToolCommand TableCommand(int number, std::uint8_t b) {
  constexpr std::uint8_t k = kCellBorderKeep;
  TToolCommand command;
  switch (number) {
    case 1:
      command = Released(Cmd(CK::TableSizeChooser));
      break;
    case 2:
      command = Released(TableBorders(
          {kCellBorderClear, kCellBorderClear, kCellBorderClear, kCellBorderClear, kCellBorderClear}));
      break;
    case 3:
      command = TableBorders({b, k, k, k, k});
      break;
    case 4:
      command = TableBorders({k, b, k, k, k});
      break;
    case 5:
      command = TableBorders({k, k, k, b, k});
      break;
    case 6:
      command = TableBorders({k, k, b, k, k});
      break;
    case 15:
      command = Released(
          TableBorders({kCellBorderSet, kCellBorderSet, kCellBorderSet, kCellBorderSet, kCellBorderSet}));
      break;
    case 16:
      command = TableBorders({k, k, k, k, b});
      break;
    case 17:
      command = TableBorders({b, b, b, b, k});
      break;
    default: {
      constexpr std::array<CK, 8> kRowAndColumn = {CK::MarkRow,      CK::InsertRow,    CK::DeleteRow,
                                                   CK::DeleteColumn, CK::InsertColumn, CK::MarkColumn,
                                                   CK::SplitCells,   CK::CombineCells};
      if (number < 7 || number > 14) return Handled(Guarded(Cmd(CK::None)));
      command = Released(Cmd(kRowAndColumn[static_cast<std::size_t>(number - 7)]));
    }
  }
  return Handled(Guarded(command));
}

TToolCommand OutlineDown(int number) {
  switch (number) {
    case 1:
      return Guarded(WithValue(Cmd(CK::Outline), kOutlineBulletStyle));
    case 2:
      return Guarded(WithValue(Cmd(CK::Outline), kOutlineNumberStyle));
    case 3:
      return Released(Guarded(Cmd(CK::NextLevel)));
    case 4:
      return Released(Guarded(Cmd(CK::PriorLevel)));
    default:
      return {};
  }
}

TToolCommand ParagraphCommand(int number, bool on) {
  if (number != 1 && number != 2) return {};
  return Guarded(WithValue(Cmd(number == 1 ? CK::ParProtect : CK::ParKeep), on ? 1 : 0));
}

}  // namespace

TToolCommand ToolbarCommandFor(int group, int number, TWpSelNr state) {
  if (group == G::Table)
    return TableCommand(number, state == ToolSelection::ButtonDown ? kCellBorderSet : kCellBorderClear);
  if (state == ToolSelection::ButtonDown) {
    switch (group) {
      case G::Character:
        return CharacterDown(number);
      case G::Alignment:
        return AlignmentDown(number);
      case G::Edit:
        return EditDown(number);
      case G::File:
        return FileDown(number);
      case G::ViewPrint:
        return ViewDown(number);
      case G::Paragraph:
        return ParagraphCommand(number, true);
      case G::Outline:
        return OutlineDown(number);
      default:
        return {};
    }
  }
  if (state != ToolSelection::ButtonUp) return {};
  switch (group) {
    case G::Character:
      return CharacterUp(number);
    case G::Edit:
      return number == 4 || number == 5 ? Handled(Cmd(CK::HideSelection)) : TToolCommand{};
    case G::ViewPrint:
      return number == 3 || number == 4 ? Cmd(CK::ZoomReset) : TToolCommand{};
    case G::Paragraph:
      return ParagraphCommand(number, false);
    case G::Outline:
      return Guarded(Cmd(CK::NumberingOff));
    default:
      return {};
  }
}

int ZoomInStep(int zoom) {
  return zoom < kToolMaxZoom - kToolZoomStep ? zoom + kToolZoomStep : kToolMaxZoom;
}

int ZoomOutStep(int zoom) {
  return zoom > kToolMinZoom + kToolZoomStep ? zoom - kToolZoomStep : kToolMinZoom;
}

bool TToolButtonStates::Valid(int group, int number) {
  return group >= 0 && group / kButtonGroupStep < kGroups && number < 32;
}

bool TToolButtonStates::Disabled(int group, int number) const {
  return Valid(group, number) && number >= 0 && (Disabled_[group / kButtonGroupStep] >> number & 1u) != 0;
}

bool TToolButtonStates::Down(int group, int number) const {
  return Valid(group, number) && number >= 0 && (Down_[group / kButtonGroupStep] >> number & 1u) != 0;
}

void TToolButtonStates::SetEnabled(int group, int number, bool enabled) {
  if (!Valid(group, number)) return;
  std::uint32_t& mask = Disabled_[group / kButtonGroupStep];
  if (number <= 0)
    mask = enabled ? 0 : 0xFFFF;
  else if (enabled)
    mask &= ~(1u << number);
  else
    mask |= 1u << number;
}

void TToolButtonStates::SetDown(int group, int number, bool down) {
  if (!Valid(group, number) || number < 0) return;
  std::uint32_t& mask = Down_[group / kButtonGroupStep];
  mask = down ? mask | 1u << number : mask & ~(1u << number);
}

void TToolButtonStates::ToggleDown(int group, int number) {
  SetDown(group, number, !Down(group, number));
}

bool TToolButtonStates::ActionState(int group, int number, bool& enabled, bool& checked) const {
  if (group >= kGroups * kButtonGroupStep || number >= 32 || !Valid(group, number)) return false;
  enabled = !Disabled(group, number);
  checked = Down(group, number);
  return true;
}

void DispatchToolbarCommand(TToolCommandHost& host, TToolButtonStates& states, TWpSelNr& state, int group,
                            int number) {
  if (host.UpdateLocked() || state == 0) return;
  states.ToggleDown(group, number);
  const TToolCommand command = ToolbarCommandFor(group, number, state);
  if (group == G::Table) state = ToolSelection::ButtonDown;
  const auto markUp = [&](int button) {
    host.ShowButtonDown(group, button, false);
    states.SetDown(group, button, false);
  };
  if (command.ReleasesOther != 0) markUp(command.ReleasesOther);
  const bool allowed = !(command.NotReadOnly && host.ReadOnly()) && (!command.Guarded || host.Changing());
  bool ran = true;
  if (allowed && command.Kind != CK::None) ran = host.Run(command);
  if (!ran) return;
  if (allowed && command.Change) host.Change();
  if (command.Handled) state = 0;
  if (command.Released) markUp(number);
}

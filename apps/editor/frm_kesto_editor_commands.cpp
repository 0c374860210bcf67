// The Edit, View and Format commands of the main window as one set: the menu item of each, the
// command it runs, and the enabled and checked states that follow the active page.
#include <utility>

#include "apps/editor/add_menu_item.h"
#include "apps/editor/editor_class.h"
#include "apps/editor/format_commands.h"
#include "apps/editor/frm_kesto_editor.h"
#include "apps/editor/zoom_text.h"
#include "richtext/editor/set_mode_control.h"
#include "richtext/editor/win/wp_shared_find_dialogs.h"
#include "win/clipboard.h"
#include "win/find_dialog.h"
#include "win/popup_menu.h"

namespace {

using enum TEditorCommand;

std::size_t Slot(TEditorCommand command) {
  return static_cast<std::size_t>(command);
}

// The commands that stand for a style bit, as the caret's attribute shows them checked.
constexpr std::pair<TEditorCommand, WrtStyle> StyleCommands[] = {
    {Bold, afsBold},         {Italic, afsItalic}, {Underline, afsUnderline},
    {Superscript, afsSuper}, {Subscript, afsSub}, {Strikeout, afsStrikeOut}};

// Enabled with a selection only; the others (but Paste and Find Next) with a page.
constexpr TEditorCommand SelectionCommands[] = {Cut, Copy, Delete};

}  // namespace

TMenuItem* TfrmKestoEditor::AddCommand(TMenuItem* parent, const std::string& caption,
                                       TEditorCommand command) {
  TMenuItem* item = AddItem(parent, caption, [this, command] { RunCommand(command); });
  CommandItems_[Slot(command)] = item;
  return item;
}

TMenuItem* TfrmKestoEditor::CommandItem(TEditorCommand command) const {
  return CommandItems_.at(Slot(command));
}

TFormatTarget TfrmKestoEditor::ActiveFormatTarget() {
  TEditorClass* editor = ActiveEditor();
  return TFormatTarget{editor->GetModeControl(), editor->GetSelLength() > 0, editor->GetReadOnly(),
                       [editor] { editor->SetModified(); }};
}

void TfrmKestoEditor::RunCommand(TEditorCommand command) {
  switch (command) {
    case Undo:
      ActiveEditor()->Undo();
      break;
    case Redo:
      ActiveEditor()->Redo();
      break;
    case Cut:
      EditCut();
      break;
    case Copy:
      EditCopy();
      break;
    case Paste:
      EditPaste();
      break;
    case Delete:
      EditDelete();
      break;
    case SelectAll:
      EditSelectAll();
      break;
    case Find:
      EditFind(false);
      break;
    case FindNext:
      EditFindNext();
      break;
    case Replace:
      EditFind(true);
      break;
    case QuickFind:
      EditQuickFind();
      break;
    case LayoutNormal:
      SetLayoutMode(wplayNormal);
      break;
    case LayoutPageGap:
      SetLayoutMode(wplayPageGap);
      break;
    case LayoutPrint:
      SetLayoutMode(wplayLayout);
      break;
    case ZoomIn:
      ZoomStep(true);
      break;
    case ZoomOut:
      ZoomStep(false);
      break;
    case HorizontalRuler:
      Settings_.HorizRuler = !Settings_.HorizRuler;
      UpdateRulers();
      break;
    case VerticalRuler:
      Settings_.VertRuler = !Settings_.VertRuler;
      UpdateRulers();
      break;
    case FontDialog:
      ActiveEditor()->ExecuteFontDialog();
      break;
    case Bold:
    case Italic:
    case Underline:
    case Superscript:
    case Subscript:
    case Strikeout:
      for (const auto& [styleCommand, bit] : StyleCommands)
        if (styleCommand == command) ToggleStyle(bit);
      break;
    case IncreaseFontSize:
    case DecreaseFontSize: {
      TFormatTarget page = ActiveFormatTarget();
      FormatCommands::StepFontSize(page, command == IncreaseFontSize ? 1 : -1);
      break;
    }
    case Paragraph:
      RunParagraphDialog(ParagraphDialog::Paragraph);
      break;
    case BulletsAndNumbering:
      RunParagraphDialog(ParagraphDialog::Bullets);
      break;
    case Borders:
      RunParagraphDialog(ParagraphDialog::Borders);
      break;
    case TabStops:
      RunParagraphDialog(ParagraphDialog::Tabs);
      break;
    case AlignLeft:
    case Center:
    case AlignRight:
    case Justify: {
      TFormatTarget page = ActiveFormatTarget();
      FormatCommands::SetAlignment(page, static_cast<int>(command) - static_cast<int>(AlignLeft));
      break;
    }
    case Indent:
    case Undent: {
      TFormatTarget page = ActiveFormatTarget();
      command == Indent ? FormatCommands::Indent(page) : FormatCommands::Undent(page);
      break;
    }
    case DefaultStyle:
    case FormatStyle1:
    case FormatStyle2:
    case FormatStyle3:
    case FormatStyle4:
    case FormatStyle5:
    case FormatStyle6: {
      TFormatTarget page = ActiveFormatTarget();
      FormatCommands::ApplyFormatStyle(page, static_cast<int>(command) - static_cast<int>(DefaultStyle));
      break;
    }
    case Bullets:
    case Numbering: {
      // As the button would after its click: down unless the paragraph already has this kind.
      TFormatTarget page = ActiveFormatTarget();
      page.Facade.UpdateParagraphState();
      const bool down = page.Facade.OutlineStyle() != (command == Bullets ? wp_bullet : wp_1);
      command == Bullets ? FormatCommands::SetBullets(page, down) : FormatCommands::SetNumbering(page, down);
      break;
    }
    case Count:
      break;
  }
  UpdateControls();
}

// A style command not reached through its tool bar button (the menu, its key) switches as the
// button would: the button, which shows the caret's style, changes first, and the style follows
// the button's new state. Read at the caret now, so a caret moved since the last refresh counts.
void TfrmKestoEditor::ToggleStyle(WrtStyle bit) {
  TFormatTarget page = ActiveFormatTarget();
  page.Facade.UpdateCharState();
  const bool down = (page.Facade.Style() & bit) == 0;
  FormatCommands::ToggleStyle(page, bit, down);
}

void TfrmKestoEditor::UpdateCommandItems(bool hasPage) {
  for (TMenuItem* item : CommandItems_)
    if (item != nullptr) item->Enabled = hasPage;
  if (!hasPage) {
    for (TMenuItem* item : CommandItems_)
      if (item != nullptr) item->Checked = false;
    return;
  }
  TEditorClass& editor = *ActiveEditor();
  const bool selected = editor.GetSelLength() > 0;
  for (TEditorCommand command : SelectionCommands) CommandItem(command)->Enabled = selected;
  CommandItem(Paste)->Enabled = ClipboardText_.HasText();
  const TFindDialog* find = TWPSharedFindDialogs::Existing() != nullptr
                                ? TWPSharedFindDialogs::Existing()->FindDialogIfMade()
                                : nullptr;
  CommandItem(FindNext)->Enabled = find != nullptr && !find->FindText.empty();

  TWPSetModeControl& facade = editor.GetModeControl();
  facade.UpdateParagraphState();
  facade.UpdateCharState();
  for (const auto& [command, bit] : StyleCommands)
    CommandItem(command)->Checked = (facade.Style() & bit) != 0;
  const int alignment = static_cast<int>(facade.Alignment());
  for (TEditorCommand command : {AlignLeft, Center, AlignRight, Justify})
    CommandItem(command)->Checked = static_cast<int>(command) - static_cast<int>(AlignLeft) == alignment;
  CommandItem(Bullets)->Checked = facade.OutlineStyle() == wp_bullet;
  CommandItem(Numbering)->Checked = facade.OutlineStyle() == wp_1;
  const TWPLayoutMode layout = editor.LayoutMode();
  CommandItem(LayoutPageGap)->Checked = layout == wplayPageGap;
  CommandItem(LayoutPrint)->Checked = layout == wplayLayout;
  CommandItem(LayoutNormal)->Checked = layout != wplayPageGap && layout != wplayLayout;
  ShowZoomText(ZoomText::Of(editor.Zooming()));
  CommandItem(HorizontalRuler)->Checked = Settings_.HorizRuler;
  CommandItem(VerticalRuler)->Checked = Settings_.VertRuler;
}

// The Format menu of the main window: the font, paragraph, bullet, border and tab dialogs on the
// active page, and the style, alignment, indent and numbering commands of its sub-menus.
#include "apps/editor/add_menu_item.h"
#include "apps/editor/editor_class.h"
#include "apps/editor/frm_kesto_editor.h"
#include "richtext/editor/win/wp_bullet_dlg.h"
#include "richtext/editor/win/wp_paragraph_border_dlg.h"
#include "richtext/editor/win/wp_paragraph_prop_dlg.h"
#include "richtext/editor/win/wp_tab_dlg.h"
#include "win/main_menu.h"
#include "win/popup_menu.h"

namespace {

using enum TEditorCommand;

// Runs a formatting dialog component once on the page's editor; the component goes with it.
template <class TDialog>
void RunDialogOn(TEditorClass& editor) {
  TDialog dialog(nullptr);
  dialog.SetEditBox(&editor);
  dialog.Execute();
}

}  // namespace

void TfrmKestoEditor::BuildFormatMenu() {
  TMenuItem* format = AddItem(MainMenu->Items(), "For&mat");
  TMenuItem* font = AddItem(format, "&Font");
  AddCommand(font, "&Font...", FontDialog);
  AddItem(font, "-");
  AddCommand(font, "&Bold\tCtrl+B", Bold);
  AddCommand(font, "&Italic\tCtrl+I", Italic);
  AddCommand(font, "&Underline\tCtrl+U", Underline);
  AddItem(font, "-");
  AddCommand(font, "Supe&rscript", Superscript);
  AddCommand(font, "Su&bscript", Subscript);
  AddCommand(font, "Stri&keout", Strikeout);
  AddItem(font, "-");
  AddCommand(font, "I&ncrease Font Size\tAlt+=", IncreaseFontSize);
  AddCommand(font, "D&ecrease Font Size\tAlt+-", DecreaseFontSize);
  TMenuItem* paragraph = AddItem(format, "&Paragraph");
  AddCommand(paragraph, "&Paragraph...", Paragraph);
  AddItem(paragraph, "-");
  AddCommand(paragraph, "Align &Left\tCtrl+L", AlignLeft);
  AddCommand(paragraph, "&Center\tCtrl+E", Center);
  AddCommand(paragraph, "Align &Right\tCtrl+Alt+R", AlignRight);
  AddCommand(paragraph, "&Justify", Justify);
  AddItem(paragraph, "-");
  AddCommand(paragraph, "&Indent\tCtrl+Shift+I", Indent);
  AddCommand(paragraph, "&Undent\tCtrl+Shift+U", Undent);
  TMenuItem* styles = AddItem(format, "&Format Styles");
  AddCommand(styles, "&Default Style\tCtrl+F6", DefaultStyle);
  AddItem(styles, "-");
  for (int n = 1; n <= 6; ++n)
    AddCommand(styles, "Format Style &" + std::to_string(n) + "\tCtrl+F" + std::to_string(6 + n),
               static_cast<TEditorCommand>(static_cast<int>(DefaultStyle) + n));
  TMenuItem* numbering = AddItem(format, "&Bullets and Numbering");
  AddCommand(numbering, "&Bullets and Numbering...", BulletsAndNumbering);
  AddItem(numbering, "-");
  AddCommand(numbering, "Bu&llets", Bullets);
  AddCommand(numbering, "Nu&mbering", Numbering);
  AddCommand(format, "&Borders...", Borders);
  AddCommand(format, "&TabStops...", TabStops);
}

void TfrmKestoEditor::RunParagraphDialog(ParagraphDialog dialog) {
  TEditorClass& editor = *ActiveEditor();
  switch (dialog) {
    case ParagraphDialog::Paragraph:
      RunDialogOn<TWPParagraphPropDlg>(editor);
      break;
    case ParagraphDialog::Bullets:
      RunDialogOn<TWPBulletDlg>(editor);
      break;
    case ParagraphDialog::Borders:
      RunDialogOn<TWPParagraphBorderDlg>(editor);
      break;
    case ParagraphDialog::Tabs:
      RunDialogOn<TWPTabDlg>(editor);
      break;
  }
}

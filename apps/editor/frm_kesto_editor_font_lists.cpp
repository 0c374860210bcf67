// The Format tool bar's font name and size lists act through the program's Format commands: a pick
// from a list applies at once, typed text on Enter or once the field is left, so a size is never
// applied digit by digit. The size field then shows the size applied.
#include <algorithm>
#include <string>

#include "apps/editor/editor_class.h"
#include "apps/editor/format_commands.h"
#include "apps/editor/frm_kesto_editor.h"
#include "base/ansi_string.h"
#include "base/scoped_value.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/tool_list_numbers.h"
#include "richtext/editor/win/wp_tool_bar.h"
#include "richtext/model/sel_attr_summary.h"
#include "richtext/model/text_header.h"
#include "richtext/model/wp_defs.h"
#include "richtext/model/wprtf_text.h"
#include "win/application.h"

void TfrmKestoEditor::BindFontLists() {
  if (TWPTBCombo* sizes = FormatToolBar->List(ToolListTag::FontSize)) {
    sizes->OnExit = [this, sizes](TObject*) {
      if (!ListsGuarded_ && PageCount() > 0 &&
          FormatCommands::FontSizeOf(sizes->Text()) != ActiveEditor()->GetModeControl().Size())
        Application.Guard([&] { ApplyFontSize(sizes->Text()); });
    };
  }
  if (TWPTBCombo* names = FormatToolBar->List(ToolListTag::FontName)) {
    names->OnExit = [this, names](TObject*) {
      if (!ListsGuarded_ && PageCount() > 0 && names->Text() != ActiveEditor()->GetModeControl().FontName())
        Application.Guard([&] { ApplyFontName(names->Text()); });
    };
  }
  FormatToolBar->OnSelection = [this](TObject*, TWpSelNr& typ, const std::string& text, int) {
    if (typ != ToolSelection::FontName && typ != ToolSelection::FontSize) return;
    const TWpSelNr chosen = typ;
    // The lists' choices are the program's to apply, not the component's.
    typ = 0;
    if (ListsGuarded_ || PageCount() == 0) return;
    Application.Guard([&] {
      if (chosen == ToolSelection::FontName) {
        ApplyFontName(text);
      } else {
        ApplyFontSize(text);
      }
      ActiveEditor()->SetFocus();
    });
  };
}

void TfrmKestoEditor::ApplyFontName(const std::string& name) {
  TFormatTarget page = ActiveFormatTarget();
  FormatCommands::SetFontName(page, name);
  UpdateControls();
}

void TfrmKestoEditor::ApplyFontSize(const std::string& text) {
  TFormatTarget page = ActiveFormatTarget();
  const std::string applied = FormatCommands::SetFontSize(page, text);
  if (TWPTBCombo* sizes = FormatToolBar->List(ToolListTag::FontSize); sizes != nullptr && !applied.empty()) {
    const TScopedValue<bool> guard(ListsGuarded_, true);
    sizes->ShowNumber(FormatCommands::FontSizeOf(applied));
  }
  UpdateControls();
}

namespace {

// What the font lists show: the face and size of the selection, or of the caret without one; an
// empty face or a size of 0 where the selection holds several.
struct TShownFont {
  std::string Name;
  int Size = 0;
};

TShownFont FontToShow(TEditorClass& editor) {
  TWPSetModeControl& facade = editor.GetModeControl();
  TWPRTFTextInput& doc = editor.Document();
  // Not the caret's font under a selection: a selection made with the mouse leaves the caret after
  // it, on the font of the text that follows.
  if (!doc.HasSelection()) return {facade.FontName(), facade.Size()};
  TSelAttrSummary summary{};
  // Reading the summary also moves the typing attribute to the selection's start; the lists only look.
  const TAttr typing = doc.CurrentAttr;
  GetSelectionAttributes(doc, summary, true);
  doc.CurrentAttr = typing;
  TShownFont shown;
  if (!summary.FontDiffers && summary.Font >= 0 && summary.Font < kUsableFontSlots)
    shown.Name = doc.Header.Font(summary.Font).Name;
  if (!summary.SizeDiffers) shown.Size = summary.Size == 0 ? DefaultFontSize : summary.Size;
  return shown;
}

}  // namespace

void TfrmKestoEditor::ShowCaretFont() {
  const TShownFont font = FontToShow(*ActiveEditor());
  const HWND keyboard = GetFocus();
  // A field the user is typing in keeps the text typed.
  const auto typingIn = [keyboard](TWPTBCombo& list) {
    return list.HandleAllocated() && (keyboard == list.Handle() || IsChild(list.Handle(), keyboard));
  };
  // Each list is set only when it shows something else: choosing an item of the long font list
  // costs more than the keystroke that moved the caret. Items may stand behind blanks.
  const auto shown = [](const TWPTBCombo& list) {
    const std::string text = list.Text();
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
  };
  if (TWPTBCombo* sizes = FormatToolBar->ShownList(ToolListTag::FontSize);
      sizes != nullptr && !typingIn(*sizes)) {
    if (font.Size == 0) {
      if (!sizes->Text().empty()) sizes->SetText({});
    } else if (ListItemNumber(sizes->Text()) != font.Size) {
      sizes->ShowNumber(font.Size);
    }
  }
  if (TWPTBCombo* names = FormatToolBar->ShownList(ToolListTag::FontName);
      names != nullptr && !typingIn(*names) && AnsiCompareText(shown(*names), font.Name) != 0)
    names->SetText(font.Name);
}

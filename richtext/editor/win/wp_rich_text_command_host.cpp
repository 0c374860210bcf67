#include "richtext/editor/win/wp_rich_text_command_host.h"

#include <algorithm>

#include "base/scoped_value.h"
#include "richtext/editor/win/wp_custom_tool_ctrl.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/editor/win/wp_table_select.h"

namespace {

using CK = TToolCommandKind;

constexpr int kStyleOn = 1;
constexpr int kStyleOff = 0;
constexpr int kPlainZoom = 100;
constexpr int kFitWidth = 1;
// Numbering off as the outline buttons' release sets it: no numbering, level 0.
constexpr int kNoNumbering = 1;

// Holds a modified text as unmodified while a command replaces it, and gives the flag back
// unless the text was replaced.
class TModifiedAnswered {
 public:
  explicit TModifiedAnswered(TWPCustomRichText& editor) : Editor_(editor), Was_(editor.Modified) {
    Editor_.Modified = false;
  }
  ~TModifiedAnswered() {
    if (!Replaced) Editor_.Modified = Was_;
  }
  TModifiedAnswered(const TModifiedAnswered&) = delete;
  TModifiedAnswered& operator=(const TModifiedAnswered&) = delete;

  bool Replaced = false;

 private:
  TWPCustomRichText& Editor_;
  bool Was_;
};

}  // namespace

bool TWPRichTextCommandHost::UpdateLocked() const {
  return Editor_.UpdateLockCount() > 0;
}

bool TWPRichTextCommandHost::ReadOnly() const {
  return Editor_.GetReadOnly();
}

bool TWPRichTextCommandHost::Changing() {
  return Editor_.Changing();
}

void TWPRichTextCommandHost::Change() {
  Editor_.Change();
}

void TWPRichTextCommandHost::ShowButtonDown(int group, int number, bool down) {
  TWPCustomToolCtrl* bar = Editor_.WPToolBar();
  if (bar == nullptr) return;
  if (down)
    bar->SetButtonDown(0, group, number);
  else
    bar->SetButtonUp(0, group, number);
}

void TWPRichTextCommandHost::RunStyle(const TToolCommand& command) {
  TWPRTFTextInput& doc = Editor_.Document();
  switch (command.Kind) {
    case CK::PlainText:
      doc.ChangeStyle(0, kStyleOn);
      break;
    case CK::IncludeStyle:
      doc.ChangeStyle(command.Style, kStyleOn);
      break;
    case CK::ExcludeStyle:
      doc.ChangeStyle(command.Style, kStyleOff);
      break;
    case CK::ExcludeProtection: {
      // Protected text may lose its protection only through this button.
      const TScopedValue<bool> override(doc.ProtectionOverride, true);
      doc.ChangeStyle(command.Style, kStyleOff);
      break;
    }
    case CK::Superscript:
      doc.ChangeStyle(afsSub, kStyleOff);
      doc.ChangeStyle(afsSuper, kStyleOn);
      break;
    case CK::Subscript:
      doc.ChangeStyle(afsSuper, kStyleOff);
      doc.ChangeStyle(afsSub, kStyleOn);
      break;
    case CK::ToggleHidden:
      doc.ChangeStyle(afsHidden, Editor_.HiddenAtCaret ? kStyleOff : kStyleOn);
      Editor_.HiddenAtCaret = !Editor_.HiddenAtCaret;
      break;
    default:
      break;
  }
}

void TWPRichTextCommandHost::RunView(const TToolCommand& command) {
  switch (command.Kind) {
    case CK::AutoZoom: {
      const TWPAutoZoom zoom = command.Value == kFitWidth ? wpAutoZoomWidth : wpAutoZoomFullPage;
      Editor_.SetAutoZoom(Editor_.AutoZoom() == zoom ? wpAutoZoomOff : zoom);
      break;
    }
    case CK::ZoomIn:
      Editor_.SetZooming(ZoomInStep(Editor_.Zooming()));
      Editor_.ShowCursor();
      break;
    case CK::ZoomOut:
      Editor_.SetZooming(ZoomOutStep(Editor_.Zooming()));
      Editor_.ShowCursor();
      break;
    case CK::ZoomReset:
      Editor_.SetZooming(kPlainZoom);
      break;
    case CK::NextPage:
      Editor_.GoToPage(Editor_.GetCursorPage() + 1);
      Editor_.ShowCursor();
      break;
    case CK::PriorPage:
      Editor_.GoToPage(std::max(0, Editor_.GetCursorPage() - 1));
      Editor_.ShowCursor();
      break;
    case CK::Print:
      Editor_.Print();
      break;
    case CK::PrinterSetup:
      Editor_.PrinterSetup();
      break;
    case CK::PrintDialog:
      Editor_.PrintDialog();
      break;
    default:
      break;
  }
}

// False when the user kept a modified text, so the press stays as it was.
bool TWPRichTextCommandHost::RunFile(const TToolCommand& command) {
  switch (command.Kind) {
    case CK::NewText:
      if (!Editor_.QuerySaveChanges()) return false;
      Editor_.NewText();
      return true;
    case CK::Open: {
      if (!Editor_.QuerySaveChanges()) return false;
      // The user has answered for the modified text, so Open does not ask again; a text that
      // stays (dialog cancelled, read failed) is still modified afterwards.
      TModifiedAnswered answered(Editor_);
      Editor_.Open();
      const std::uint8_t status = Editor_.GetLastIOResult();
      answered.Replaced = status == FileStatus::kDone || status == FileStatus::kReadPartly;
      return true;
    }
    case CK::SaveAs: {
      std::string name;
      Editor_.SaveAs(name);
      return true;
    }
    case CK::SaveAndNew:
      Editor_.Save();
      if (Editor_.GetLastIOResult() == FileStatus::kDone) Editor_.NewText();
      return true;
    default:
      return true;
  }
}

void TWPRichTextCommandHost::RunTable(const TToolCommand& command) {
  TWPRTFTextInput& doc = Editor_.Document();
  switch (command.Kind) {
    case CK::TableSizeChooser:
      ShowTableSelect(Editor_.Parent(), dynamic_cast<TControl*>(Sender), &Editor_);
      Editor_.Invalidate();
      break;
    case CK::TableBorders: {
      const auto& b = command.Borders;
      doc.SetCellBorders(b[0], b[1], b[2], b[3], b[4]);
      Editor_.Reformat();
      break;
    }
    case CK::MarkRow:
      doc.MarkRows(doc.Cursor.Par, 1);
      break;
    case CK::InsertRow:
      Editor_.InsertTableRow();
      Editor_.ShowCursor();
      break;
    case CK::DeleteRow:
      Editor_.DeleteTableRow();
      Editor_.ShowCursor();
      break;
    case CK::DeleteColumn:
      Editor_.DeleteTableColumn();
      break;
    case CK::InsertColumn:
      Editor_.InsertTableColumn();
      break;
    case CK::MarkColumn:
      Editor_.MarkCurrentColumn();
      break;
    case CK::SplitCells:
      Editor_.SplitTableCells();
      break;
    case CK::CombineCells:
      Editor_.CombineTableCells();
      break;
    default:
      break;
  }
}

bool TWPRichTextCommandHost::Run(const TToolCommand& command) {
  TWPSetModeControl& attributes = Editor_.GetModeControl();
  switch (command.Kind) {
    case CK::PlainText:
    case CK::IncludeStyle:
    case CK::ExcludeStyle:
    case CK::ExcludeProtection:
    case CK::Superscript:
    case CK::Subscript:
    case CK::ToggleHidden:
      RunStyle(command);
      Editor_.Reformat();
      break;
    case CK::Align:
      Editor_.Document().SetAlignment(static_cast<TParAlign>(command.Value));
      Editor_.Reformat();
      break;
    case CK::Copy:
      Editor_.CopyToClipboard();
      break;
    case CK::Cut:
      Editor_.CutToClipboard();
      break;
    case CK::Paste:
      Editor_.PasteFromClipboard();
      break;
    case CK::SelectAll:
      Editor_.SelectAll();
      break;
    case CK::HideSelection:
      Editor_.SetSelection(0, 0);
      break;
    case CK::Find:
      Editor_.ShowFindDialog();
      break;
    case CK::Replace:
      Editor_.ShowReplaceDialog();
      break;
    case CK::Spell:
      if (Editor_.StartLexivet) Editor_.StartLexivet(&Editor_);
      break;
    case CK::Undo:
      Editor_.Undo();
      break;
    case CK::NewText:
    case CK::Open:
    case CK::SaveAs:
    case CK::SaveAndNew:
      return RunFile(command);
    case CK::ParProtect:
      attributes.SetParProtect(command.Value != 0);
      break;
    case CK::ParKeep:
      attributes.SetParKeep(command.Value != 0);
      break;
    case CK::Outline:
      attributes.SetOutlineStyle(static_cast<TWPNumberStyle>(command.Value));
      break;
    case CK::NextLevel:
      attributes.NextLevel();
      break;
    case CK::PriorLevel:
      attributes.PriorLevel();
      break;
    case CK::NumberingOff:
      attributes.SetOutline(kNoNumbering, 0);
      attributes.ForceRefresh();
      attributes.UpdateParagraphState();
      break;
    default:
      RunView(command);
      RunTable(command);
      break;
  }
  return true;
}

// The rich-text component's find, replace and font dialogs and its page layout command.
#include <exception>

#include "base/scoped_value.h"
#include "richtext/editor/win/wp_basic_ruler_type.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/editor/win/wp_shared_find_dialogs.h"
#include "richtext/model/sel_attr_summary.h"
#include "win/application.h"
#include "win/find_dialog.h"
#include "win/font_dialog.h"
#include "win/message_box.h"
#include "win/printer.h"

namespace {

// A printer that cannot tell its fonts leaves the font dialog with the screen's.
bool PrinterHasFonts() {
  try {
    return !Printer().Printers().empty() && !Printer().Fonts().empty();
  } catch (const std::exception&) {
    return false;
  }
}

bool SameFont(const TFont& one, const TFont& other) {
  return one.Name() == other.Name() && one.Size() == other.Size() && one.Style() == other.Style() &&
         one.Color() == other.Color();
}

// The window the find and replace dialogs stay above: the one the editor stands in.
HWND DialogOwner(TWPCustomRichText& editor) {
  return editor.HandleAllocated() ? GetAncestor(editor.Handle(), GA_ROOT) : nullptr;
}

}  // namespace

void TWPCustomRichText::ShowComponentMessage(const std::string& text) {
  ShowMessageBox(HandleAllocated() ? Handle() : nullptr, text, Application.Title,
                 MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

void TWPCustomRichText::ShowFindDialog() {
  TWPSharedFindDialogs& dialogs = TWPSharedFindDialogs::Instance();
  if (TReplaceDialog* replace = dialogs.ReplaceDialogIfMade()) replace->CloseDialog();
  dialogs.RouteTo(this);
  TFindDialog& find = dialogs.FindDialog();
  find.Options = dialogs.HideDirection ? frDown | frHideUpDown : frDown;
  find.Execute(DialogOwner(*this));
}

void TWPCustomRichText::ShowReplaceDialog() {
  TWPSharedFindDialogs& dialogs = TWPSharedFindDialogs::Instance();
  if (TFindDialog* find = dialogs.FindDialogIfMade()) find->CloseDialog();
  dialogs.RouteTo(this);
  TReplaceDialog& replace = dialogs.ReplaceDialog();
  replace.Options = 0;
  replace.Execute(DialogOwner(*this));
}

TFindRequest TWPCustomRichText::RequestOf(TObject* dialog) const {
  TFindRequest request;
  const auto* find = dynamic_cast<TFindDialog*>(dialog);
  if (find == nullptr) return request;
  request.FindText = find->FindText;
  // A dialog that hides its Up and Down buttons reports no direction; it only ever searches down.
  request.Down = (find->Options & (frDown | frHideUpDown)) != 0;
  request.WholeWord = (find->Options & frWholeWord) != 0;
  request.MatchCase = (find->Options & frMatchCase) != 0;
  request.ReplaceAll = (find->Options & frReplaceAll) != 0;
  if (const auto* replace = dynamic_cast<TReplaceDialog*>(dialog)) request.ReplaceText = replace->ReplaceText;
  return request;
}

void TWPCustomRichText::FindDialogFind(TObject* Sender) {
  if (dynamic_cast<TFindDialog*>(Sender) == nullptr) return;
  FindCommands_->Find(RequestOf(Sender));
  FlushPendingMessages();
}

void TWPCustomRichText::ReplaceDialogReplace(TObject* Sender) {
  if (dynamic_cast<TReplaceDialog*>(Sender) == nullptr) return;
  FindCommands_->Replace(RequestOf(Sender));
  FlushPendingMessages();
}

bool TWPCustomRichText::ExecuteFontDialog() {
  if (!Changing()) return false;
  TFontDialog dialog(nullptr);
  dialog.Device = PrinterHasFonts() ? fdBoth : fdScreen;
  if (Document().HasSelection()) {
    // A selection of several faces or sizes starts the dialog without one.
    TSelAttrSummary summary{};
    GetSelectionAttributes(Document(), summary, true);
    if (summary.FontDiffers) dialog.Options |= fdNoFaceSel;
    if (summary.SizeDiffers) dialog.Options |= fdNoSizeSel;
  }
  dialog.Font.Assign(GetCursorFont());
  const TFont opened = dialog.Font;
  if (!dialog.Execute()) return false;
  // OK without a change leaves the text as it was: applying the caret's font again would give a
  // selection of several faces, sizes or styles the caret's throughout.
  if (SameFont(dialog.Font, opened)) return true;
  SetSelectionFont(dialog.Font);
  return true;
}

void TWPCustomRichText::SetPageLayout(int Width, int Height, int Left, int Right, int Top, int Bottom) {
  if (!Changing()) return;
  TWPRTFTextInput& doc = Document();
  {
    const TScopedValue<bool> held(doc.PaintLock, true);
    doc.SetPageLayout(Left, Right, Top, Bottom, Width, Height);
  }
  for (TWPBasicRulerType* ruler : {WPRuler(), WPVertRuler()})
    if (ruler != nullptr) ruler->Invalidate();
  Reformat();
  Invalidate();
  ShowCursor();
  Change();
}

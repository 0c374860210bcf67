#include "richtext/editor/win/wp_preview_dlg.h"

#include "base/scoped_value.h"
#include "base/string_list.h"
#include "richtext/editing/wp_object_env.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/printer_engine.h"
#include "richtext/editor/tool_bar_hints.h"
#include "richtext/editor/win/wp_preview.h"
#include "richtext/editor/win/wp_preview_form.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/editor/win/wp_tool_bar.h"

namespace {

// The copy lays its text out in a window of its own on the form, which never shows.
constexpr TRect kCopyBounds{-5, -5, -1, -1};

// Everything printing reads from an editor's print parameters: what the engine's Assign carries
// (copies, page range and list, sides, mirrored margins, title) and the header and footer rules
// and print options that live with the document.
void TakePrintSettings(TWPPrinterEngine& copy, TWPPrinterEngine& editor, const std::string& editorName) {
  copy.Assign(editor);
  copy.PrintHeaderFooterOnLastPage = editor.PrintHeaderFooterOnLastPage;
  copy.RespectPhysicalMargins = editor.RespectPhysicalMargins;
  copy.SetPrintHeaderFooter(editor.PrintHeaderFooter());
  copy.SetPrintOptions(editor.PrintOptions());
  // A job the editor would name after itself keeps that name.
  if (copy.PrintTitle.empty()) copy.PrintTitle = editorName;
}

// A copy of the editor's document laid out at 1440 dots per inch without window wrapping, with the
// editor's view, header and footer events, object handlers and print settings.
TWPCustomRichText* MakePrintCopy(TWPPreviewForm& form, TWPCustomRichText& editor) {
  auto* copy = new TWPRichText(&form);
  copy->SetVisible(false);
  copy->SetParent(&form);
  copy->SetBoundsRect(kCopyBounds);
  copy->SetScreenResMode(rm1440);
  copy->SetViewOptions(editor.ViewOptions());
  copy->PrintHeader = editor.PrintHeader;
  copy->PrintFooter = editor.PrintFooter;
  copy->OnTextObjectLoadStreamEvent = editor.OnTextObjectLoadStreamEvent;
  copy->OnTextObjectCheckProperties = editor.OnTextObjectCheckProperties;
  TWPRTFTextInput& text = copy->Document();
  const TWPRTFTextInput& original = editor.Document();
  // Fields read their text and size from the program as on the printed page.
  text.OnTextFieldGetText = original.OnTextFieldGetText;
  text.OnTextFieldGetBounds = original.OnTextFieldGetBounds;
  copy->SetShowInsertPoints(true);
  copy->SetWordWrap(false);
  // Objects show as the pictures a page prints, never as live controls on a form out of sight.
  copy->GetObjectEnv().SetShowObjects(false);
  copy->SetRtfText(editor.GetRtfText());
  text.OnMeasurePage = original.OnMeasurePage;
  text.UpdateNumbering();
  TakePrintSettings(copy->PrintParameter(), editor.PrintParameter(), editor.Name());
  return copy;
}

}  // namespace

TWPPreviewDlg::TWPPreviewDlg(TComponent* owner)
    : TWPCustomAttrDlg(owner), Hints_(std::make_unique<TStringList>()) {}

TWPPreviewDlg::~TWPPreviewDlg() = default;

TStrings& TWPPreviewDlg::Hints() {
  EnsureDefaultToolHints(*Hints_);
  return *Hints_;
}

void TWPPreviewDlg::Execute() {
  TWPCustomRichText* editor = EditBox();
  if (editor == nullptr) return;
  const auto form = std::make_unique<TWPPreviewForm>(this);
  const TScopedValue<TWPPreviewForm*> open(Form_, form.get());
  form->WPToolBar1->Setsel_ActionIcons(SelActionIcons);
  form->Position = DefaultPosition;
  form->SetCaption(Caption);
  form->SetBounds(DefaultLeft, DefaultTop, DefaultWidth, DefaultHeight);
  form->Constraints.MinWidth = MinWidth;
  form->Constraints.MinHeight = MinHeight;
  form->SetWindowState(WindowState);
  form->WPToolBar1->Hints().Assign(Hints());
  form->FullPage = FullPage;
  TWPPreview& preview = *form->WPPreview1;
  preview.SetUseMetafileBuffer(true);
  const bool showsItself = editor->ScreenResMode() == rm1440 && !editor->WordWrap();
  preview.SetWPRichText(showsItself ? editor : MakePrintCopy(*form, *editor));
  preview.SetPageNumber(0);
  form->Timer1->SetEnabled(true);
  form->ShowModal();
  const TRect bounds = form->BoundsRect();
  DefaultLeft = bounds.Left;
  DefaultTop = bounds.Top;
  DefaultWidth = bounds.Width();
  DefaultHeight = bounds.Height();
  // The system's default position would place the next window anywhere; the bounds just kept are
  // where the user left this one.
  DefaultPosition = poDesigned;
}

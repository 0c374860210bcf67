// The editor control and the document's special texts (insert points, hidden, automatic, hyperlink,
// protected, bookmark and field text): their display presets and whether insert points show; and
// where the page the cursor is on starts in the window.
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"

namespace {

// The kinds of special text shown as named points: insert points and automatic text.
constexpr std::uint32_t kInsertPointKinds = 0x80 | 0x100;

}  // namespace

void TWPCustomRtfEdit::HookSpecialTextPresets(bool hook) {
  TWPRTFTextInput& doc = Document();
  for (TCharacterAttr* preset :
       {&doc.InsertPointAttr, &doc.HiddenTextAttr, &doc.AutomaticTextAttr, &doc.HyperlinkTextAttr,
        &doc.ProtectedTextAttr, &doc.BookmarkTextAttr, &doc.FieldObjectTextAttr}) {
    if (hook)
      preset->OnChange = [this](WrtStyle kind, bool reformat) { SpecialTextChanged(kind, reformat); };
    else
      preset->OnChange = nullptr;
  }
}

void TWPCustomRtfEdit::SpecialTextChanged(WrtStyle kind, bool reformat) {
  (void)kind;
  if (!HandleAllocated()) return;
  // Text a preset hides or shows takes or gives back its room: the characters are measured again.
  if (reformat) Document().Remeasure();
  Invalidate();
}

void TWPCustomRtfEdit::SetShowInsertPoints(bool value) {
  TWPRTFTextInput& doc = Document();
  doc.HideInsertPoints = !value;
  if (doc.InvalidateSpecialText(kInsertPointKinds)) {
    doc.Remeasure();
    Invalidate();
  }
}

void TWPCustomRtfEdit::GetCursorPageTop(bool AllowBelow, int& Top, int& PageHeight) {
  TWPRTFTextInput& doc = Document();
  // The page as it lies: a landscape page is as high as the paper is wide.
  PageHeight = doc.TwipsToY(doc.Header.LayoutHeight());
  Top = 0;
  TParagraph* par = doc.Cursor.Par;
  TLine* line = doc.Cursor.Line;
  if (par == nullptr || line == nullptr) return;
  Top = doc.PageTopOf(par, line) + doc.PrintOffsetY - doc.YOffset;
  if (AllowBelow || (Top < doc.WindowHeight() && Top + PageHeight > 0)) return;
  // The caret's page is out of sight: the page at the window's top is the one shown.
  doc.GetLineAt(par, line, 0, doc.YOffset);
  if (par != nullptr && line != nullptr) Top = doc.PageTopOf(par, line) + doc.PrintOffsetY - doc.YOffset;
}

// Building the editor's text from parts: paragraphs of another editor, described paragraphs and
// table rows, and table definitions. Appending edits the text, so it is asked like typing.

#include "base/exception.h"
#include "base/scoped_value.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/model/wp_defs.h"

namespace {

constexpr int kAppendToSelfMessage = 56533;
constexpr const char* kAppendToSelfText = "cannot append text to <self>";

std::string AppendToSelfText() {
  std::string text;
  LoadOffsetString(kAppendToSelfMessage, text);
  return text.empty() ? kAppendToSelfText : text;
}

}  // namespace

bool TWPCustomRtfEdit::AppendParagraphFrom(TWPCustomRtfEdit& Source) {
  if (&Source == this) throw Exception(AppendToSelfText());
  bool more = false;
  RunEdit([&] {
    TWPRTFTextInput& doc = Document();
    // The text taken may go on in the last paragraph.
    TParagraph* last = doc.FirstPar;
    while (last != nullptr && last->Next != nullptr) last = last->Next;
    more = doc.TakeParagraph(Source.Document());
    doc.MeasureParagraphsFrom(last != nullptr ? last : doc.FirstPar);
    Reformat();
    return true;
  });
  return more;
}

void TWPCustomRtfEdit::AppendParagraphs(std::span<TParProps> Props) {
  if (Props.empty()) return;
  RunEdit([&] {
    TWPRTFTextInput& doc = Document();
    TParagraph* after = doc.Cursor.Par;
    if (Props.size() > 1) {
      // The row's cells are undone as one step; unrecorded, an older step would find its
      // paragraph's number taken by one of them.
      doc.NewUndoGroup();
      TScopedValue recording(doc.RecordTableRowUndo, true);
      AppendTableRow(doc, after, Props);
    } else {
      doc.AppendParagraph(after, Props.front());
    }
    Reformat();
    return true;
  });
}

void TWPCustomRtfEdit::AddTableDefinition(const std::string& Name, int A, int B, int C) {
  AddTableDef(Document(), Name, A, B, C);
}

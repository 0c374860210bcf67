#include "richtext/editor/paste_state.h"

#include <memory>

#include "base/memory_stream.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/model/custom_text_reader.h"
#include "richtext/model/format_choice.h"

std::string SelectionWrittenAs(TWPRTFTextInput& doc, const std::string& format) {
  const TScopedValue<std::string> saveFormat(doc.TextSaveFormat, format);
  TMemoryStream stream;
  if (!doc.SaveSelectionToStream(stream)) return {};
  return std::string(stream.View());
}

namespace {

// A read that made one paragraph without characters read nothing: what it replaces stays.
bool ReadNothing(const TParagraph* first) {
  if (first == nullptr || first->Next != nullptr) return false;
  for (const TLine* line = first->FirstLine; line != nullptr; line = line->Next)
    if (line->Length > 0) return false;
  return true;
}

}  // namespace

TPasteState::TPasteState(TWPRTFTextInput& doc, const TWPBeforePasteEvent& beforePaste, std::uint8_t rules,
                         TWPUndoKind undoKind)
    : Pasting_(doc.Pasting, true),
      UndoKind_(doc.PasteUndoKind, undoKind),
      Rules_(doc.ClipboardOptions, rules),
      BeforePaste_(doc.OnBeforePaste, [this, beforePaste](TObject* sender, bool& allow, TParagraph* first) {
        if (ReadNothing(first)) allow = false;
        if (allow && beforePaste) beforePaste(sender, allow, first);
        Accepted_ = allow;
      }) {}

bool ReadAsPaste(TWPRTFTextInput& doc, TStream& stream, const std::string& readerClass, TPasteState& state) {
  const std::unique_ptr<TWPCustomTextReader> reader = CreateReaderByName(readerClass);
  return ReadAsPaste(doc, stream, *reader, state);
}

bool ReadAsPaste(TWPRTFTextInput& doc, TStream& stream, TWPCustomTextReader& reader, TPasteState& state) {
  doc.ReadWithReader(&stream, &reader);
  return state.Accepted() && (reader.Result == kReadDone || reader.Result == kReadPartly);
}

#include <cstring>

#include "base/scoped_value.h"
#include "richtext/editing/wp_object_env.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"

namespace {

// Characters that need the character processor even under the format lock: a paragraph end and a
// page break (and for zero-terminated text a deletion).
constexpr std::string_view kBreaks{"\r\f"};
constexpr std::string_view kBreaksOrDelete{"\r\f\x7f"};

}  // namespace

void TWPCustomRtfEdit::InputOwnText(std::string_view text) {
  TWPRTFTextInput& doc = Document();
  TScopedValue programmatic(doc.ProgrammaticInsertion, true);
  TScopedValue keepStyles(KeepStylesOnInsert_, true);
  doc.InputText(text);
  doc.ScrollToCursor();
}

void TWPCustomRtfEdit::InsertUnderLock(std::string_view text, std::string_view breaks, bool deleteSelection) {
  TWPRTFTextInput& doc = Document();
  if (text.find_first_of(breaks) != std::string_view::npos) {
    doc.InputText(text);
    return;
  }
  if (deleteSelection) doc.DeleteSelection();
  doc.InsertTextLine(text, doc.CurrentAttr);
  if (deleteSelection && doc.Cursor.Par != nullptr) doc.Cursor.Par->Flags |= parNeedsReformat;
}

void TWPCustomRtfEdit::InsertOwnText(std::string_view text, std::string_view breaks, bool deleteSelection) {
  RunEdit(
      [&] {
        if (text.empty()) return false;
        if (FormatLocks_ > 0) {
          InsertUnderLock(text, breaks, deleteSelection);
        } else {
          InputOwnText(text);
        }
        return true;
      },
      true, true);
}

void TWPCustomRtfEdit::InsertText(const std::string& text) {
  InsertOwnText(text, kBreaks, true);
}

void TWPCustomRtfEdit::InsertPChar(const char* text) {
  if (text != nullptr) InsertOwnText({text, std::strlen(text)}, kBreaksOrDelete, false);
}

void TWPCustomRtfEdit::InsertLine(const char* text, const TAttr* attr) {
  if (text == nullptr) return;
  RunEdit(
      [&] {
        TWPRTFTextInput& doc = Document();
        if (*text == 0) return false;
        doc.InsertTextLine(text, attr != nullptr ? *attr : doc.CurrentAttr);
        doc.Invalidate();
        return true;
      },
      true);
}

std::string TWPCustomRtfEdit::GetCurrentWord() {
  return Text_->GetCurrentWord(WordEndsAtCaret);
}

void TWPCustomRtfEdit::ReplaceCurrentWord(const std::string& text) {
  const std::string word = Text_->GetCurrentWord(WordEndsAtCaret);
  if (text == word) return;
  RunEdit(
      [&] {
        Text_->ReplaceFoundWord(word, text);
        return true;
      },
      true);
}

void TWPCustomRtfEdit::RunUndoStep(bool redo) {
  RunEdit([&] {
    TWPRTFTextInput& doc = Document();
    if (redo ? doc.RedoHead() == nullptr : doc.UndoHead() == nullptr) return false;
    ObjectEnv_->Deselect();
    if (redo) {
      doc.Redo();
    } else {
      doc.Undo();
    }
    doc.BeginSelecting(false);
    // An attribute chosen at the caret belonged to the text as it was: the caret takes the
    // attribute of the text it stands in now.
    AttrSetByHandAt_ = {};
    UpdateCurrentAttr();
    doc.ScrollToCursor();
    if (CanFocus()) SetFocus();
    doc.Invalidate();
    return true;
  });
}

void TWPCustomRtfEdit::Undo() {
  RunUndoStep(false);
}

void TWPCustomRtfEdit::Redo() {
  RunUndoStep(true);
}

void TWPCustomRtfEdit::SetWorkOnText(std::uint8_t Layer) {
  TWPRTFTextInput& doc = Document();
  if (doc.CurrentLayer == Layer) return;
  doc.SelectTextLayer(Layer);
  Text_->Positions().Forget();
  if (Layer == kBodyLayer) Reformat();
  doc.Invalidate();
  doc.ScrollToCursor();
  if (OnWorkOnTextChanged) OnWorkOnTextChanged(this);
}

std::uint8_t TWPCustomRtfEdit::GetWorkOnText() const {
  return const_cast<TWPCustomRtfEdit*>(this)->Document().CurrentLayer;
}

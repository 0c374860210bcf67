// The editor control as the source and the target of drags inside the program.
#include <string>
#include <utility>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/mouse_selection.h"
#include "richtext/editor/selection_move.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/model/custom_text_reader.h"
#include "richtext/model/format_choice.h"
#include "win/key_state.h"

namespace {

// Another control's text is plain text, read by the plain reader itself whatever the default is.
constexpr const char* kPlainTextReaderClass = "TWPTextReader";

}  // namespace

bool TWPCustomRtfEdit::PlaceAtPoint(int x, int y, TTextPosition& place) {
  place = Document().TextPlaceAt(ToLayout(x), ToLayout(y));
  return place.Line != nullptr;
}

bool TWPCustomRtfEdit::IsInSelection(int X, int Y) {
  // A press starts a drag exactly where this says the point is in the selection.
  return DragAndDropSupport && Mouse_->InSelection(ToLayout(X), ToLayout(Y));
}

void TWPCustomRtfEdit::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  if (!DragAndDropSupport) {
    TWPCustomRtfEditPrint::DragOver(source, x, y, state, accept);
    return;
  }
  TTextPosition place;
  accept = ChangeAllowed() && PlaceAtPoint(x, y, place);
  if (OnDragOver) OnDragOver(this, source, x, y, state, accept);
}

void TWPCustomRtfEdit::DragDrop(TObject* source, int x, int y) {
  auto* control = dynamic_cast<TControl*>(source);
  TTextPosition place;
  if (!DragAndDropSupport || control == nullptr || !PlaceAtPoint(x, y, place)) {
    TWPCustomRtfEditPrint::DragDrop(source, x, y);
    return;
  }
  auto* editor = dynamic_cast<TWPCustomRtfEdit*>(control);
  const bool copy = (CurrentShiftState() & ssCtrl) != 0;
  RunEdit([&] {
    TWPRTFTextInput& doc = Document();
    if (doc.SaveForUNDO) doc.SaveForUNDO(this);
    bool changed = false;
    if (editor == this) {
      changed = DropOwnSelection(place, copy);
    } else {
      // The selection here gives way to the cursor at the drop point.
      doc.SetCursorToPoint(x, y, false, false);
      changed = editor != nullptr ? DropOtherEditor(*editor) : DropControlText(*control);
    }
    FinishTransfer();
    return changed;
  });
}

bool TWPCustomRtfEdit::DropOwnSelection(const TTextPosition& place, bool copy) {
  if (!Document().HasSelection()) return false;
  bool doIt = true;
  if (OnBeforeCopyEvent) OnBeforeCopyEvent(this, doIt);
  return doIt && MoveSelection(*Text_, place, copy, OnBeforePasteEvent);
}

bool TWPCustomRtfEdit::DropOtherEditor(TWPCustomRtfEdit& source) {
  bool doIt = true;
  if (source.OnBeforeCopyEvent) source.OnBeforeCopyEvent(this, doIt);
  if (!doIt) return false;
  const bool changed = CopySelectionFrom(source.Document(), Document(), OnBeforePasteEvent);
  source.Invalidate();
  return changed;
}

bool TWPCustomRtfEdit::DropControlText(TControl& source) {
  std::string text = source.Text();
  if (text.empty()) return false;
  return ReadDroppedText(Document(), std::move(text), OnBeforePasteEvent,
                         *CreateReaderByName(kPlainTextReaderClass));
}

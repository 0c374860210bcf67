#include "base/scoped_value.h"
#include "richtext/editing/caret_hidden.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/layout/paint_mode.h"
#include "richtext/layout/whole_box_change.h"

void TWPRTFTextInput::InputText(std::string_view text) {
  // The text ends at its first 0, as a zero-terminated string would.
  text = text.substr(0, text.find('\0'));
  InputString(text, text.size() < 2);
}

void TWPRTFTextInput::InputString(std::string_view text, bool repaint) {
  if (ReadOnly || DeletingSelection_) return;
  TScopedValue typing(Typing_, true);
  {
    TCaretHidden caret(*this);
    if (FirstPar != nullptr) {
      FullRepaint = false;
      TRepaintScope scope = rsNothing;
      {
        // A box that may not grow judges the keys once they are all in: judged key by key, or
        // while a key is half done, it could take back part of them and let the rest land in the
        // text it brought back.
        TWholeBoxChange change(*this);
        scope = ProcessChars(text);
        if (change.End()) scope = rsWindow;
      }
      if (repaint && !DevicePass) {
        {
          TScopedValue suppressed(CaretSuppressed, true);
          if (scope == rsWindow || FullRepaint)
            Invalidate();
          else if (scope != rsNothing)
            RepaintCursorParagraph(scope == rsParagraph);
        }
        ScrollToCursor();
      }
    }
    if (!DevicePass) NotifyChange();
  }
}

void TWPRTFTextInput::RepaintCursorParagraph(bool everyLine) {
  TParagraph* par = Cursor.Par;
  if (par == nullptr || Canvas() == nullptr) return;
  for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
    if (!everyLine && !(line->Flags & lfChanged)) continue;
    PaintLine(par, line);
    line->Flags &= ~lfChanged;
  }
  if (HasFloatingObjects()) PaintTextObjects(nullptr, true);
}

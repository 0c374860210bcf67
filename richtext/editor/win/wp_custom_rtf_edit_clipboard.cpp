// The editor control and the clipboard: copy, cut, paste and the edit state.
#include <algorithm>
#include <exception>
#include <optional>
#include <string_view>

#include "base/code_page.h"
#include "base/memory_stream.h"
#include "base/scoped_value.h"
#include "common/unicode_text.h"
#include "richtext/editing/text_order.h"
#include "richtext/editing/win/win_graphics.h"
#include "richtext/editing/wp_object_env.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/paste_state.h"
#include "richtext/editor/selects_text.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/model/default_reader_writer.h"
#include "richtext/model/win/object_clipboard.h"
#include "richtext/model/wp_object.h"
#include "win/clipboard.h"
#include "win/picture.h"

namespace {

constexpr const char* kRtfClipboardFormat = "Rich Text Format";
// Four zero bytes end each block; readers that look a little past the text find zeros there too.
constexpr std::size_t kBlockTerminator = 4;
constexpr std::size_t kBlockSlack = 32;
constexpr TWPUndoKind kPasteUndoKind = 12;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

UINT RtfClipboardFormat() {
  static const UINT format = TClipboard::RegisterFormat(kRtfClipboardFormat);
  return format;
}

// Holds the clipboard open for a scope, so several formats go on at once and it is closed on every
// path.
class TClipboardHold {
 public:
  TClipboardHold() { Clipboard().Open(); }
  ~TClipboardHold() { Clipboard().Close(); }
  TClipboardHold(const TClipboardHold&) = delete;
  TClipboardHold& operator=(const TClipboardHold&) = delete;
};

std::string ClipboardBlock(std::string written) {
  written.append(kBlockTerminator + kBlockSlack, '\0');
  return written;
}

// Plain text goes on as the active code page's bytes, from which Windows makes the Unicode form.
// Text with letters of other scripts comes from the writer as UTF-8: it goes on as Unicode, and the
// bytes beside it hold what the active code page can show of it.
void PutPlainText(std::string text) {
  if (text.starts_with(kUtf8Mark)) {
    text.resize(std::min(text.find('\0'), text.size()));
    if (const std::optional<std::u16string> wide =
            DecodeUtf8(std::string_view(text).substr(kUtf8Mark.size()))) {
      const std::string units(reinterpret_cast<const char*>(wide->data()), wide->size() * sizeof(char16_t));
      Clipboard().SetAsBytes(CF_UNICODETEXT, ClipboardBlock(units));
      text = ActiveCodePage().FromUtf16(*wide);
    }
  }
  Clipboard().SetAsBytes(CF_TEXT, ClipboardBlock(std::move(text)));
}

// A multi-paragraph selection that starts or ends inside a table row takes the whole row, so the
// copy is a complete table.
void WidenToTableRows(TWPRTFTextInput& doc) {
  const bool reversed = StandsBefore(doc.SelEnd, doc.SelAnchor);
  TTextPosition& first = reversed ? doc.SelEnd : doc.SelAnchor;
  TTextPosition& last = reversed ? doc.SelAnchor : doc.SelEnd;
  if (first.Par == last.Par) return;
  while (first.Par->Prev != nullptr && (first.Par->Flags & parCellHasPrev))
    first = {first.Par->Prev, first.Par->Prev->FirstLine, 0};
  while (last.Par->Next != nullptr && (last.Par->Flags & parCellHasNext)) {
    TLine* line = LastLine(last.Par->Next);
    last = {last.Par->Next, line, line->Length};
  }
}

bool InsideOneCell(const TWPRTFTextInput& doc) {
  return doc.Cursor.Par != nullptr && (doc.Cursor.Par->Flags & parInTable) &&
         doc.SelAnchor.Par == doc.SelEnd.Par;
}

// The object as its object stream, and its picture for other programs.
bool CopyObject(TWPObject& object) {
  const TClipboardHold hold;
  if (!CopyObjectToClipboard(object)) return false;
  UINT format = 0;
  HANDLE picture = nullptr;
  if (ObjectClipboardData(object, format, picture)) Clipboard().SetAsHandle(format, picture);
  return true;
}

}  // namespace

// ---- Copy and cut ----

void TWPCustomRtfEdit::CopyToClipboard() {
  CopySelection();
}

bool TWPCustomRtfEdit::CopySelection() {
  CopyAllowed_ = true;
  if (OnBeforeCopyEvent) OnBeforeCopyEvent(this, CopyAllowed_);
  if (!CopyAllowed_) return false;
  TWPRTFTextInput& doc = Document();
  try {
    if (TWPObject* object = ObjectEnv_->GetSelectedObject()) return CopyObject(*object);
    return doc.HasSelection() && CopyText();
  } catch (const std::exception&) {
    // The clipboard could not be opened or filled: nothing reached it.
    return false;
  }
}

bool TWPCustomRtfEdit::CopyText() {
  TWPRTFTextInput& doc = Document();
  std::string rtf;
  std::string text;
  {
    const TScopedValue<TTextPosition> anchor(doc.SelAnchor, doc.SelAnchor);
    const TScopedValue<TTextPosition> end(doc.SelEnd, doc.SelEnd);
    WidenToTableRows(doc);
    // Protected text stays protected on the clipboard unless the editor's rule drops the mark.
    const TScopedValue<bool> clipboardMode(doc.ClipboardCopy,
                                           (doc.ProtectedProp & ppDontCopyProtectedAttribute) != 0);
    const TScopedValue<bool> insideCell(doc.CopyInsideCell, InsideOneCell(doc));
    if (!(ClipboardOptions & wpcoDontCopyRTF)) rtf = SelectionWrittenAs(doc, "RTF");
    if (!(ClipboardOptions & wpcoDontCopyANSI)) text = SelectionWrittenAs(doc, "ANSI");
  }
  const TClipboardHold hold;
  Clipboard().Clear();
  if (!rtf.empty()) Clipboard().SetAsBytes(RtfClipboardFormat(), ClipboardBlock(std::move(rtf)));
  if (!text.empty()) PutPlainText(std::move(text));
  return Clipboard().HasFormat(RtfClipboardFormat()) || Clipboard().HasFormat(CF_TEXT);
}

void TWPCustomRtfEdit::CutToClipboard() {
  TWPRTFTextInput& doc = Document();
  if (ObjectEnv_->GetSelectedObject() != nullptr) {
    if (!CopySelection()) return;
    // The object that was copied goes, whichever way it was selected.
    RunDeletion([&] {
      ObjectEnv_->DeleteObjectRecord(ObjectEnv_->SelectedRecord());
      return true;
    });
    return;
  }
  if (!SelectsText(doc)) return;
  // A refused copy, or one that put nothing on the clipboard, must not lose the text.
  if (!CopySelection() || !MayEditAtCursor()) return;
  RunDeletion([&] { return doc.DeleteSelection(); });
  doc.ScrollToCursor();
  Invalidate();
}

bool TWPCustomRtfEdit::MayEditAtCursor() {
  const TParagraph* par = Document().Cursor.Par;
  return !(EditOptions_ & wpNoEditOutsideTable) || (par != nullptr && (par->Flags & parInTable));
}

// ---- Paste ----

void TWPCustomRtfEdit::PasteFromClipboard() {
  if (GetReadOnly() || !MayEditAtCursor()) return;
  RunEdit([&] {
    bool changed = false;
    {
      TWPRTFTextInput& doc = Document();
      const TClipboardHold hold;
      const TScopedValue<TWPSetGaugeValueEvent> gauge(doc.OnSetGaugeValue, nullptr);
      const TPaintSuspension painting(doc.PaintLock);
      const bool text = PasteText();
      const bool object = PasteObject();
      changed = text || object || (!(ClipboardOptions & wpcoDontPasteGraphics) && PastePicture());
    }
    FinishTransfer();
    return changed;
  });
}

bool TWPCustomRtfEdit::PasteText() {
  std::string bytes;
  std::string readerClass;
  // The data counts up to its first zero byte, within its memory block.
  const auto take = [&](UINT format, const std::string& reader) {
    if (!Clipboard().HasFormat(format)) return false;
    bytes = Clipboard().AsBytes(format);
    bytes.resize(std::min(bytes.find('\0'), bytes.size()));
    readerClass = reader;
    return !bytes.empty();
  };
  const TDefaultReaderWriter& names = DefaultReaderWriter();
  const bool found =
      (!(ClipboardOptions & wpcoDontPasteRTF) && take(RtfClipboardFormat(), names.RTFReaderName)) ||
      (!(ClipboardOptions & wpcoDontPasteANSI) && take(CF_TEXT, names.TextReaderName));
  if (!found) return false;
  bytes.push_back('\0');
  TWPRTFTextInput& doc = Document();
  if (doc.SaveForUNDO) doc.SaveForUNDO(this);
  TMemoryStream stream(bytes);
  TPasteState state(doc, OnBeforePasteEvent, ClipboardOptions & kPasteRules, kPasteUndoKind);
  return ReadAsPaste(doc, stream, readerClass, state);
}

bool TWPCustomRtfEdit::PasteObject() {
  std::unique_ptr<TWPObject> object;
  try {
    object = PasteObjectFromClipboard(&Document());
  } catch (const std::exception&) {
    // A damaged object stream is discarded.
    return false;
  }
  if (object == nullptr) return false;
  const std::string name = object->ObjName;
  const int tag = object->ObjTag;
  const std::string streamName = object->StreamName;
  return ObjectEnv_->InsertObjectEx(std::move(object), name, tag, streamName) != 0;
}

bool TWPCustomRtfEdit::PastePicture() {
  try {
    TPicture picture;
    if (!Clipboard().AssignTo(picture) || picture.Graphic() == nullptr || picture.Graphic()->Empty())
      return false;
    TWPPictureHolder holder(picture);
    return ObjectEnv_->InsertGraphic(holder) != 0;
  } catch (const std::exception&) {
    // A picture that cannot be read is left out; the rest of the paste stands.
    return false;
  }
}

void TWPCustomRtfEdit::FinishTransfer() {
  Text_->Positions().Forget();
  Reformat();
  Invalidate();
}

// ---- Edit state ----

void TWPCustomRtfEdit::UpdateEditState() {
  bool filled = false;
  for (UINT format : {static_cast<UINT>(CF_METAFILEPICT), static_cast<UINT>(CF_BITMAP),
                      TPicture::PictureClipboardFormat(), static_cast<UINT>(CF_TEXT), RtfClipboardFormat()})
    filled = filled || Clipboard().HasFormat(format);
  DoEditState(this, Document().HasSelection(), filled);
}

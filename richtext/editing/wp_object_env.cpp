#include "richtext/editing/wp_object_env.h"

#include <algorithm>

#include "base/scoped_value.h"
#include "richtext/editing/double_byte_place.h"
#include "richtext/editing/frame_drag.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/layout/paint_mode.h"
#include "richtext/layout/whole_box_change.h"
#include "richtext/model/undo_snapshot_scope.h"
#include "richtext/model/wp_object.h"

namespace {

// The object placeholders among the special texts a document can mark for reformatting.
constexpr std::uint32_t kObjectTextKind = 0x20000;
// What the control shows for a deleted object, and for one moved or resized.
constexpr TWPUndoKind kObjectDeletedReported = 15;
constexpr TWPUndoKind kObjectMovedReported = 14;

bool IsPlaceholderOf(const TLine& line, int i, int id) {
  return line.Text[i] == kObjectChar && line.Attrs != nullptr && (line.Attrs[i].Style & afsIsObject) &&
         line.Attrs[i].Tag == id;
}

}  // namespace

TWPObjectEnv::TWPObjectEnv(TWPRTFTextInput& layer, std::unique_ptr<TWPObjectFrameView> frame)
    : Layer_(layer), Frame_(std::move(frame)) {
  Layer_.ObjectEnv = this;
}

TWPObjectEnv::~TWPObjectEnv() {
  if (Layer_.ObjectEnv == this) Layer_.ObjectEnv = nullptr;
}

void TWPObjectEnv::ResizeObject(TTextObj* record, int widthTW, int heightTW) {
  if (record == nullptr) return;
  record->WidthTW = widthTW;
  record->HeightTW = heightTW;
  if (IsFloating(*record)) {
    Layer_.UpdateObjects(record->Object);
    Layer_.Invalidate();
    return;
  }
  TScopedValue<std::uint16_t> onlyThis(Layer_.InvalidateObjectId, record->Id);
  Layer_.InvalidateSpecialText(kObjectTextKind);
  if (ReformatControl) ReformatControl();
}

void TWPObjectEnv::UpdateObjectSizes(TWPObject* object) {
  if (UpdatingSizes_) return;
  TScopedValue<bool> updating(UpdatingSizes_, true);
  for (TTextObj* record = Layer_.FirstObject(); record != nullptr; record = record->Next) {
    auto* owned = dynamic_cast<TWPObject*>(record->Object);
    if (owned == nullptr || (object != nullptr && owned != object)) continue;
    TScopedValue<TTextObj*> current(owned->Record, record);
    ResizeObject(record, owned->WidthTW, owned->HeightTW);
  }
}

TTextObj* TWPObjectEnv::ObjectAt(int x, int y) {
  TTextObj* record = Layer_.ObjectInDocumentAt(x, y);
  if (auto* object = record != nullptr ? dynamic_cast<TWPObject*>(record->Object) : nullptr) {
    object->Record = record;
    object->Text.clear();
  }
  return record;
}

void TWPObjectEnv::SelectObject(TTextObj* record) {
  if (record != Selected_) Deselect();
  if (record == nullptr) return;
  Selected_ = record;
  PlaceFrame();
}

void TWPObjectEnv::Deselect() {
  if (Frame_) {
    Frame_->SetFramedObject(nullptr, nullptr);
    Frame_->Hide();
  }
  Selected_ = nullptr;
  Layer_.SelectedObjectComponent = nullptr;
}

void TWPObjectEnv::PlaceFrame() {
  if (!Frame_ || (Layer_.PaintMode & PaintModeBit::Printing) || Selected_ == nullptr ||
      (Layer_.ViewOptions & wpHideObjectFrame))
    return;
  auto* object = dynamic_cast<TWPObject*>(Selected_->Object);
  Frame_->SetFramedObject(object, Selected_);
  Layer_.SelectedObjectComponent = Selected_->Object;
  if (Selected_->Object == nullptr) return;
  Selected_->Object->Record = Selected_;
  Selected_->Object->UpdateScreenRect();
  if (!Frame_->Dragging())
    Frame_->ShowHandles((Layer_.EditOptions & wpObjectResizingWidth) != 0,
                        (Layer_.EditOptions & wpObjectResizingHeight) != 0,
                        (Layer_.EditOptions & wpObjectResizingKeepRatio) != 0);
  const TWPObjectBase& shown = *Selected_->Object;
  Frame_->ShowAt(
      FrameAroundObject({shown.ScreenLeft, shown.ScreenTop, shown.ScreenRight, shown.ScreenBottom}));
}

TWPObject* TWPObjectEnv::GetSelectedObject() const {
  return Selected_ != nullptr ? dynamic_cast<TWPObject*>(Selected_->Object) : nullptr;
}

void TWPObjectEnv::DeleteSelected() {
  if (Layer_.SelectedObjectId == 0) return;
  const int id = Layer_.SelectedObjectId;
  // The document lets go of the record (and its frame) before the record is freed.
  Layer_.SelectObject(nullptr);
  DeleteObjectRecord(Layer_.FindObject(id));
  Layer_.InvalidateVisible();
}

void TWPObjectEnv::DeleteObjectRecord(TTextObj* record) {
  Deselect();
  if (record != nullptr) Layer_.DeleteObjectEverywhere(record->Id);
}

void TWPObjectEnv::MoveFrame(int dx, int dy) {
  if (!Frame_ || !Frame_->Showing()) return;
  const int offset = Layer_.LayoutToScreen(Layer_.YOffset);
  if (dy < 0 && -dy > offset) dy = -offset;
  Frame_->MoveBy(dx, -dy);
}

void TWPObjectEnv::SetShowObjects(bool show) {
  if (Layer_.HideObjects == !show) return;
  Layer_.HideObjects = !show;
  UpdateActivatedObjects();
  Layer_.Invalidate();
}

void TWPObjectEnv::UpdateActivatedObjects() {
  for (TTextObj* record = Layer_.FirstObject(); record != nullptr; record = record->Next) {
    auto* object = dynamic_cast<TWPObject*>(record->Object);
    if (object != nullptr && object->IsActivated()) object->Deactivate();
  }
}

void TWPRTFTextInput::DeleteObjectEverywhere(int id) {
  TTextObj* record = FindObject(id);
  if (record == nullptr) return;
  NewUndoGroup();
  SaveUndo(Cursor.Par, ukSnapshot, kObjectDeletedReported);
  // The document lets go of the object first, so no selection is left naming a freed record.
  if (SelectedObjectRecord == record || SelectedObjectId == id) SelectObject(nullptr);
  const bool floating = IsFloating(*record);
  DeleteObject(id);
  if (floating) Invalidate();
  RemoveObjectPlaceholders(id);
}

void TWPRTFTextInput::MoveObjectInText(TTextObj* record, TParagraph* par, int position) {
  if (record == nullptr || par == nullptr || par->FirstLine == nullptr) return;
  // The place as it will read once the object's own placeholders before it are gone.
  int before = 0;
  int offset = 0;
  for (const TLine* line = par->FirstLine; line != nullptr && offset < position; line = line->Next)
    for (int i = 0; i < line->Length && offset < position; ++i, ++offset)
      if (IsPlaceholderOf(*line, i, record->Id)) ++before;
  position -= before;
  // A box that may not grow judges the move once it is whole: judged when the placeholder leaves,
  // it could bring back another text while `par` is still to be used.
  TWholeBoxChange change(*this);
  // The removal and the placing are one step: undone, the object stands where it stood. Without
  // the snapshot an undo of the step by step mode would bring back the text it was placed in and
  // not the placeholder it left.
  NewUndoGroup();
  TUndoSnapshotScope snapshot(*this, kObjectMovedReported);
  RemoveObjectPlaceholders(record->Id);
  TLine* line = par->FirstLine;
  while (line->Next != nullptr && position > line->Length) {
    position -= line->Length;
    line = line->Next;
  }
  Cursor = {par, line, std::clamp(position, 0, static_cast<int>(line->Length))};
  // Dropped between the two bytes of a double-byte character, the object goes after it.
  if (SecondByteAt(Cursor)) ++Cursor.Pos;
  InsertObject(record);
  LayoutText(nullptr);
}

bool TWPRTFTextInput::RemoveObjectPlaceholders(int id) {
  bool removed = false;
  for (TParagraph* par = FirstPar; par != nullptr; par = par->Next) {
    // The placeholders are flagged and then taken out whatever protects them: a deleted object's
    // placeholders go even where the user could not delete them one by one.
    bool flagged = false;
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; i < line->Length; ++i)
        if (IsPlaceholderOf(*line, i, id)) {
          line->Attrs[i].Style |= afsDelete;
          flagged = true;
        }
    if (!flagged) continue;
    RemoveDeletedChars(par);
    removed = true;
  }
  if (removed) Reformat(0);
  return removed;
}

void TWPRTFTextInput::ShowObjectFrame(TWPObjectBase* object) {
  if (ObjectEnv == nullptr) return;
  if (object != nullptr)
    ObjectEnv->SelectObject(object->Record);
  else
    ObjectEnv->Deselect();
}

void TWPRTFTextInput::MoveObjectFrame(int dx, int dy) {
  if (ObjectEnv != nullptr) ObjectEnv->MoveFrame(dx, dy);
}

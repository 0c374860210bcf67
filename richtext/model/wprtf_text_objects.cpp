// The document's chain of in-text object records and the freeing of the objects they hold.
#include <vector>

#include "base/ansi_string.h"
#include "base/scoped_value.h"
#include "richtext/model/chain_links.h"
#include "richtext/model/mul_div.h"
#include "richtext/model/special_text_property.h"
#include "richtext/model/wp_object_base.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr int kMaxObjectId = 65535;
constexpr int kSizeWithoutObject = 32;

// The ids of placeholders met, in a set that grows only as far as the largest of them: most texts
// hold few objects or none, and the set is taken on every layout.
void MarkPlaceholders(const TParagraph* first, std::vector<bool>& placed) {
  for (const TParagraph* par = first; par != nullptr; par = par->Next)
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; line->Attrs && i < line->Length; ++i) {
        if (!(line->Attrs[i].Style & afsIsObject)) continue;
        const std::size_t id = line->Attrs[i].Tag;
        if (id >= placed.size()) placed.resize(id + 1);
        placed[id] = true;
      }
}

bool IsPlaced(const std::vector<bool>& placed, std::size_t id) {
  return id < placed.size() && placed[id];
}

void MarkPlaceholdersOfStep(const TUndoRec& step, std::vector<bool>& placed) {
  ForEachCopy(step, [&](const TParagraph* first) { MarkPlaceholders(first, placed); });
}

}  // namespace

std::uint16_t TWPRTFText::NextObjectId() const {
  int largest = 0;
  for (const TTextObj* record = FirstObject_; record != nullptr; record = record->Next)
    largest = std::max<int>(largest, record->Id);
  if (largest < kMaxObjectId) return static_cast<std::uint16_t>(largest + 1);
  // Ids have reached the top: take the first one no record has, never 0.
  std::vector<bool> taken(kMaxObjectId + 1, false);
  for (const TTextObj* record = FirstObject_; record != nullptr; record = record->Next)
    taken[record->Id] = true;
  for (int id = 1; id <= kMaxObjectId; ++id)
    if (!taken[id]) return static_cast<std::uint16_t>(id);
  return 0;
}

TTextObj* TWPRTFText::AddObject(TWPObjectBase* object) {
  const std::uint16_t id = NextObjectId();
  if (id == 0) return nullptr;
  auto* record = new TTextObj;
  record->Object = object;
  record->Id = id;
  record->Layer = ShownLayer();
  if (object != nullptr && object->Document == nullptr) object->Document = this;
  if (FirstObject_ == nullptr)
    FirstObject_ = record;
  else
    JoinLinks(ChainEnd(FirstObject_), record);
  return record;
}

TTextObj* TWPRTFText::FindObject(int id) const {
  if (id == 0) return nullptr;
  for (TTextObj* record = FirstObject_; record != nullptr; record = record->Next)
    if (record->Id == id) return record;
  return nullptr;
}

TTextObj* TWPRTFText::FindObjectByName(std::string_view name) const {
  for (TTextObj* record = FirstObject_; record != nullptr; record = record->Next)
    if (record->Object != nullptr && AnsiSameText(record->Object->ObjName, name)) return record;
  return nullptr;
}

TWPObjectBase* TWPRTFText::FindObjectComponentByName(std::string_view name) const {
  TTextObj* record = FindObjectByName(name);
  return record != nullptr ? record->Object : nullptr;
}

void TWPRTFText::UnlinkRecord(TTextObj* record) {
  if (FirstObject_ == record) FirstObject_ = record->Next;
  Unlink(record);
}

int TWPRTFText::ReferenceCount(const TWPObjectBase* object) const {
  int count = 0;
  for (const TTextObj* record = FirstObject_; record != nullptr; record = record->Next)
    if (record->Object == object) ++count;
  return count;
}

bool TWPRTFText::RunDestroyingHooks(TWPObjectBase* object) {
  bool free = true;
  if (object->OnDestroying) object->OnDestroying(object, free);
  if (free && OnTextObjectDestroying && EditorControl != nullptr &&
      (EditorControl->ComponentState & csDestroying) == 0)
    OnTextObjectDestroying(EditorControl, object);
  if (free && ObjectGoneHook) ObjectGoneHook(object);
  return free;
}

void TWPRTFText::ObjectDestroyed(TWPObjectBase* object) {
  if (ObjectGoneHook) ObjectGoneHook(object);
  for (TTextObj* record = FirstObject_; record != nullptr; record = record->Next)
    if (record->Object == object) record->Object = nullptr;
}

bool TWPRTFText::FreeObject(TWPObjectBase* object) {
  // A record that still holds the object keeps it.
  if (object == nullptr || ReferenceCount(object) > 0) return false;
  if (!RunDestroyingHooks(object)) {
    object->Record = nullptr;
    return false;
  }
  delete object;
  return true;
}

bool TWPRTFText::DeleteObject(int id) {
  TTextObj* record = FindObject(id);
  if (record == nullptr) return false;
  // An older undo step that brings a placeholder of it back needs the record and its object: the
  // record stays, unplaced, until collecting unused objects finds no step that names it.
  const std::vector<bool> placed = CurrentLayer == kBodyLayer ? PlacedInUndoSteps() : std::vector<bool>{};
  if (IsPlaced(placed, static_cast<std::size_t>(id))) {
    record->InTextMark = false;
    return true;
  }
  TWPObjectBase* object = record->Object;
  UnlinkRecord(record);
  delete record;
  FreeObject(object);
  return true;
}

void TWPRTFText::ClearObjects() {
  // The chain is taken out first, so every record goes even when a hook raises.
  TTextObj* chain = FirstObject_;
  FirstObject_ = nullptr;
  if (RestoringFromUndo) KeepRecordsOfUndoSteps(chain);
  struct TRecordsGuard {
    TTextObj*& Head;
    ~TRecordsGuard() {
      while (Head != nullptr) {
        TTextObj* next = Head->Next;
        delete Head;
        Head = next;
      }
    }
  } guard{chain};
  for (TTextObj* record = chain; record != nullptr; record = record->Next) {
    TWPObjectBase* object = record->Object;
    // A kept record still holds it.
    if (object == nullptr || ReferenceCount(object) > 0) continue;
    for (TTextObj* other = record; other != nullptr; other = other->Next)
      if (other->Object == object) other->Object = nullptr;
    if (RunDestroyingHooks(object)) {
      object->Document = nullptr;
      delete object;
    }
  }
}

// While a snapshot is restored, the records that placeholders in older undo steps' copies name stay in
// the document: undoing those steps brings the placeholders back.
void TWPRTFText::KeepRecordsOfUndoSteps(TTextObj*& chain) {
  const std::vector<bool> placed = PlacedInUndoSteps();
  TTextObj* kept = nullptr;
  for (TTextObj* record = chain; record != nullptr;) {
    TTextObj* next = record->Next;
    if (IsPlaced(placed, record->Id)) {
      if (chain == record) chain = next;
      Unlink(record);
      JoinLinks(kept, record);
      if (FirstObject_ == nullptr) FirstObject_ = record;
      kept = record;
    }
    record = next;
  }
}

void TWPRTFText::ResetObjectMarks() {
  for (TTextObj* record = FirstObject_; record != nullptr; record = record->Next)
    if (record->Layer == ShownLayer() && record->AnchorKind == kAnchorInText) record->InTextMark = false;
}

std::uint8_t TWPRTFText::ShownLayer() const {
  if (LockedText_ == nullptr) return CurrentLayer;
  return LockedText_->Kind == kHeaderText ? kHeaderLayer : kFooterLayer;
}

// Placeholders in the other texts of a layer: several headers (or footers) share one layer, and the
// layout marks only the text it shows.
std::vector<bool> TWPRTFText::PlacedInOtherTexts(std::uint8_t layer) const {
  if (layer == kBodyLayer) return PlacedInUndoSteps();
  std::vector<bool> placed;
  const std::uint8_t kind = layer == kHeaderLayer ? kHeaderText : kFooterText;
  for (const TWPSpecialTextProperty* text : SpecialTexts_) {
    if (text->Kind != kind || text->First == FirstPar) continue;
    MarkPlaceholders(text->First, placed);
  }
  return placed;
}

// An undo step that brings a placeholder back needs its record.
std::vector<bool> TWPRTFText::PlacedInUndoSteps() const {
  std::vector<bool> placed;
  for (const auto& step : UndoSteps_) MarkPlaceholdersOfStep(*step, placed);
  if (HistoryMark_)
    for (const auto& step : HistoryMark_->TakenUndo) MarkPlaceholdersOfStep(*step, placed);
  return placed;
}

std::vector<TTextObj*> TWPRTFText::UnusedObjects() const {
  const int paragraphs = IsEmpty() ? -1 : CountParagraphs();
  const std::uint8_t layer = ShownLayer();
  const std::vector<bool> placedElsewhere = PlacedInOtherTexts(layer);
  std::vector<TTextObj*> unused;
  for (TTextObj* record = FirstObject_; record != nullptr; record = record->Next)
    if (record->Layer == layer &&
        ((record->AnchorKind == kAnchorInText && !record->InTextMark &&
          !IsPlaced(placedElsewhere, record->Id)) ||
         (record->AnchorKind == kAnchorParagraph && record->AnchorPar > paragraphs)))
      unused.push_back(record);
  return unused;
}

void TWPRTFText::MarkPlaceholdersInText() {
  std::vector<bool> placed;
  MarkPlaceholders(FirstPar, placed);
  for (const TWPSpecialTextProperty* text : SpecialTexts_) MarkPlaceholders(text->First, placed);
  for (TTextObj* record = FirstObject_; record != nullptr; record = record->Next)
    if (IsPlaced(placed, record->Id)) record->InTextMark = true;
}

void TWPRTFText::CollectUnusedObjects() {
  for (TTextObj* record : UnusedObjects()) {
    TWPObjectBase* object = record->Object;
    UnlinkRecord(record);
    delete record;
    FreeObject(object);
  }
}

void TWPRTFText::DeleteAnchoredObjects(int n) {
  for (TTextObj* record = FirstObject_; record != nullptr;) {
    TTextObj* next = record->Next;
    if (record->Layer == ShownLayer() && record->AnchorKind == kAnchorParagraph && record->AnchorPar == n) {
      TWPObjectBase* object = record->Object;
      UnlinkRecord(record);
      delete record;
      FreeObject(object);
    }
    record = next;
  }
}

void TWPRTFText::ShiftObjectAnchors(int n, bool inserted) {
  for (TTextObj* record = FirstObject_; record != nullptr; record = record->Next)
    if (record->Layer == ShownLayer() && record->AnchorKind == kAnchorParagraph && record->AnchorPar >= n)
      record->AnchorPar += inserted ? 1 : -1;
}

void TWPRTFText::CalcObjectSize(TTextObj* record) const {
  if (record == nullptr) return;
  const TWPObjectBase* object = record->Object;
  if (record->WidthTW == 0) record->WidthTW = object != nullptr ? object->WidthTW : kSizeWithoutObject;
  if (record->HeightTW == 0) record->HeightTW = object != nullptr ? object->HeightTW : kSizeWithoutObject;
  record->DevWidth = WPMulDiv(record->WidthTW, Header.XPixelsPerInch, kTwipsPerInch);
  record->DevHeight = WPMulDiv(record->HeightTW, Header.YPixelsPerInch, kTwipsPerInch);
}

void TWPRTFText::CheckObjectProperties() {
  for (TTextObj* record = FirstObject_; record != nullptr; record = record->Next) {
    TWPObjectBase* object = record->Object;
    if (object == nullptr || object->Checked) continue;
    TScopedValue current(object->Record, record);
    bool callAgain = false;
    if (OnTextObjectCheckProperties) OnTextObjectCheckProperties(object, callAgain);
    if (!callAgain) object->Checked = true;
  }
}

void TWPRTFText::InitOutlineLevels() {
  struct TLevelLook {
    TWPNumberStyle Style;
    const char* Before;
    const char* After;
  };
  static constexpr TLevelLook kLooks[kOutlineLevels] = {
      {wp_lg_i, "", "."}, {wp_lg_a, "", "."}, {wp_1, "", "."},  {wp_a, "", ")"},  {wp_1, "(", ")"},
      {wp_a, "(", ")"},   {wp_i, "(", ")"},   {wp_a, "(", ")"}, {wp_1, "(", ")"},
  };
  constexpr int kLevelIndent = 720;
  for (int i = 0; i < kOutlineLevels; ++i) {
    TNumberLevel& level = OutlineLevels[static_cast<std::size_t>(i)];
    level = TNumberLevel{};
    level.Style = kLooks[i].Style;
    level.SetBefore(kLooks[i].Before);
    level.SetAfter(kLooks[i].After);
    level.Indent = kLevelIndent;
    OutlineIndents[static_cast<std::size_t>(i)] = (i + 1) * kLevelIndent;
  }
}

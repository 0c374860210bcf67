// Putting objects into the text: pictures given by the class library, and objects of the engine.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "base/scoped_value.h"
#include "richtext/editing/object_fit.h"
#include "richtext/editing/picture_objects.h"
#include "richtext/editing/wp_graphic.h"
#include "richtext/editing/wp_object_env.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/layout/whole_box_change.h"
#include "richtext/model/mul_div.h"
#include "richtext/model/text_fields.h"
#include "richtext/model/twips.h"
#include "richtext/model/wp_object.h"
#include "richtext/model/wp_object_image.h"

namespace {

// What the control shows for an inserted object.
constexpr TWPUndoKind kObjectInsertedReported = 13;
constexpr std::size_t kExtraTextLength = 60;
constexpr WrtStyle kNotWithObjects = afsIsInsertpoint | afsAutomatic | afsBookmark;

// The bitmap or metafile a source stands for; null for a holder of anything else. Raises for
// sources that are neither graphics nor holders.
TWPGraphic* GraphicOf(TPersistent& source) {
  if (auto* graphic = dynamic_cast<TWPGraphic*>(&source)) return graphic;
  if (auto* holder = dynamic_cast<TWPGraphicHolder*>(&source)) return holder->HeldGraphic();
  RaiseObjectMessage(kNotAnObjectMessage);
}

}  // namespace

bool TWPObjectEnv::StartInsertion() {
  if (ChangeCheck && !ChangeCheck()) return false;
  Layer_.NewUndoGroup();
  Layer_.SaveUndo(Layer_.Cursor.Par, ukSnapshot, kObjectInsertedReported);
  return true;
}

TWPObject* TWPObjectEnv::ReusableObject(const std::string& name) const {
  if (name.empty()) return nullptr;
  TTextObj* record = Layer_.FindObjectByName(name);
  return record != nullptr ? dynamic_cast<TWPObject*>(record->Object) : nullptr;
}

int TWPObjectEnv::InsertGraphic(TPersistent& source) {
  return InsertObjectEx(source, {}, 0, {});
}

int TWPObjectEnv::InsertObjectEx(TPersistent& source, const std::string& name, int tag,
                                 const std::string& streamName) {
  if (!StartInsertion()) return 0;
  TWPGraphic* graphic = GraphicOf(source);
  if (graphic == nullptr) return 0;
  if (TWPObject* existing = ReusableObject(name)) {
    if (auto* picture = dynamic_cast<TWPOImageObject*>(existing)) graphic->GiveTo(*picture);
    PrepareObject(*existing, name, tag, streamName);
    return PlaceObject(existing, name, tag);
  }
  std::unique_ptr<TWPObject> object = MakePictureObject(*graphic, Layer_.ScreenPixelsPerInch());
  PrepareObject(*object, name, tag, streamName);
  return PlaceObject(object.release(), name, tag);
}

int TWPObjectEnv::InsertObjectEx(std::unique_ptr<TWPObject> object, const std::string& name, int tag,
                                 const std::string& streamName) {
  if (object == nullptr || !StartInsertion()) return 0;
  // An existing object of the name is placed again; the one given goes.
  if (TWPObject* existing = ReusableObject(name)) {
    object.reset();
    PrepareObject(*existing, name, tag, streamName);
    return PlaceObject(existing, name, tag);
  }
  PrepareObject(*object, name, tag, streamName);
  return PlaceObject(object.release(), name, tag);
}

void TWPObjectEnv::SetPendingFieldSize(int widthTW, int heightTW) {
  PendingFieldSize_ = {true, widthTW, heightTW};
}

void TWPObjectEnv::PrepareObject(TWPObject& object, const std::string& name, int tag,
                                 const std::string& streamName) {
  const bool field = dynamic_cast<TWPObjectField*>(&object) != nullptr;
  if (field) SizeFieldAsTyped(object);
  object.ObjName = name;
  object.StreamName = streamName;
  if (tag != 0) object.ObjTag = tag;
  bool callAgain = false;
  if (Layer_.OnTextObjectCheckProperties) Layer_.OnTextObjectCheckProperties(&object, callAgain);
  object.Checked = !callAgain;
  if (field) TakePendingFieldSize(object);
}

void TWPObjectEnv::SizeFieldAsTyped(TWPObject& field) const {
  const TAttr& typed = Layer_.CurrentAttr;
  // The cached size is in layout units: twips already at 1440 per inch, else screen pixels.
  const int perInch = Layer_.ScreenResMode == rm1440 ? kTwipsPerInch : Layer_.ScreenPixelsPerInch();
  field.WidthTW = std::max(0, WPMulDiv(typed.Width, kTwipsPerInch, perInch));
  field.HeightTW = std::max(0, WPMulDiv(typed.Height, kTwipsPerInch, perInch));
}

void TWPObjectEnv::TakePendingFieldSize(TWPObject& field) {
  if (!PendingFieldSize_.Given) return;
  const TPendingFieldSize pending = std::exchange(PendingFieldSize_, {});
  const int width = field.WidthTW;
  const int height = field.HeightTW;
  if (pending.WidthTW > 0) field.SetWidthTW(pending.WidthTW);
  if (pending.HeightTW > 0) field.SetHeightTW(pending.HeightTW);
  // A side to keep the proportions needs the other given and the field's own shape to follow.
  if (pending.WidthTW == -1 && pending.HeightTW > 0 && height > 0)
    field.SetWidthTW(WPMulDiv(pending.HeightTW, width, height));
  if (pending.HeightTW == -1 && pending.WidthTW > 0 && width > 0)
    field.SetHeightTW(WPMulDiv(pending.WidthTW, height, width));
}

int TWPObjectEnv::PlaceObject(TWPObject* object, const std::string& name, int tag) {
  const std::string extra = object->Extra.substr(0, kExtraTextLength);
  int id = 0;
  // A box that may not grow judges the insertion once it is whole: judged when the placeholder is
  // typed, it could take the text back and free the object while it is still being placed.
  TWholeBoxChange change(Layer_);
  TTextObj* record = Layer_.AddTextObject(id, object, object->HeightTW, object->WidthTW);
  if (record == nullptr) return 0;
  record->Tag = name.empty() ? object->ObjTag : tag;
  record->ExtraText = extra;
  Layer_.LayoutText(nullptr);
  // Taken back, the record and its object are gone.
  if (change.End()) return 0;
  Layer_.Invalidate();
  return id;
}

TTextObj* TWPRTFTextInput::AddTextObject(int& id, TObject* object, int heightTW, int widthTW) {
  if (object == nullptr) return nullptr;
  auto* base = dynamic_cast<TWPObjectBase*>(object);
  if (base == nullptr) RaiseObjectMessage(kNotAnObjectMessage);
  TTextObj* record = AddObject(base);
  if (record == nullptr) {
    FreeObject(base);
    return nullptr;
  }
  auto* placed = dynamic_cast<TWPObject*>(base);
  if (placed != nullptr) {
    placed->Document = this;
    if (placed->ParentFont || placed->ParentColor) SelectAttrFont(&CurrentAttr);
  }
  record->WidthTW = widthTW;
  record->HeightTW = heightTW;
  CalcObjectSize(record);
  id = record->Id;
  record->AnchorKind = kAnchorInText;
  InsertObject(record);
  // The object takes the size its record got fitted to.
  if (placed != nullptr) {
    placed->WidthTW = record->WidthTW;
    placed->HeightTW = record->HeightTW;
  }
  return record;
}

void TWPRTFTextInput::InsertObject(TTextObj* record) {
  record->AnchorKind = kAnchorInText;
  TScopedValue<bool> inserting(ObjectInsertion, true);
  const TTwipsSize size =
      FitToPrintableArea({record->WidthTW, record->HeightTW}, Header.LayoutTextWidth(),
                         Header.LayoutHeight() - Header.GetTopMargin() - Header.GetBottomMargin());
  record->WidthTW = size.Width;
  record->HeightTW = size.Height;
  CurrentAttr.Tag = record->Id;
  CurrentAttr.Width = CachedDeviceSize(size.Width, Header.XPixelsPerInch);
  CurrentAttr.Height = CachedDeviceSize(size.Height, Header.YPixelsPerInch);
  record->DevWidth = CurrentAttr.Width;
  record->DevHeight = CurrentAttr.Height;
  CurrentAttr.Style = (CurrentAttr.Style | afsIsObject) & ~kNotWithObjects;
  // The typing attribute is an object's only while its placeholder is typed, also when that throws.
  struct TRestoreTyping {
    TAttr& Attr;
    ~TRestoreTyping() {
      Attr.Tag = 0;
      Attr.Style &= ~static_cast<WrtStyle>(afsIsObject);
    }
  } restore{CurrentAttr};
  InputText(std::string_view(&kObjectChar, 1));
}

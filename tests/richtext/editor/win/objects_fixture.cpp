#include "tests/richtext/editor/win/objects_fixture.h"

#include "richtext/editing/wp_object_env.h"
#include "richtext/editing/wprtf_text_input.h"
#include "tests/support/win/win_test_support.h"

namespace {

constexpr int kObjectWidthTW = 1500;  // 100 pixels at 96 per inch
constexpr int kObjectHeightTW = 750;

}  // namespace

TControlledObject::TControlledObject() {
  Control.Tag = reinterpret_cast<std::intptr_t>(this);
}

TTextObj* TObjectForm::Insert(std::unique_ptr<TWPObject> object, const std::string& streamName) {
  object->WidthTW = kObjectWidthTW;
  object->HeightTW = kObjectHeightTW;
  object->SizeGiven = true;
  const int id = Edit().GetObjectEnv().InsertObjectEx(std::move(object), "", 0, streamName);
  Edit().Reformat();
  Edit().Invalidate();
  wintest::Pump();
  return Doc().FindObject(id);
}

TControlledObject* TObjectForm::InsertControlled(TTextObj*& record) {
  auto owned = std::make_unique<TControlledObject>();
  TControlledObject* object = owned.get();
  record = Insert(std::move(owned));
  return object;
}

TRect TObjectForm::ShownRect(const TTextObj* record) {
  TWPRTFTextInput& doc = Doc();
  TRect place;
  if (record == nullptr || !doc.ObjectCanvasRect(*record, place)) return {};
  return {doc.LayoutToScreen(place.Left), doc.LayoutToScreen(place.Top), doc.LayoutToScreen(place.Right),
          doc.LayoutToScreen(place.Bottom)};
}

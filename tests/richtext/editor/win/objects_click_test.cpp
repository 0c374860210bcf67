#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/model/text_fields.h"
#include "tests/richtext/editor/win/objects_fixture.h"
#include "tests/support/win/mouse.h"

namespace {

// Clicks on one object at the given clock times (milliseconds).
struct TClickCase {
  const char* Name;
  std::vector<std::uint64_t> Times;
  bool Selected;
  int Activations;
};

const TClickCase kClickCases[] = {
    {"OneClickSelects", {1000}, true, 0},
    {"TwoClicksWithinTheWindowActivate", {1000, 1499}, false, 1},
    {"TwoClicksApartToggleTwice", {1000, 1500}, false, 0},
    {"AThirdClickSoonAfterTheSecondActivates", {1000, 1600, 1700}, false, 1},
};

class ObjectClickTest : public ::testing::TestWithParam<TClickCase> {
 protected:
  wintest::TWatchdog Watchdog;
};

TEST_P(ObjectClickTest, ASecondClickWithinHalfASecondActivatesAndASingleOneTogglesTheSelection) {
  const TClickCase& c = GetParam();
  TObjectForm form;
  form.Load("ab^");
  TTextObj* record = nullptr;
  TControlledObject* object = form.InsertControlled(record);
  ASSERT_NE(record, nullptr);
  TWPCustomRtfEdit& edit = form.Edit();
  std::uint64_t now = 0;
  edit.ObjectClickClock = [&] { return now; };
  std::vector<bool> selectEvents;
  edit.SetOnTextObjectSelect([&](TObject* sender, TTextObj* pobj, bool selected) {
    EXPECT_EQ(sender, &edit);
    EXPECT_EQ(pobj, record);
    selectEvents.push_back(selected);
  });
  const TRect rect = form.PaintedRect(record);
  ASSERT_GT(rect.Width(), 0);

  for (std::uint64_t time : c.Times) {
    now = time;
    EXPECT_TRUE(edit.TextObjectClick(rect.Left + 5, rect.Top + 5, false));
  }

  EXPECT_EQ(record->Selected, c.Selected);
  EXPECT_EQ(object->Activations, c.Activations);
  EXPECT_EQ(object->IsActivated(), c.Activations > 0);
  EXPECT_EQ(selectEvents.size(), c.Times.size());
  EXPECT_EQ(selectEvents.back(), c.Selected);
  EXPECT_EQ(edit.LastActivatedObject(), object);
}

INSTANTIATE_TEST_SUITE_P(Clicks, ObjectClickTest, ::testing::ValuesIn(kClickCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ObjectClickEventTest, RealClicksOnAnObjectSelectItAndADoubleClickActivatesItWithoutMovingTheCursor) {
  wintest::TWatchdog watchdog;
  TObjectForm form;
  form.Load("ab^cd");
  TTextObj* record = nullptr;
  TControlledObject* object = form.InsertControlled(record);
  TWPCustomRtfEdit& edit = form.Edit();
  std::uint64_t now = 1000;
  edit.ObjectClickClock = [&] { return now; };
  int downs = 0;
  edit.OnTextObjectMouseDown = [&](TObject*, PTTextObj, TWPObject*, TMouseButton, TShiftState, int, int) {
    ++downs;
  };
  const std::string text = form.Dump();
  const TRect rect = form.PaintedRect(record);

  mouse::ClickAt(edit, rect.Left + 5, rect.Top + 5);
  EXPECT_TRUE(record->Selected);
  EXPECT_EQ(object->Activations, 0);
  EXPECT_EQ(downs, 1);

  now = 5000;
  mouse::DoubleClickAt(edit, rect.Left + 5, rect.Top + 5);
  EXPECT_EQ(object->Activations, 1);
  EXPECT_EQ(form.Dump(), text);
}

TEST(ObjectClickEventTest, AHandlerThatIgnoresTheClickKeepsTheSelectionAndFiresNoSelectEvent) {
  wintest::TWatchdog watchdog;
  TObjectForm form;
  form.Load("ab^");
  TTextObj* record = form.Insert(std::make_unique<TControlledObject>());
  TWPCustomRtfEdit& edit = form.Edit();
  int selects = 0;
  int clicks = 0;
  edit.SetOnTextObjectSelect([&](TObject*, TTextObj*, bool) { ++selects; });
  edit.OnTextObjectClick = [&](TObject*, PTTextObj pobj, TWPObject* obj, bool& ignore) {
    EXPECT_EQ(pobj, record);
    EXPECT_EQ(obj, record->Object);
    EXPECT_FALSE(ignore);
    ++clicks;
    ignore = true;
  };
  const TRect rect = form.PaintedRect(record);
  EXPECT_TRUE(edit.TextObjectClick(rect.Left + 5, rect.Top + 5, false));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(selects, 0);
  EXPECT_FALSE(record->Selected);
}

TEST(ObjectClickEventTest, AnEditClickReportsTheObjectsStateAndActivatesIt) {
  wintest::TWatchdog watchdog;
  TObjectForm form;
  form.Load("ab^");
  TTextObj* record = nullptr;
  TControlledObject* object = form.InsertControlled(record);
  TWPCustomRtfEdit& edit = form.Edit();
  std::vector<bool> edits;
  int clicks = 0;
  edit.SetOnTextObjectEdit([&](TObject*, PTTextObj pobj, bool editing) {
    EXPECT_EQ(pobj, record);
    edits.push_back(editing);
  });
  edit.OnTextObjectClick = [&](TObject*, PTTextObj, TWPObject*, bool&) { ++clicks; };
  const TRect rect = form.PaintedRect(record);
  EXPECT_TRUE(edit.TextObjectClick(rect.Left + 5, rect.Top + 5, true));
  EXPECT_EQ(edits, std::vector<bool>{false});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(object->Activations, 1);
}

TEST(ObjectClickEventTest, ATextFieldIsNoObjectForTheMouse) {
  wintest::TWatchdog watchdog;
  TObjectForm form;
  form.Load("ab^");
  auto field = std::make_unique<TWPObjectField>();
  field->FieldName = "PAGE";
  TTextObj* fieldRecord = form.Insert(std::move(field));
  ASSERT_NE(fieldRecord, nullptr);
  form.Edit().InsertText("cd");
  TTextObj* objectRecord = form.Insert(std::make_unique<TControlledObject>());
  TWPCustomRtfEdit& edit = form.Edit();
  const TRect object = form.PaintedRect(objectRecord);
  ASSERT_GT(object.Width(), 0);
  // Across the whole line only the object is found; clicks anywhere else go to the text.
  const int y = object.Bottom - 2;
  for (int x = 0; x < 400; ++x) {
    const bool onObject = x >= object.Left && x < object.Right;
    ASSERT_EQ(edit.TextObjectAt(x, y), onObject ? objectRecord : nullptr) << x;
    if (!onObject) {
      ASSERT_FALSE(edit.TextObjectClick(x, y, false)) << x;
    }
  }
  EXPECT_FALSE(fieldRecord->Selected);
}

TEST(ObjectMouseTest, MouseEventsOverAnObjectCarryThePointWithinItAndShowTheObjectCursor) {
  wintest::TWatchdog watchdog;
  TObjectForm form;
  form.Load("ab^");
  TTextObj* record = form.Insert(std::make_unique<TControlledObject>());
  TWPCustomRtfEdit& edit = form.Edit();
  std::vector<TPoint> points;
  auto remember = [&](TObject* sender, PTTextObj pobj, TWPObject*, TMouseButton, TShiftState, int x, int y) {
    EXPECT_EQ(sender, &edit);
    EXPECT_EQ(pobj, record);
    points.push_back({x, y});
  };
  edit.OnTextObjectMouseDown = remember;
  edit.OnTextObjectMouseMove = remember;
  edit.OnTextObjectMouseUp = remember;
  edit.TextObjectCursor = crHandPoint;
  const TRect rect = form.PaintedRect(record);

  TCursor cursor = crDefault;
  EXPECT_TRUE(edit.TextObjectMouseDown(mbLeft, TShiftState{}, rect.Left + 3, rect.Top + 2));
  EXPECT_TRUE(edit.TextObjectMouseMove(TShiftState{}, rect.Left + 7, rect.Top + 4, cursor));
  EXPECT_TRUE(edit.TextObjectMouseUp(mbLeft, TShiftState{}, rect.Right - 1, rect.Bottom - 1));
  EXPECT_EQ(cursor, crHandPoint);
  EXPECT_EQ(points, (std::vector<TPoint>{{3, 2}, {7, 4}, {rect.Width() - 1, rect.Height() - 1}}));

  // Beside the object the text takes the mouse.
  EXPECT_FALSE(edit.TextObjectMouseDown(mbLeft, TShiftState{}, rect.Right + 2, rect.Top + 2));
  EXPECT_EQ(points.size(), 3u);
}

// What the in-place control's Tag names.
enum class TTagged { Object, Nothing, ForeignObject };

struct TForwardCase {
  const char* Name;
  TTagged Tag;
  bool Fired;
};

const TForwardCase kForwardCases[] = {
    {"TheDocumentsObject", TTagged::Object, true},
    {"NoObject", TTagged::Nothing, false},
    {"AnObjectOfNoDocument", TTagged::ForeignObject, false},
};

class ObjectControlForwardingTest : public ::testing::TestWithParam<TForwardCase> {
 protected:
  wintest::TWatchdog Watchdog;
};

TEST_P(ObjectControlForwardingTest, AnInPlaceControlsEventsReachTheEditorOnlyForAnObjectOfItsText) {
  const TForwardCase& c = GetParam();
  TObjectForm form;
  form.Load("ab^");
  TTextObj* record = nullptr;
  TControlledObject* object = form.InsertControlled(record);
  TWPCustomRtfEdit& edit = form.Edit();
  // The control stands where the object is painted, as an activated object places it.
  TButton& control = object->Control;
  control.SetParent(&edit);
  const TRect rect = form.PaintedRect(record);
  control.SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
  TControlledObject foreign;
  if (c.Tag == TTagged::Nothing) control.Tag = 0;
  if (c.Tag == TTagged::ForeignObject) control.Tag = reinterpret_cast<std::intptr_t>(&foreign);

  std::vector<int> fired;
  edit.OnTextObjectMouseDown = [&](TObject* sender, PTTextObj pobj, TWPObject* obj, TMouseButton button,
                                   TShiftState, int x, int y) {
    EXPECT_EQ(sender, &edit);
    EXPECT_EQ(pobj, record);
    EXPECT_EQ(obj, object);
    EXPECT_EQ(button, mbRight);
    fired.push_back(x * 100 + y);
  };
  bool clickIgnore = false;
  edit.OnTextObjectClick = [&](TObject*, PTTextObj, TWPObject*, bool& ignore) {
    clickIgnore = ignore;
    fired.push_back(-1);
  };
  ASSERT_TRUE(control.OnMouseDown);
  control.OnMouseDown(&control, mbRight, TShiftState{}, 12, 34);
  control.OnClick(&control);

  const std::vector<int> expected = c.Fired ? std::vector<int>{1234, -1} : std::vector<int>{};
  EXPECT_EQ(fired, expected);
  // A forwarded click starts as ignored: the control's own click selects nothing.
  EXPECT_EQ(clickIgnore, c.Fired);
  control.SetParent(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Tags, ObjectControlForwardingTest, ::testing::ValuesIn(kForwardCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

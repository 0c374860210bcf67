#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/memory_stream.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/formats/wpo_form_fields.h"
#include "richtext/model/text_fields.h"
#include "tests/richtext/editor/win/objects_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/mouse.h"

namespace {

// An object with an in-place control on a line of text, and where the window painted it.
class ObjectOnALineTest : public ::testing::Test {
 protected:
  // Loads `text` and inserts the object at its cursor; false when it was not painted.
  bool Place(std::string_view text = "ab^") {
    Form.Load(text);
    Object = Form.InsertControlled(Record);
    if (Record == nullptr) return false;
    Rect = Form.ShownRect(Record);
    return Rect.Width() > 0;
  }
  wintest::TWatchdog Watchdog;
  TObjectForm Form;
  TWPCustomRtfEdit& Edit = Form.Edit();
  TTextObj* Record = nullptr;
  TControlledObject* Object = nullptr;
  TRect Rect;
};

template <class TCase>
class ObjectCaseTest : public ObjectOnALineTest, public ::testing::WithParamInterface<TCase> {};

using ObjectClickEventTest = ObjectOnALineTest;
using ObjectMouseTest = ObjectOnALineTest;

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

using ObjectClickTest = ObjectCaseTest<TClickCase>;

TEST_P(ObjectClickTest, ASecondClickWithinHalfASecondActivatesAndASingleOneTogglesTheSelection) {
  const TClickCase& c = GetParam();
  ASSERT_TRUE(Place());
  std::uint64_t now = 0;
  Edit.ObjectClickClock = [&] { return now; };
  std::vector<bool> selectEvents;
  Edit.SetOnTextObjectSelect([&](TObject* sender, TTextObj* pobj, bool selected) {
    EXPECT_EQ(sender, &Edit);
    EXPECT_EQ(pobj, Record);
    selectEvents.push_back(selected);
  });

  for (std::uint64_t time : c.Times) {
    now = time;
    EXPECT_TRUE(Edit.TextObjectClick(Rect.Left + 5, Rect.Top + 5, false));
  }

  EXPECT_EQ(Record->Selected, c.Selected);
  EXPECT_EQ(Object->Activations, c.Activations);
  EXPECT_EQ(Object->IsActivated(), c.Activations > 0);
  EXPECT_EQ(selectEvents.size(), c.Times.size());
  EXPECT_EQ(selectEvents.back(), c.Selected);
  EXPECT_EQ(Edit.LastActivatedObject(), Object);
}

INSTANTIATE_TEST_SUITE_P(Clicks, ObjectClickTest, ::testing::ValuesIn(kClickCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ObjectClickEventTest, RealClicksOnAnObjectSelectItAndADoubleClickActivatesItWithoutMovingTheCursor) {
  ASSERT_TRUE(Place("ab^cd"));
  std::uint64_t now = 1000;
  Edit.ObjectClickClock = [&] { return now; };
  int downs = 0;
  Edit.OnTextObjectMouseDown = [&](TObject*, PTTextObj, TWPObject*, TMouseButton, TShiftState, int, int) {
    ++downs;
  };
  const std::string text = Form.Dump();

  mouse::ClickAt(Edit, Rect.Left + 5, Rect.Top + 5);
  EXPECT_TRUE(Record->Selected);
  EXPECT_EQ(Object->Activations, 0);
  EXPECT_EQ(downs, 1);

  now = 5000;
  mouse::DoubleClickAt(Edit, Rect.Left + 5, Rect.Top + 5);
  EXPECT_EQ(Object->Activations, 1);
  EXPECT_EQ(Form.Dump(), text);
}

TEST_F(ObjectClickEventTest, AHandlerThatIgnoresTheClickKeepsTheSelectionAndFiresNoSelectEvent) {
  ASSERT_TRUE(Place());
  int selects = 0;
  int clicks = 0;
  Edit.SetOnTextObjectSelect([&](TObject*, TTextObj*, bool) { ++selects; });
  Edit.OnTextObjectClick = [&](TObject*, PTTextObj pobj, TWPObject* obj, bool& ignore) {
    EXPECT_EQ(pobj, Record);
    EXPECT_EQ(obj, Record->Object);
    EXPECT_FALSE(ignore);
    ++clicks;
    ignore = true;
  };
  EXPECT_TRUE(Edit.TextObjectClick(Rect.Left + 5, Rect.Top + 5, false));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(selects, 0);
  EXPECT_FALSE(Record->Selected);
}

TEST_F(ObjectClickEventTest, AnEditClickReportsTheObjectsStateAndActivatesIt) {
  ASSERT_TRUE(Place());
  std::vector<bool> edits;
  int clicks = 0;
  Edit.SetOnTextObjectEdit([&](TObject*, PTTextObj pobj, bool editing) {
    EXPECT_EQ(pobj, Record);
    edits.push_back(editing);
  });
  Edit.OnTextObjectClick = [&](TObject*, PTTextObj, TWPObject*, bool&) { ++clicks; };
  EXPECT_TRUE(Edit.TextObjectClick(Rect.Left + 5, Rect.Top + 5, true));
  EXPECT_EQ(edits, std::vector<bool>{false});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Object->Activations, 1);
}

TEST_F(ObjectClickEventTest, ATextFieldIsNoObjectForTheMouse) {
  Form.Load("ab^");
  auto field = std::make_unique<TWPObjectField>();
  field->FieldName = "PAGE";
  TTextObj* fieldRecord = Form.Insert(std::move(field));
  ASSERT_NE(fieldRecord, nullptr);
  Edit.InsertText("cd");
  TTextObj* objectRecord = Form.Insert(std::make_unique<TControlledObject>());
  const TRect object = Form.ShownRect(objectRecord);
  ASSERT_GT(object.Width(), 0);
  // Across the whole line only the object is found; clicks anywhere else go to the text.
  const int y = object.Bottom - 2;
  for (int x = 0; x < 400; ++x) {
    const bool onObject = x >= object.Left && x < object.Right;
    ASSERT_EQ(Edit.TextObjectAt(x, y), onObject ? objectRecord : nullptr) << x;
    if (!onObject) {
      ASSERT_FALSE(Edit.TextObjectClick(x, y, false)) << x;
    }
  }
  EXPECT_FALSE(fieldRecord->Selected);
}

TEST_F(ObjectMouseTest, MouseEventsOverAnObjectCarryThePointWithinItAndShowTheObjectCursor) {
  ASSERT_TRUE(Place());
  std::vector<TPoint> points;
  auto remember = [&](TObject* sender, PTTextObj pobj, TWPObject*, TMouseButton, TShiftState, int x, int y) {
    EXPECT_EQ(sender, &Edit);
    EXPECT_EQ(pobj, Record);
    points.push_back({x, y});
  };
  Edit.OnTextObjectMouseDown = remember;
  Edit.OnTextObjectMouseMove = remember;
  Edit.OnTextObjectMouseUp = remember;
  Edit.TextObjectCursor = crHandPoint;

  TCursor cursor = crDefault;
  EXPECT_TRUE(Edit.TextObjectMouseDown(mbLeft, TShiftState{}, Rect.Left + 3, Rect.Top + 2));
  EXPECT_TRUE(Edit.TextObjectMouseMove(TShiftState{}, Rect.Left + 7, Rect.Top + 4, cursor));
  EXPECT_TRUE(Edit.TextObjectMouseUp(mbLeft, TShiftState{}, Rect.Right - 1, Rect.Bottom - 1));
  EXPECT_EQ(cursor, crHandPoint);
  EXPECT_EQ(points, (std::vector<TPoint>{{3, 2}, {7, 4}, {Rect.Width() - 1, Rect.Height() - 1}}));

  // Beside the object the text takes the mouse.
  EXPECT_FALSE(Edit.TextObjectMouseDown(mbLeft, TShiftState{}, Rect.Right + 2, Rect.Top + 2));
  EXPECT_EQ(points.size(), 3u);
}

TEST_F(ObjectMouseTest, TheRealMouseOverAnObjectReachesItsEventAndShowsTheObjectCursor) {
  ASSERT_TRUE(Place("ab^cd"));
  Edit.SetEditOptions(Edit.EditOptions() | wpObjectSelecting);
  Edit.TextObjectCursor = crHandPoint;
  std::vector<TPoint> points;
  Edit.OnTextObjectMouseMove = [&](TObject* sender, PTTextObj pobj, TWPObject* obj, TMouseButton, TShiftState,
                                   int x, int y) {
    EXPECT_EQ(sender, &Edit);
    EXPECT_EQ(pobj, Record);
    EXPECT_EQ(obj, Object);
    points.push_back({x, y});
  };

  // The system may add a move of its own when the mouse is set there: every one reaches the event.
  wintest::MoveMouse(Edit.Handle(), Rect.Left + 7, Rect.Top + 4);
  wintest::Pump();
  ASSERT_FALSE(points.empty());
  EXPECT_EQ(points, std::vector<TPoint>(points.size(), TPoint{7, 4}));
  EXPECT_EQ(Edit.Cursor(), crHandPoint);

  // Beside the object the text has the mouse again, with the control's own cursor.
  const std::size_t overObject = points.size();
  wintest::MoveMouse(Edit.Handle(), Rect.Right + 3, Rect.Bottom - 2);
  wintest::Pump();
  EXPECT_EQ(points.size(), overObject);
  EXPECT_EQ(Edit.Cursor(), Edit.NormalCursor());
}

TEST_F(ObjectMouseTest, WithoutObjectSelectingADoubleClickActivatesTheObjectInsteadOfSelectingText) {
  ASSERT_TRUE(Place("ab^cd"));
  Edit.SetEditOptions(Edit.EditOptions() & ~wpObjectSelecting);

  mouse::DoubleClickAt(Edit, Rect.Left + 5, Rect.Top + 5);

  EXPECT_EQ(Object->Activations, 1);
  EXPECT_TRUE(Object->IsActivated());
  EXPECT_EQ(Edit.LastActivatedObject(), Object);
  EXPECT_EQ(Object->Record, nullptr) << "the placement is put back after the activation";
  EXPECT_FALSE(Form.Doc().TWPRTFText::HasSelection());
}

// A form field double-clicked by the user shows its edit control in the editor's window, over the
// field: on the text, on the object frame of a field selected before, and with object selecting off.
struct TFieldActivationCase {
  const char* Name;
  bool ObjectSelecting;
  bool SelectedFirst;
};

TEST(FormFieldActivationTest, ADoubleClickedFieldShowsItsControlInTheEditorsWindow) {
  const TFieldActivationCase cases[] = {
      {"on the text", true, false},
      {"on the frame of the selected field", true, true},
      {"without object selecting", false, false},
  };
  for (const TFieldActivationCase& c : cases) {
    SCOPED_TRACE(c.Name);
    wintest::TWatchdog watchdog;
    TObjectForm form;
    TWPCustomRtfEdit& edit = form.Edit();
    if (!c.ObjectSelecting) edit.SetEditOptions(edit.EditOptions() & ~wpObjectSelecting);
    form.Load("ab^cd");
    auto owned = std::make_unique<TWPOEdit>();
    TWPOEdit& field = *owned;
    field.Text = "field";
    const TRect rect = form.ShownRect(form.Insert(std::move(owned)));
    ASSERT_GT(rect.Width(), 0);
    std::uint64_t now = 1000;
    edit.ObjectClickClock = [&] { return now; };
    if (c.SelectedFirst) {
      mouse::ClickAt(edit, rect.Left + 5, rect.Top + 5);
      ASSERT_FALSE(field.IsActivated());
      now = 5000;
    }

    mouse::DoubleClickAt(edit, rect.Left + 5, rect.Top + 5);

    ASSERT_TRUE(field.IsActivated());
    auto* control = dynamic_cast<TWinControl*>(field.GetControl());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Parent(), &edit);
    ASSERT_TRUE(control->HandleAllocated());
    EXPECT_EQ(GetParent(control->Handle()), edit.Handle());
    EXPECT_TRUE(IsWindowVisible(control->Handle()));
    EXPECT_EQ(control->BoundsRect(), rect);
  }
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

using ObjectControlForwardingTest = ObjectCaseTest<TForwardCase>;

TEST_P(ObjectControlForwardingTest, AnInPlaceControlsEventsReachTheEditorOnlyForAnObjectOfItsText) {
  const TForwardCase& c = GetParam();
  ASSERT_TRUE(Place());
  // The control stands where the object is painted, as an activated object places it.
  TButton& control = Object->Control;
  control.SetParent(&Edit);
  control.SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
  TControlledObject foreign;
  if (c.Tag == TTagged::Nothing) control.Tag = 0;
  if (c.Tag == TTagged::ForeignObject) control.Tag = reinterpret_cast<std::intptr_t>(&foreign);

  std::vector<int> fired;
  Edit.OnTextObjectMouseDown = [&](TObject* sender, PTTextObj pobj, TWPObject* obj, TMouseButton button,
                                   TShiftState, int x, int y) {
    EXPECT_EQ(sender, &Edit);
    EXPECT_EQ(pobj, Record);
    EXPECT_EQ(obj, Object);
    EXPECT_EQ(button, mbRight);
    fired.push_back(x * 100 + y);
  };
  bool clickIgnore = false;
  Edit.OnTextObjectClick = [&](TObject*, PTTextObj, TWPObject*, bool& ignore) {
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

// Every way a new text comes in frees the old objects' records, the selected and the last
// activated one among them: the control must not keep reaching them.
struct TLoadCase {
  const char* Name;
  std::function<void(TWPCustomRtfEdit&, const std::string& file)> Load;
};

const TLoadCase kLoadCases[] = {
    {"SetAsString", [](TWPCustomRtfEdit& edit, const std::string&) { edit.SetAsString("new"); }},
    {"LoadFromPChar", [](TWPCustomRtfEdit& edit, const std::string&) { edit.LoadFromPChar("new"); }},
    {"LoadFromFile", [](TWPCustomRtfEdit& edit, const std::string& file) { edit.LoadFromFile(file); }},
    {"FlowTextOut",
     [](TWPCustomRtfEdit& edit, const std::string&) {
       TMemoryStream out;
       edit.FlowTextOut(true, out);
     }},
};

using ObjectLoadTest = ObjectCaseTest<TLoadCase>;

TEST_P(ObjectLoadTest, ALoadLetsGoOfTheSelectedAndTheActivatedObject) {
  TTempFolder folder;
  const std::string file = folder.File("new.txt");
  std::ofstream(file) << "new";
  ASSERT_TRUE(Place());
  Edit.ObjectClickClock = [] { return std::uint64_t{1000}; };
  ASSERT_TRUE(Edit.TextObjectClick(Rect.Left + 5, Rect.Top + 5, false));
  ASSERT_TRUE(Record->Selected);
  Object->Activate();
  ASSERT_EQ(Form.Doc().SelectedObjectRecord, Record);
  ASSERT_EQ(Edit.CurrentObject(), Object);

  GetParam().Load(Edit, file);

  TWPRTFTextInput& doc = Form.Doc();
  EXPECT_EQ(doc.SelectedObjectRecord, nullptr);
  EXPECT_EQ(doc.SelectedObjectComponent, nullptr);
  EXPECT_EQ(doc.SelectedObjectId, 0);
  EXPECT_FALSE(doc.HasSelection());
  EXPECT_EQ(Edit.LastActivatedObject(), nullptr);
  EXPECT_EQ(Edit.CurrentObject(), nullptr);
  // Copy finds nothing selected to read.
  Edit.CopyToClipboard();
}

INSTANTIATE_TEST_SUITE_P(Loads, ObjectLoadTest, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ObjectClickEventTest, AZoomDeselectsTheSelectedObject) {
  ASSERT_TRUE(Place());
  Edit.ObjectClickClock = [] { return std::uint64_t{1000}; };
  ASSERT_TRUE(Edit.TextObjectClick(Rect.Left + 5, Rect.Top + 5, false));
  ASSERT_TRUE(Record->Selected);
  Edit.SetZooming(Edit.Zooming());
  EXPECT_TRUE(Record->Selected) << "an unchanged zoom changes nothing";

  Edit.SetZooming(200);

  EXPECT_FALSE(Record->Selected);
  EXPECT_EQ(Form.Doc().SelectedObjectRecord, nullptr);
}

}  // namespace

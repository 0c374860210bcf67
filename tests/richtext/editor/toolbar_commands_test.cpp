#include "richtext/editor/toolbar_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/toolbar_selection.h"
#include "richtext/model/wp_types.h"

namespace {

using CommandKind = TToolCommandKind;

// An editor reduced to what a press asks of it, writing down what it is told.
class TRecordingCommandHost : public TToolCommandHost {
 public:
  bool Locked = false;
  bool IsReadOnly = false;
  bool Declines = false;  // the user keeps a modified text when asked
  std::vector<std::string> Log;

  bool UpdateLocked() const override { return Locked; }
  bool ReadOnly() const override { return IsReadOnly; }
  bool Changing() override { return !IsReadOnly; }
  void Change() override { Log.push_back("change"); }
  void ShowButtonDown(int group, int number, bool down) override {
    Log.push_back((down ? "down " : "up ") + std::to_string(group) + "/" + std::to_string(number));
  }
  bool Run(const TToolCommand& command) override {
    Log.push_back("run " + std::to_string(static_cast<int>(command.Kind)));
    return !Declines;
  }
};

std::string Ran(CommandKind kind) {
  return "run " + std::to_string(static_cast<int>(kind));
}

struct TPress {
  int Group;
  int Number;
  TWpSelNr State;
};

TEST(ToolbarCommandsTest, APressRunsItsCommandAsTheEditorAllows) {
  struct TCase {
    const char* Name;
    TPress Press;
    bool ReadOnly;
    std::vector<std::string> Log;
    TWpSelNr StateAfter;
  };
  const std::string copy = Ran(CommandKind::Copy), cut = Ran(CommandKind::Cut),
                    bold = Ran(CommandKind::IncludeStyle);
  for (const TCase& c : {
           TCase{"bold down", {256, 2, 6}, false, {bold, "change"}, 0},
           TCase{"bold up", {256, 2, 7}, false, {Ran(CommandKind::ExcludeStyle), "change"}, 0},
           TCase{"copy", {768, 1, 6}, false, {copy, "up 768/1"}, 0},
           TCase{"copy from a read-only text", {768, 1, 6}, true, {copy, "up 768/1"}, 0},
           TCase{"cut", {768, 2, 6}, false, {cut, "change", "up 768/2"}, 0},
           TCase{"cut from a read-only text does nothing", {768, 2, 6}, true, {"up 768/2"}, 0},
           TCase{"paste into a read-only text does nothing", {768, 3, 6}, true, {"up 768/3"}, 0},
           TCase{"bold on a read-only text does nothing", {256, 2, 6}, true, {}, 0},
           TCase{"replace on a read-only text", {768, 7, 6}, true, {"up 768/7"}, 6},
           TCase{"spell on a read-only text", {768, 8, 6}, true, {"up 768/8"}, 6},
           TCase{"alignment stays down", {512, 4, 6}, false, {Ran(CommandKind::Align), "change"}, 6},
           TCase{"a database button does nothing", {1536, 3, 6}, false, {}, 6},
           TCase{"zoom in", {1280, 5, 6}, false, {Ran(CommandKind::ZoomIn), "up 1280/5"}, 0},
           TCase{"page width up resets the zoom", {1280, 3, 7}, false, {Ran(CommandKind::ZoomReset)}, 7},
           TCase{"a table button up clears, as a click",
                 {2048, 3, 7},
                 false,
                 {Ran(CommandKind::TableBorders), "change"},
                 0},
           TCase{"a table command on a read-only text", {2048, 8, 6}, true, {"up 2048/8"}, 0},
           TCase{"numbering off", {2304, 1, 7}, false, {Ran(CommandKind::NumberingOff), "change"}, 7},
       }) {
    TRecordingCommandHost host;
    host.IsReadOnly = c.ReadOnly;
    TToolButtonStates states;
    TWpSelNr state = c.Press.State;
    DispatchToolbarCommand(host, states, state, c.Press.Group, c.Press.Number);
    EXPECT_EQ(host.Log, c.Log) << c.Name;
    EXPECT_EQ(state, c.StateAfter) << c.Name;
  }
}

TEST(ToolbarCommandsTest, UnderTheUpdateLockAPressDoesNothing) {
  TRecordingCommandHost host;
  host.Locked = true;
  TToolButtonStates states;
  TWpSelNr state = 6;
  DispatchToolbarCommand(host, states, state, 256, 2);
  EXPECT_TRUE(host.Log.empty());
  EXPECT_EQ(state, 6);
  EXPECT_FALSE(states.Down(256, 2)) << "the down bit stays as it was";
}

TEST(ToolbarCommandsTest, SuperscriptReleasesSubscriptFirst) {
  TRecordingCommandHost host;
  TToolButtonStates states;
  TWpSelNr state = 6;
  DispatchToolbarCommand(host, states, state, 256, 8);
  EXPECT_TRUE(states.Down(256, 8));
  state = 6;
  host.Log.clear();
  DispatchToolbarCommand(host, states, state, 256, 7);
  EXPECT_EQ(host.Log, (std::vector<std::string>{"up 256/8", Ran(CommandKind::Superscript), "change"}));
  EXPECT_FALSE(states.Down(256, 8));
  EXPECT_TRUE(states.Down(256, 7));
  EXPECT_EQ(ToolbarCommandFor(256, 7, 6).Style, afsSuper);
}

TEST(ToolbarCommandsTest, NewAndOpenKeepTheButtonWhenTheUserKeepsTheText) {
  for (const int number : {2, 3}) {
    TRecordingCommandHost host;
    host.Declines = true;
    TToolButtonStates states;
    TWpSelNr state = 6;
    DispatchToolbarCommand(host, states, state, 1024, number);
    EXPECT_EQ(host.Log.size(), 1u) << number << ": asked, and nothing else";
    EXPECT_EQ(state, 6) << number;
  }
  EXPECT_EQ(ToolbarCommandFor(1024, 3, 6).Kind, CommandKind::Open);
  EXPECT_EQ(ToolbarCommandFor(1024, 1, 6).Kind, CommandKind::None) << "exit is the host's own";
}

TEST(ToolbarCommandsTest, TableButtonsSetOrClearTheirBorders) {
  using B = std::array<std::uint8_t, 5>;  // left, top, right, bottom, inner
  struct TCase {
    int Number;
    TWpSelNr State;
    B Borders;
    bool Released;
  };
  for (const TCase& c : {
           TCase{3, 6, {1, 0, 0, 0, 0}, false},
           TCase{3, 7, {2, 0, 0, 0, 0}, false},
           TCase{5, 6, {0, 0, 0, 1, 0}, false},
           TCase{6, 7, {0, 0, 2, 0, 0}, false},
           TCase{16, 6, {0, 0, 0, 0, 1}, false},
           TCase{17, 7, {2, 2, 2, 2, 0}, false},
           TCase{2, 6, {2, 2, 2, 2, 2}, true},
           TCase{15, 7, {1, 1, 1, 1, 1}, true},
       }) {
    const TToolCommand command = ToolbarCommandFor(2048, c.Number, c.State);
    EXPECT_EQ(command.Kind, CommandKind::TableBorders) << c.Number;
    EXPECT_EQ(command.Borders, c.Borders) << c.Number << " state " << int{c.State};
    EXPECT_EQ(command.Released, c.Released) << c.Number;
    EXPECT_TRUE(command.Guarded);
  }
  EXPECT_EQ(ToolbarCommandFor(2048, 1, 6).Kind, CommandKind::TableSizeChooser);
  EXPECT_EQ(ToolbarCommandFor(2048, 14, 6).Kind, CommandKind::CombineCells);
}

TEST(ToolbarCommandsTest, ZoomStepsStopAtTheEnds) {
  for (const auto& [zoom, in, out] : std::vector<std::tuple<int, int, int>>{{100, 120, 80},
                                                                            {970, 990, 950},
                                                                            {980, 1000, 960},
                                                                            {990, 1000, 970},
                                                                            {30, 50, 10},
                                                                            {31, 51, 11},
                                                                            {10, 30, 10}}) {
    EXPECT_EQ(ZoomInStep(zoom), in) << zoom;
    EXPECT_EQ(ZoomOutStep(zoom), out) << zoom;
  }
}

TEST(ToolbarCommandsTest, ButtonStatesFeedActions) {
  TToolButtonStates states;
  states.SetEnabled(2048, 0, false);
  states.SetEnabled(2048, 1, true);
  states.SetDown(512, 4, true);
  bool enabled = false;
  bool checked = false;
  ASSERT_TRUE(states.ActionState(2048, 1, enabled, checked));
  EXPECT_TRUE(enabled);
  ASSERT_TRUE(states.ActionState(2048, 8, enabled, checked));
  EXPECT_FALSE(enabled);
  ASSERT_TRUE(states.ActionState(512, 4, enabled, checked));
  EXPECT_TRUE(enabled && checked);
  EXPECT_FALSE(states.ActionState(4096, 1, enabled, checked)) << "no such group";
  EXPECT_FALSE(states.ActionState(256, 32, enabled, checked)) << "no such button";
}

TEST(ToolbarSelectionTest, AChoiceChangesOnePartOfTheCaretsAttribute) {
  TAttr caret;
  caret.Size = 10;
  caret.Color = 0x52;
  caret.BGColor = 9;
  using P = TToolSelectionPlan::TKind;
  struct TCase {
    TWpSelNr Kind;
    int Value;
    bool Extended;
    P Plan;
    int Size;
    int Color;
    int Background;
    std::uint32_t Mode;
  };
  constexpr std::uint32_t size = TWPRTFTextInput::acSize, color = TWPRTFTextInput::acColor,
                          back = TWPRTFTextInput::acBackground;
  for (const TCase& c : {
           TCase{2, 12, true, P::Attribute, 12, 0x52, 9, size},
           TCase{2, 300, true, P::Attribute, 255, 0x52, 9, size},  // what the size byte holds
           TCase{2, 0, true, P::Attribute, 1, 0x52, 9, size},
           TCase{2, -4, true, P::Attribute, 1, 0x52, 9, size},
           TCase{3, 7, true, P::Attribute, 10, 7, 9, color},
           TCase{3, 7, false, P::Attribute, 10, 0x57, 9, color},  // the shared byte's low half
           TCase{4, 3, true, P::Attribute, 10, 0x52, 3, back},
           TCase{4, 3, false, P::Attribute, 10, 0x32, 9, back},  // and its high half
           TCase{11, 5, true, P::None, 10, 0x52, 9, 0},
           TCase{0, 5, true, P::None, 10, 0x52, 9, 0},
       }) {
    const TToolSelectionPlan plan = ToolbarSelectionPlan(c.Kind, c.Value, caret, c.Extended);
    EXPECT_EQ(plan.Kind, c.Plan) << int{c.Kind} << " " << c.Value;
    EXPECT_EQ(plan.Attr.Size, c.Size) << int{c.Kind} << " " << c.Value;
    EXPECT_EQ(plan.Attr.Color, c.Color) << int{c.Kind} << " " << c.Value;
    EXPECT_EQ(plan.Attr.BGColor, c.Background) << int{c.Kind} << " " << c.Value;
    EXPECT_EQ(plan.Mode, c.Mode) << int{c.Kind} << " " << c.Value;
  }
  EXPECT_EQ(ToolbarSelectionPlan(11, 3, caret, true).Value, 3);
  EXPECT_EQ(ToolbarSelectionPlan(10, 12, caret, true).Kind, P::ParColor);
}

}  // namespace

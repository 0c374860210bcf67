#include "richtext/editor/preview_commands.h"

#include <gtest/gtest.h>

#include "richtext/editor/tool_bar_buttons.h"

namespace {

constexpr TPrintPageMode kDialogMode = ppmUseBorders | ppmPrintFrame | ppmIgnoreSelection | ppmUseEvents;
constexpr TPrintPageMode kStretch = ppmStretchWidth | ppmStretchHeight;
constexpr TWpSelNr kDown = ToolSelection::ButtonDown;
constexpr TWpSelNr kUp = ToolSelection::ButtonUp;

TEST(PreviewCommandsTest, ButtonsChangeTheViewAndReportWhatIsLeftToDo) {
  using A = TWPPreviewAction;
  struct TCase {
    const char* What;
    TWPPreviewView Before;
    TWpSelNr Typ;
    int Group;
    int Number;
    A Action;
    TWPPreviewView After;
    TWpSelNr TypAfter;
  };
  const TWPPreviewView start{kDialogMode, 0, 100, 4, 500};
  const auto with = [&](auto change) {
    TWPPreviewView view = start;
    change(view);
    return view;
  };
  for (const TCase& c : {
           TCase{"print", start, kDown, ToolGroup::ViewPrint, 1, A::Print, start, 0},
           TCase{"printer set-up", start, kDown, ToolGroup::ViewPrint, 2, A::PrinterSetup, start, 0},
           TCase{"fit width", with([](auto& v) { v.PrintMode |= ppmStretchHeight; }), kDown,
                 ToolGroup::ViewPrint, 3, A::ModeChanged,
                 with([](auto& v) { v.PrintMode |= ppmStretchWidth; }), 0},
           TCase{"fit height", start, kDown, ToolGroup::ViewPrint, 4, A::ModeChanged,
                 with([](auto& v) { v.PrintMode |= kStretch; }), 0},
           TCase{"fit released", with([](auto& v) { v.PrintMode |= kStretch; }), kUp, ToolGroup::ViewPrint, 4,
                 A::ModeChanged, start, 0},
           TCase{"zoom in from the zoom in use", with([](auto& v) { v.ZoomInUse = 75; }), kDown,
                 ToolGroup::ViewPrint, 5, A::ZoomChanged, with([](auto& v) {
                   v.ZoomInUse = 75;
                   v.Zooming = 100;
                 }),
                 0},
           TCase{"zoom out", with([](auto& v) { v.Zooming = 15; }), kDown, ToolGroup::ViewPrint, 6,
                 A::ZoomChanged, with([](auto& v) { v.Zooming = 10; }), 0},
           TCase{"zoom out at 10", with([](auto& v) { v.Zooming = 10; }), kDown, ToolGroup::ViewPrint, 6,
                 A::Unchanged, with([](auto& v) { v.Zooming = 10; }), 0},
           TCase{"next page", start, kDown, ToolGroup::ViewPrint, 7, A::PageChanged,
                 with([](auto& v) { v.PageNumber = 5; }), 0},
           TCase{"prior page at the first", with([](auto& v) { v.PageNumber = 0; }), kDown,
                 ToolGroup::ViewPrint, 8, A::Unchanged, with([](auto& v) { v.PageNumber = 0; }), 0},
           TCase{"next page at the last", with([](auto& v) { v.PageNumber = 499; }), kDown,
                 ToolGroup::ViewPrint, 7, A::Unchanged, with([](auto& v) { v.PageNumber = 499; }), 0},
           TCase{"exit", start, kDown, ToolGroup::File, 1, A::Close, start, kDown},
           TCase{"close", start, kDown, ToolGroup::File, 5, A::Close, start, kDown},
           TCase{"a file button of the editor", start, kDown, ToolGroup::File, 2, A::None, start, kDown},
           TCase{"bold", start, kDown, ToolGroup::Character, 1, A::None, start, kDown},
           TCase{"print released", start, kUp, ToolGroup::ViewPrint, 1, A::None, start, kUp},
       }) {
    TWPPreviewView view = c.Before;
    TWpSelNr typ = c.Typ;
    EXPECT_EQ(PreviewToolbarCommand(view, typ, c.Group, c.Number), c.Action) << c.What;
    EXPECT_EQ(view.PrintMode, c.After.PrintMode) << c.What;
    EXPECT_EQ(view.Zooming, c.After.Zooming) << c.What;
    EXPECT_EQ(view.PageNumber, c.After.PageNumber) << c.What;
    EXPECT_EQ(typ, c.TypAfter) << c.What;
  }
}

TEST(PreviewCommandsTest, ButtonStatesFollowTheFitModeAndThePage) {
  struct TCase {
    TPrintPageMode Mode;
    int PageNumber;
    int PageCount;
    TWPPreviewButtons Expected;
  };
  for (const TCase& c : {
           TCase{kStretch, 0, 500, {false, true, false, true, false}},
           TCase{ppmStretchWidth, 3, 500, {true, false, false, true, true}},
           TCase{0, 499, 500, {false, false, true, false, true}},
           TCase{0, 0, 1, {false, false, true, false, false}},
           TCase{0, 0, 0, {false, false, true, false, false}},  // no editor, no pages
       }) {
    EXPECT_EQ(PreviewButtons({c.Mode, 0, 100, c.PageNumber, c.PageCount}), c.Expected)
        << c.Mode << " page " << c.PageNumber << " of " << c.PageCount;
  }
}

}  // namespace

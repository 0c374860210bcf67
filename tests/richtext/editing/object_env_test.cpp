#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/memory_stream.h"
#include "base/platform_services.h"
#include "richtext/editing/frame_drag.h"
#include "richtext/editing/wp_object_env.h"
#include "richtext/formats/format_classes.h"
#include "richtext/model/wp_object.h"
#include "tests/richtext/editing/editing_fixture.h"
#include "tests/richtext/editing/test_pictures.h"
#include "tests/richtext/editing/undo_comparison.h"

namespace {

// A frame that records what it is told.
struct TRecordingFrame : TWPObjectFrameView {
  void SetFramedObject(TWPObject* object, TTextObj* record) override {
    Object = object;
    Record = record;
  }
  bool Dragging() const override { return false; }
  void ShowHandles(bool sides, bool topAndBottom, bool corners) override {
    Handles = std::string(sides ? "s" : "") + (topAndBottom ? "t" : "") + (corners ? "c" : "");
  }
  void ShowAt(const TRect& bounds) override {
    Bounds = bounds;
    Shown = true;
  }
  void Hide() override { Shown = false; }
  bool Showing() const override { return Shown; }
  void MoveBy(int dx, int dy) override { Bounds.Offset(dx, dy); }

  TWPObject* Object = nullptr;
  TTextObj* Record = nullptr;
  std::string Handles;
  TRect Bounds;
  bool Shown = false;
};

// An object with an in-place control, so it can be activated where it stands.
class TActivatableObject : public TWPObject {
 public:
  TComponent* GetControl() override { return &Control; }
  void Deactivate() override {
    ++Deactivations;
    TWPObject::Deactivate();
  }
  TComponent Control;
  int Deactivations = 0;
};

class ObjectEnvTest : public EditingTest {
 protected:
  ObjectEnvTest() {
    auto recording = std::make_unique<TRecordingFrame>();
    frame = recording.get();
    env = std::make_unique<TWPObjectEnv>(doc, std::move(recording));
  }
  // Gives the record an object of its own size, which the document frees.
  TWPObject* Give(int id, int widthTW, int heightTW) {
    TTextObj* record = doc.FindObject(id);
    auto* object = new TWPObject;
    object->Document = &doc;
    object->WidthTW = widthTW;
    object->HeightTW = heightTW;
    record->Object = object;
    object->Record = record;
    record->WidthTW = widthTW;
    record->HeightTW = heightTW;
    return object;
  }

  TRecordingFrame* frame = nullptr;
  std::unique_ptr<TWPObjectEnv> env;
};

TEST_F(ObjectEnvTest, DeletingAnObjectRemovesEveryPlaceholderOfIt) {
  Format("a{O5}b{O6}/c{O5}d^");
  Give(5, 300, 300);
  env->DeleteObjectRecord(doc.FindObject(5));
  EXPECT_EQ(Dump(), "ab{O6}/cd^");
  EXPECT_EQ(doc.FindObject(5), nullptr);
  EXPECT_NE(doc.FindObject(6), nullptr);
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

// A placeholder the user may not delete still goes with its object: the deletion must neither
// leave it behind nor keep trying to delete it.
TEST_F(ObjectEnvTest, DeletingAnObjectRemovesPlaceholdersThatProtectionKeepsFromTheUser) {
  struct TCase {
    const char* Name;
    std::string_view Start;
    std::function<void(TWPRTFTextInput&)> Protect;
    std::string_view Expected;
  };
  const TCase cases[] = {
      {"object deletion off", "a{O5}b/c{O5}^", [](TWPRTFTextInput& d) { d.EditOptions &= ~wpObjectDeletion; },
       "ab/c^"},
      {"protected paragraph", "<prot>a{O5}{O5}b^",
       [](TWPRTFTextInput& d) { d.ProtectedProp |= ppParProtected; }, "<prot>ab^"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    doc.EditOptions = wpObjectDeletion;
    doc.ProtectedProp = {};
    Format(c.Start);
    Give(5, 300, 300);
    c.Protect(doc);
    env->DeleteObjectRecord(doc.FindObject(5));
    EXPECT_EQ(Dump(), c.Expected);
    EXPECT_EQ(doc.FindObject(5), nullptr);
    EXPECT_EQ(CheckModelInvariants(doc), "");
  }
}

TEST_F(ObjectEnvTest, DeletingTheSelectedObjectLeavesTheDocumentWithoutASelectedRecord) {
  struct TCase {
    const char* Name;
    TWPEditOptions Options;
    std::function<void(TWPObjectEnv&, TWPRTFTextInput&)> Delete;
  };
  const TCase cases[] = {
      {"delete the selection", wpObjectDeletion,
       [](TWPObjectEnv& e, TWPRTFTextInput&) { e.DeleteSelected(); }},
      {"delete its record", wpObjectDeletion,
       [](TWPObjectEnv& e, TWPRTFTextInput& d) { e.DeleteObjectRecord(d.FindObject(5)); }},
      // The user may not delete it, but the program may: the selection must go with it.
      {"delete its record, object deletion off", 0,
       [](TWPObjectEnv& e, TWPRTFTextInput& d) { e.DeleteObjectRecord(d.FindObject(5)); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    doc.EditOptions = c.Options;
    Format("a{O5}b^");
    Give(5, 300, 300);
    doc.SelectObject(doc.FindObject(5));
    c.Delete(*env, doc);
    EXPECT_EQ(Dump(), "ab^");
    // The freed record must not stay the document's selected one.
    EXPECT_EQ(doc.SelectedObjectRecord, nullptr);
    EXPECT_EQ(doc.SelectedObjectComponent, nullptr);
    EXPECT_EQ(doc.SelectedObjectId, 0);
    EXPECT_FALSE(frame->Shown);
  }
}

// An object selected alone has no text positions: moving to the selection's start or end stays put.
TEST_F(ObjectEnvTest, MovingToTheSelectionOfAnObjectSelectedAloneKeepsTheCursor) {
  for (int code : {TWPRTFTextInput::mcSelectionStart, TWPRTFTextInput::mcSelectionEnd}) {
    for (bool extend : {false, true}) {
      SCOPED_TRACE(std::to_string(code) + (extend ? " extend" : ""));
      Format("a{O5}b^");
      doc.SelectObject(doc.FindObject(5));
      doc.MoveCursor(code, extend);
      EXPECT_EQ(Dump(), "a{O5}b^");
      EXPECT_EQ(CheckModelInvariants(doc), "");
    }
  }
}

TEST_F(ObjectEnvTest, TheDeleteKeyOnASelectedObjectTakesItsPlaceholdersWithIt) {
  Format("a{O5}b/c{O5}^");
  Give(5, 300, 300);
  doc.SelectObject(doc.FindObject(5));
  Keys("\x7f")(doc);
  EXPECT_EQ(doc.FindObject(5), nullptr);
  EXPECT_EQ(Dump(), "ab/c^");
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST_F(ObjectEnvTest, ParagraphCommandsReachTheParagraphOfTheSelectedObject) {
  // The cursor stands elsewhere; the command's repaint shows the object selected and no text.
  Format("x/a{O5}b/y");
  Give(5, 300, 300);
  doc.Cursor = {Par(2), Par(2)->FirstLine, 0};
  doc.SelectObject(doc.FindObject(5));
  doc.SetParBorders(kBorderSet | kBorderTop, 15, {0, 0, 0, 0}, 0);
  EXPECT_EQ(Par(1)->Border.Flag, kBorderSet | kBorderTop);
  EXPECT_EQ(Par(0)->Border.Flag, 0);
  EXPECT_EQ(Par(2)->Border.Flag, 0);
  doc.SetAlignment(paralCenter);
  EXPECT_EQ(Par(1)->Align, paralCenter);
  EXPECT_EQ(Par(2)->Align, paralLeft);
}

TEST_F(ObjectEnvTest, SelectingAnObjectsCharacterSelectsItsLastPlaceholder) {
  const TEditCase cases[] = {
      {"a{O5}b^", [](TWPRTFTextInput& d) { d.SelectObjectChar(5); }, "a[{O5}]b^"},
      {"a{O5}b/c{O5}d^", [](TWPRTFTextInput& d) { d.SelectObjectChar(5); }, "a{O5}b/c[{O5}]d^"},
      {"{O4}{O5}^", [](TWPRTFTextInput& d) { d.SelectObjectChar(4); }, "[{O4}]{O5}^"},
      // Another object's placeholder, or none, leaves the selection as it was.
      {"a{O6}b^", [](TWPRTFTextInput& d) { d.SelectObjectChar(5); }, "a{O6}b^"},
      {"a[b]{O6}^", [](TWPRTFTextInput& d) { d.SelectObjectChar(0); }, "a[b]{O6}^"},
  };
  for (const TEditCase& c : cases) {
    doc.Clear();
    Format(c.Start);
    c.Operation(doc);
    EXPECT_EQ(Dump(), c.Expected) << c.Start;
  }
}

TEST_F(ObjectEnvTest, SavingTheSelectionOfAnObjectSelectedAloneWritesTheObjectAndNoText) {
  RegisterFormatClasses();
  doc.TextSaveFormat = "RTF";
  Format("Qx{O5}Jw^");
  Give(5, 300, 300);
  doc.SelectObject(doc.FindObject(5));
  ASSERT_FALSE(doc.TWPRTFText::HasSelection());
  TMemoryStream out;
  ASSERT_TRUE(doc.SaveSelectionToStream(out));
  const std::string rtf(reinterpret_cast<const char*>(out.Memory()), static_cast<std::size_t>(out.Size()));
  EXPECT_NE(rtf.find("\\wpobjdata"), std::string::npos) << rtf;
  EXPECT_EQ(rtf.find("Qx"), std::string::npos) << rtf;
  EXPECT_EQ(rtf.find("Jw"), std::string::npos) << rtf;
  // The object stays selected alone; the text selection made for the write is gone again.
  EXPECT_EQ(Dump(), "Qx{O5}Jw^");
  EXPECT_EQ(doc.SelectedObjectRecord, doc.FindObject(5));
}

TEST_F(ObjectEnvTest, EmptyingTheDocumentLetsGoOfTheSelectedObject) {
  Format("a{O5}b^");
  Give(5, 300, 300);
  doc.SelectObject(doc.FindObject(5));
  ASSERT_EQ(env->SelectedRecord(), doc.FindObject(5));
  doc.Clear();
  // The records are freed: neither the document nor the frame may still point at one.
  EXPECT_EQ(doc.SelectedObjectRecord, nullptr);
  EXPECT_EQ(doc.SelectedObjectComponent, nullptr);
  EXPECT_EQ(doc.SelectedObjectId, 0);
  EXPECT_FALSE(doc.HasSelection());
  EXPECT_EQ(env->SelectedRecord(), nullptr);
  EXPECT_EQ(frame->Record, nullptr);
  EXPECT_FALSE(frame->Shown);
}

TEST_F(ObjectEnvTest, ALayoutThatFreesTheSelectedObjectLetsGoOfItFirst) {
  Format("a{O5}b^");
  Give(5, 300, 300);
  doc.SelectObject(doc.FindObject(5));
  ASSERT_TRUE(frame->Shown);
  doc.DeleteChar(Par(0), doc.FirstPar->FirstLine, 1);  // a program's edit: no undo step keeps it
  doc.Remeasure();
  EXPECT_EQ(doc.FindObject(5), nullptr);
  EXPECT_EQ(doc.SelectedObjectRecord, nullptr);
  EXPECT_EQ(doc.SelectedObjectComponent, nullptr);
  EXPECT_EQ(doc.SelectedObjectId, 0);
  EXPECT_EQ(env->SelectedRecord(), nullptr);
  EXPECT_EQ(frame->Record, nullptr);
  EXPECT_FALSE(frame->Shown);
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST_F(ObjectEnvTest, AnObjectWhoseDeletionCanBeUndoneOutlivesTheLayout) {
  doc.EditOptions |= wpActivateUndo;
  Format("a^{O5}b");
  TWPObject* object = Give(5, 300, 300);
  Keys("\x7f")(doc);
  ASSERT_EQ(Dump(), "a^b");
  doc.Remeasure();
  ASSERT_NE(doc.FindObject(5), nullptr);
  doc.Undo();
  EXPECT_EQ(Dump(), "a^{O5}b");
  doc.Remeasure();
  ASSERT_NE(doc.FindObject(5), nullptr);
  EXPECT_EQ(doc.FindObject(5)->Object, object);
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST_F(ObjectEnvTest, SelectingFramesTheObjectUnlessFramesAreHidden) {
  Format("a{O5}b^");
  TWPObject* object = Give(5, 300, 300);
  doc.EditOptions |= wpObjectResizingWidth | wpObjectResizingKeepRatio;
  doc.ShowObjectFrame(object);
  EXPECT_EQ(env->SelectedRecord(), doc.FindObject(5));
  EXPECT_EQ(env->GetSelectedObject(), object);
  EXPECT_TRUE(frame->Shown);
  EXPECT_EQ(frame->Object, object);
  EXPECT_EQ(frame->Handles, "sc");
  const TRect screen{object->ScreenLeft, object->ScreenTop, object->ScreenRight, object->ScreenBottom};
  EXPECT_EQ(frame->Bounds, FrameAroundObject(screen));

  doc.ShowObjectFrame(nullptr);
  EXPECT_FALSE(frame->Shown);
  EXPECT_EQ(env->SelectedRecord(), nullptr);
  EXPECT_EQ(frame->Object, nullptr);

  doc.ViewOptions |= wpHideObjectFrame;
  env->SelectObject(doc.FindObject(5));
  EXPECT_FALSE(frame->Shown);
}

TEST_F(ObjectEnvTest, MovingAnInlineObjectIsOneUndoStepThatBringsItBack) {
  RegisterFormatClasses();
  RegisterTestPictures();
  doc.SaveForUNDO = [this](TObject*) { doc.NewUndoGroup(); };
  struct TCase {
    const char* Start;  // the picture goes in at the cursor
    int Par;
    int Position;  // counted with the placeholder, as the frame finds the place
    const char* Moved;
  } cases[] = {
      {"ab^cd/efgh", 1, 3, "abcd/efg{O1}^h"},
      {"ab^cd/efgh", 0, 4, "abc{O1}^d/efgh"},
      {"abc^d/efgh", 0, 1, "a{O1}^bcd/efgh"},
      // Dropped between the two bytes of a double-byte character, the object goes after it.
      {"ab^cd/e{D:\x82}{E:\xa0}h", 1, 2, "abcd/e{D:\x82}{E:\xa0}{O1}^h"},
  };
  const TLocaleOverride japanese([] {
    TLocaleValues values;
    values.AnsiCodePage = 932;
    return values;
  });
  doc.DBCSMode = wpdb_Enabled;
  for (const unsigned mode : {0u, static_cast<unsigned>(wpStreamUndoOperation)}) {
    doc.EditOptions = (doc.EditOptions & ~wpStreamUndoOperation) | wpActivateUndo | mode;
    for (const TCase& c : cases) {
      doc.Clear();
      Format(c.Start);
      TTestGraphic picture(TWPGraphic::TKind::Bitmap, 20, 10);
      ASSERT_NE(env->InsertGraphic(picture), 0);
      doc.ClearUndo(nullptr);
      const TUndoStart placed(doc);

      doc.MoveObjectInText(doc.FirstObject(), Par(c.Par), c.Position);
      EXPECT_EQ(Dump(), c.Moved) << c.Start << " mode " << mode;
      doc.Undo();
      EXPECT_EQ(placed.Difference(doc), "") << c.Start << " mode " << mode;
      EXPECT_EQ(doc.UndoHead(), nullptr) << "one step";
    }
  }
}

TEST_F(ObjectEnvTest, ObjectsUnderAPointAreFloatingOnesOrPlaceholdersOfTheLine) {
  BuildDocument(doc, "a{O5}b/cd{O6}^");
  for (int id : {5, 6}) {
    doc.FindObject(id)->WidthTW = 10 * kTwipsPerPixel;
    doc.FindObject(id)->HeightTW = 10 * kTwipsPerPixel;
  }
  doc.FormatAll();
  TTextObj* five = doc.FindObject(5);
  TTextObj* six = doc.FindObject(6);
  // Each in-line object is found in its box where the layout placed it; the text beside it is none.
  EXPECT_EQ(env->ObjectAt(five->DevX + 2, five->DevY + 2), five);
  EXPECT_EQ(env->ObjectAt(six->DevX + 9, six->DevY + 9), six);
  EXPECT_EQ(env->ObjectAt(five->DevX - 2, five->DevY + 2), nullptr);
  EXPECT_EQ(env->ObjectAt(200, 2), nullptr);
  // Anchored to its paragraph a line below its top, at the page's left, it is found over the second
  // line.
  five->AnchorKind = kAnchorParagraph;
  five->AnchorPar = 0;
  five->YOffsetTW = kLineHeight * kTwipsPerPixel;
  EXPECT_EQ(env->ObjectAt(2, kLineHeight + 2), five);
}

TEST_F(ObjectEnvTest, ResizingAnInlineObjectReformatsItsParagraphs) {
  Format("a{O5}/b/c{O5}^");
  TWPObject* object = Give(5, 300, 300);
  int reformats = 0;
  env->ReformatControl = [&] { ++reformats; };
  for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) par->Flags &= ~parNeedsReformat;
  object->WidthTW = 600;
  object->HeightTW = 450;
  env->UpdateObjectSizes(nullptr);
  EXPECT_EQ(doc.FindObject(5)->WidthTW, 600);
  EXPECT_EQ(doc.FindObject(5)->HeightTW, 450);
  EXPECT_TRUE(Par(0)->Flags & parNeedsReformat);
  EXPECT_FALSE(Par(1)->Flags & parNeedsReformat);
  EXPECT_TRUE(Par(2)->Flags & parNeedsReformat);
  EXPECT_EQ(reformats, 1);
  env->ResizeObject(nullptr, 1, 1);
}

TEST_F(ObjectEnvTest, TheFrameFollowsScrolledTextButNotAboveTheTop) {
  Format("a{O5}b^");
  TWPObject* object = Give(5, 300, 300);
  env->SelectObject(doc.FindObject(5));
  const TRect placed = frame->Bounds;
  doc.YOffset = 10;
  doc.MoveObjectFrame(3, 4);
  EXPECT_EQ(frame->Bounds.Left, placed.Left + 3);
  EXPECT_EQ(frame->Bounds.Top, placed.Top - 4);
  doc.MoveObjectFrame(0, -50);
  EXPECT_EQ(frame->Bounds.Top, placed.Top - 4 + 10);
  (void)object;
}

// A scroll of more than a window snaps the view to a line; the frame must move as far as the text
// did, not as far as was asked, or it no longer stands on its object.
TEST_F(ObjectEnvTest, TheFrameMovesAsFarAsTheTextScrolled) {
  std::string text = "a{O5}b";
  for (int i = 1; i < 30; ++i) text += "/line " + std::to_string(i);
  Format(text + "^");
  Give(5, 300, 300);
  env->SelectObject(doc.FindObject(5));
  const TRect placed = frame->Bounds;
  doc.ScrollDown(200);
  ASSERT_GT(doc.YOffset, 200) << "snapped to the line below";
  EXPECT_EQ(frame->Bounds.Top, placed.Top - doc.YOffset);
  for (const int pixels : {-30, 45}) {
    doc.ScrollDown(pixels);
    EXPECT_EQ(frame->Bounds.Top, placed.Top - doc.YOffset) << "scrolled " << pixels;
  }
}

TEST_F(ObjectEnvTest, HidingObjectsEndsTheirActivationAndRepaintsOnlyOnAChange) {
  Format("a{O5}b{O6}^");
  auto* active = new TActivatableObject;
  auto* idle = new TActivatableObject;
  doc.FindObject(5)->Object = active;
  doc.FindObject(6)->Object = idle;
  for (TActivatableObject* object : {active, idle}) {
    object->Document = &doc;
    object->Record = doc.FindObject(object == active ? 5 : 6);
    object->Record->WidthTW = object->WidthTW = 300;
    object->Record->HeightTW = object->HeightTW = 150;
  }
  doc.FormatAll();
  doc.PaintWindow();
  active->ActivateIfPlaced();
  ASSERT_TRUE(active->IsActivated());

  canvas.Order.clear();
  env->SetShowObjects(true);  // already shown
  EXPECT_EQ(canvas.Order, "");
  EXPECT_FALSE(doc.HideObjects);
  EXPECT_TRUE(active->IsActivated());

  env->SetShowObjects(false);
  EXPECT_TRUE(doc.HideObjects);
  EXPECT_FALSE(active->IsActivated());
  EXPECT_EQ(active->Deactivations, 1);
  EXPECT_EQ(idle->Deactivations, 0) << "only activated objects are deactivated";
  EXPECT_NE(canvas.Order, "");

  canvas.Order.clear();
  env->SetShowObjects(false);
  EXPECT_EQ(canvas.Order, "");
  env->SetShowObjects(true);
  EXPECT_FALSE(doc.HideObjects);
  EXPECT_NE(canvas.Order, "");
}

}  // namespace

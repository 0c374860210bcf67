#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "richtext/model/special_text_property.h"
#include "richtext/model/wp_object_base.h"
#include "tests/richtext/model/model_fixture.h"

namespace {

// An object that tells when it is destroyed.
class Probe : public TWPObjectBase {
 public:
  explicit Probe(std::vector<std::string>* log, std::string name = "probe", TComponent* owner = nullptr)
      : TWPObjectBase(owner), Log_(log) {
    ObjName = std::move(name);
  }
  ~Probe() override { Log_->push_back("destroyed " + ObjName); }

 private:
  std::vector<std::string>* Log_;
};

class TextObjectsTest : public ModelTest {
 protected:
  // The objects go while the log they write to still exists.
  ~TextObjectsTest() override { doc.ClearObjects(); }
  std::vector<std::string> log;
};

TEST_F(TextObjectsTest, IdsCountUpAndNeverWrapToZero) {
  EXPECT_EQ(doc.AddObject(nullptr)->Id, 1);
  EXPECT_TRUE(doc.DeleteObject(1));
  EXPECT_EQ(doc.AddObject(nullptr)->Id, 1);
  EXPECT_EQ(doc.AddObject(nullptr)->Id, 2);
  EXPECT_TRUE(doc.DeleteObject(1));
  EXPECT_EQ(doc.AddObject(nullptr)->Id, 3);
  doc.FindObject(3)->Id = 65535;
  EXPECT_EQ(doc.AddObject(nullptr)->Id, 1);  // the first id left free
  EXPECT_EQ(doc.FindObject(0), nullptr);
  EXPECT_EQ(doc.FindObject(4), nullptr);
  EXPECT_FALSE(doc.DeleteObject(4));
  EXPECT_EQ(Check(), "");
}

TEST_F(TextObjectsTest, ASharedObjectLivesWhileAnyRecordHoldsIt) {
  auto* object = new Probe(&log);
  for (int i = 0; i < 3; ++i) doc.AddObject(object);
  EXPECT_TRUE(doc.DeleteObject(1));
  EXPECT_TRUE(doc.DeleteObject(2));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(doc.FindObject(3)->Object, object);
  EXPECT_FALSE(doc.FreeObject(object));  // record 3 still holds it
  EXPECT_TRUE(doc.DeleteObject(3));
  EXPECT_EQ(log, std::vector<std::string>{"destroyed probe"});
}

TEST_F(TextObjectsTest, DestroyingHooksMayKeepTheObject) {
  auto* object = new Probe(&log);
  object->OnDestroying = [&](TWPObjectBase* o, bool& free) {
    log.push_back("asked " + o->ObjName);
    free = false;
  };
  doc.AddObject(object);
  TComponent editor;
  doc.EditorControl = &editor;
  doc.OnTextObjectDestroying = [&](TObject* sender, TWPObjectBase*) {
    EXPECT_EQ(sender, &editor);
    log.push_back("told editor");
  };
  EXPECT_TRUE(doc.DeleteObject(1));
  EXPECT_EQ(log, std::vector<std::string>{"asked probe"});
  EXPECT_EQ(doc.FindObject(1), nullptr);
  object->OnDestroying = nullptr;
  doc.AddObject(object);
  log.clear();
  EXPECT_TRUE(doc.DeleteObject(1));
  EXPECT_EQ(log, (std::vector<std::string>{"told editor", "destroyed probe"}));
  log.clear();
  doc.AddObject(new Probe(&log, "quiet"));
  editor.ComponentState |= csDestroying;
  doc.DeleteObject(1);
  EXPECT_EQ(log, std::vector<std::string>{"destroyed quiet"});
  editor.ComponentState &= ~csDestroying;
  doc.EditorControl = nullptr;
}

TEST_F(TextObjectsTest, AnObjectFreedByItsOwnerLeavesNoDanglingRecord) {
  TComponent owner;
  auto* object = new Probe(&log, "owned", &owner);
  doc.AddObject(object);
  doc.AddObject(object);
  owner.DestroyComponents();
  EXPECT_EQ(doc.FindObject(1)->Object, nullptr);
  EXPECT_EQ(doc.FindObject(2)->Object, nullptr);
  doc.ClearObjects();
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(TextObjectsTest, ClearObjectsFreesEachSharedObjectOnce) {
  auto* shared = new Probe(&log, "shared");
  doc.AddObject(shared);
  doc.AddObject(new Probe(&log, "single"));
  doc.AddObject(shared);
  doc.ClearObjects();
  EXPECT_EQ(log, (std::vector<std::string>{"destroyed shared", "destroyed single"}));
  EXPECT_EQ(doc.FirstObject(), nullptr);
}

TEST_F(TextObjectsTest, CollectingFreesUnmarkedAndStrayAnchoredRecordsOfTheLayer) {
  Build("a{O1}/b{O2}/c");
  doc.FindObject(1)->Object = new Probe(&log, "kept");
  doc.FindObject(2)->Object = new Probe(&log, "removed");
  TTextObj* anchoredInside = doc.AddObject(new Probe(&log, "anchored inside"));
  anchoredInside->AnchorKind = kAnchorParagraph;
  anchoredInside->AnchorPar = 2;
  TTextObj* anchoredBeyond = doc.AddObject(new Probe(&log, "anchored beyond"));
  anchoredBeyond->AnchorKind = kAnchorParagraph;
  anchoredBeyond->AnchorPar = 4;
  TTextObj* header = doc.AddObject(new Probe(&log, "header"));
  header->Layer = kHeaderLayer;
  doc.DeleteChar(Par(1), Line(1, 0), 1);  // the placeholder of object 2 goes
  doc.ResetObjectMarks();
  for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)  // what the layout does
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; i < line->Length; ++i)
        if (line->Attrs[i].Style & afsIsObject) doc.FindObject(line->Attrs[i].Tag)->InTextMark = true;
  doc.CollectUnusedObjects();
  EXPECT_EQ(log, (std::vector<std::string>{"destroyed removed", "destroyed anchored beyond"}));
  EXPECT_NE(doc.FindObject(header->Id), nullptr);
  EXPECT_EQ(Check(), "");
}

TEST_F(TextObjectsTest, CollectingSparesPlaceholdersOfTextsNotShown) {
  Build("body{O1}");
  TWPSpecialTextProperty* allPages = doc.GetSpecialText(srAllPages, kHeaderText);
  allPages->SetLocked(true);  // placeholders made now belong to the headers
  TTextObj* inAllPages = doc.AddObject(nullptr);
  EXPECT_EQ(inAllPages->Layer, kHeaderLayer);
  doc.CurrentAttr.Style = afsIsObject;
  doc.CurrentAttr.Tag = inAllPages->Id;
  doc.InsertChar(doc.Cursor.Par, doc.Cursor.Line, kObjectChar, 0);
  doc.CurrentAttr = TAttr{};
  doc.ResetObjectMarks();
  doc.FindObject(inAllPages->Id)->InTextMark = true;
  doc.CollectUnusedObjects();  // the body is not shown: its object stays
  EXPECT_NE(doc.FindObject(1), nullptr);
  allPages->SetLocked(false);
  doc.EditedPageRange = srFirstPage;
  doc.SelectTextLayer(kHeaderLayer);  // another header: nothing of it is marked
  doc.ResetObjectMarks();
  doc.CollectUnusedObjects();
  EXPECT_NE(doc.FindObject(inAllPages->Id), nullptr);
  EXPECT_NE(doc.FindObject(1), nullptr);
  EXPECT_EQ(Check(), "");
}

TEST_F(TextObjectsTest, AnchorsMoveAndGoOnlyInTheirOwnLayer) {
  TTextObj* body = doc.AddObject(nullptr);
  body->AnchorKind = kAnchorParagraph;
  body->AnchorPar = 3;
  TTextObj* header = doc.AddObject(nullptr);
  header->AnchorKind = kAnchorParagraph;
  header->AnchorPar = 3;
  header->Layer = kHeaderLayer;
  doc.ShiftObjectAnchors(2, true);
  EXPECT_EQ(body->AnchorPar, 4);
  EXPECT_EQ(header->AnchorPar, 3);
  doc.ShiftObjectAnchors(5, false);
  EXPECT_EQ(body->AnchorPar, 4);
  doc.ShiftObjectAnchors(4, false);
  EXPECT_EQ(body->AnchorPar, 3);
  doc.DeleteAnchoredObjects(3);
  EXPECT_EQ(doc.FindObject(1), nullptr);
  EXPECT_NE(doc.FindObject(2), nullptr);
}

TEST_F(TextObjectsTest, SizesAndNames) {
  TTextObj* bare = doc.AddObject(nullptr);
  doc.Header.XPixelsPerInch = 96;
  doc.Header.YPixelsPerInch = 144;
  doc.CalcObjectSize(bare);
  EXPECT_EQ(bare->WidthTW, 32);
  EXPECT_EQ(bare->HeightTW, 32);
  EXPECT_EQ(bare->DevWidth, 2);
  EXPECT_EQ(bare->DevHeight, 3);
  auto* picture = new Probe(&log, "Picture");
  picture->WidthTW = 1440;
  picture->HeightTW = 720;
  TTextObj* placed = doc.AddObject(picture);
  doc.CalcObjectSize(placed);
  EXPECT_EQ(placed->DevWidth, 96);
  EXPECT_EQ(placed->DevHeight, 72);
  EXPECT_EQ(doc.FindObjectByName("PICTURE"), placed);
  EXPECT_EQ(doc.FindObjectComponentByName("picture"), picture);
  EXPECT_EQ(doc.FindObjectByName("none"), nullptr);
  EXPECT_EQ(picture->GetDefaultWidthTW(), 1001);
  EXPECT_EQ(picture->GetDefaultHeightTW(), 721);
}

TEST_F(TextObjectsTest, CheckingAsksEachObjectUntilItNeedsNoSecondCall) {
  auto* object = new Probe(&log);
  TTextObj* first = doc.AddObject(object);
  TTextObj* second = doc.AddObject(object);
  object->Record = nullptr;
  int calls = 0;
  doc.OnTextObjectCheckProperties = [&](TObject* sender, bool& callAgain) {
    EXPECT_EQ(sender, object);
    EXPECT_EQ(object->Record, calls == 0 ? first : second);
    callAgain = ++calls == 1;
  };
  doc.CheckObjectProperties();
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(object->Checked);
  EXPECT_EQ(object->Record, nullptr);
  doc.CheckObjectProperties();
  EXPECT_EQ(calls, 2);
}

// A document whose update asks the object again, as a repaint inside Changed would.
class ReenteringDocument : public TWPRTFText {
 public:
  void UpdateObjects(TWPObjectBase* object) override {
    ++Updates;
    object->Changed();
  }
  int Updates = 0;
};

TEST(ObjectBaseTest, ChangedInsideTheDocumentsUpdateDoesNothing) {
  std::vector<std::string> log;
  ReenteringDocument doc;
  auto* object = new Probe(&log);
  doc.AddObject(object);
  EXPECT_EQ(object->Document, &doc);
  object->Changed();
  EXPECT_EQ(doc.Updates, 1);
  object->Changed();
  EXPECT_EQ(doc.Updates, 2);
  EXPECT_FALSE(object->UpdateScreenRect());
  EXPECT_FALSE(object->PaintInPlace());
  Probe loose(&log, "loose");
  loose.Changed();
  EXPECT_FALSE(loose.UpdateScreenRect());
}

}  // namespace

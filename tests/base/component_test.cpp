#include "base/component.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records its destruction in a shared log, so tests see who was freed and in which order.
class TLogged : public TComponent {
 public:
  TLogged(TComponent* owner, std::string name, std::vector<std::string>& log) : TComponent(owner), Log_(log) {
    SetName(std::move(name));
  }
  ~TLogged() override { Log_.push_back(Name()); }

 private:
  std::vector<std::string>& Log_;
};

// Holds a reference to another component and clears it when that one goes.
class TLinked : public TComponent {
 public:
  using TComponent::TComponent;
  void SetTarget(TComponent* target) {
    Target = target;
    if (target != nullptr) target->FreeNotification(this);
  }
  TComponent* Target = nullptr;

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == Target) Target = nullptr;
  }
};

class TThrowsInConstructor : public TComponent {
 public:
  explicit TThrowsInConstructor(TComponent* owner) : TComponent(owner) { throw EComponentError("refused"); }
};

TEST(Component, OwnerFreesWhatItOwnsLastFirst) {
  std::vector<std::string> log;
  {
    TComponent form;
    auto* a = new TLogged(&form, "a", log);
    new TLogged(a, "a1", log);
    new TLogged(&form, "b", log);
    EXPECT_EQ(form.ComponentCount(), 2);
    EXPECT_EQ(a->Owner(), &form);
    EXPECT_EQ(form.Components(1)->Name(), "b");
    EXPECT_EQ(a->ComponentIndex(), 0);
    EXPECT_THROW(form.Components(2), EListError);
  }
  // A component's own destructor runs before the ones it owns are freed.
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "a1"}));
}

TEST(Component, DeletingAnOwnedComponentTakesItOutOfItsOwner) {
  std::vector<std::string> log;
  TComponent form;
  auto* a = new TLogged(&form, "a", log);
  new TLogged(&form, "b", log);
  delete a;
  EXPECT_EQ(form.ComponentCount(), 1);
  EXPECT_EQ(form.FindComponent("a"), nullptr);
  form.DestroyComponents();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(Component, NamesAreUniqueWithinAnOwner) {
  std::vector<std::string> log;
  TComponent form;
  new TLogged(&form, "Button1", log);
  EXPECT_EQ(form.FindComponent("BUTTON1")->Name(), "Button1");
  auto* other = new TLogged(&form, "", log);
  EXPECT_THROW(other->SetName("button1"), EComponentError);
  EXPECT_EQ(other->Name(), "");
  other->SetName("Button2");
  other->SetName("Button2");
  EXPECT_EQ(form.FindComponent(""), nullptr);
  auto clash = std::make_unique<TComponent>();
  clash->SetName("button2");
  EXPECT_THROW(form.InsertComponent(std::move(clash)), EComponentError);
  EXPECT_EQ(form.ComponentCount(), 2);
}

TEST(Component, RemoveAndInsertHandOwnershipOver) {
  std::vector<std::string> log;
  TComponent first;
  TComponent second;
  auto* a = new TLogged(&first, "a", log);
  std::unique_ptr<TComponent> taken = first.RemoveComponent(a);
  ASSERT_EQ(taken.get(), a);
  EXPECT_EQ(a->Owner(), nullptr);
  EXPECT_EQ(first.ComponentCount(), 0);
  second.InsertComponent(std::move(taken));
  EXPECT_EQ(a->Owner(), &second);
  EXPECT_EQ(first.RemoveComponent(a), nullptr) << "not owned by the first one any more";
}

TEST(Component, FreeNotificationClearsReferences) {
  TComponent form;
  auto* link = new TLinked(&form);
  auto* target = new TComponent(&form);
  link->SetTarget(target);
  delete target;
  EXPECT_EQ(link->Target, nullptr);

  // Across owners, and when the holder goes first the target must not call back into it.
  TComponent otherForm;
  auto* remote = new TComponent(&otherForm);
  link->SetTarget(remote);
  delete link;
  delete remote;

  auto* link2 = new TLinked(&form);
  auto* sibling = new TComponent(&form);
  link2->Target = sibling;  // no FreeNotification: the owner's broadcast still reaches siblings
  delete sibling;
  EXPECT_EQ(link2->Target, nullptr);
}

TEST(Component, AConstructorThatThrowsLeavesNoTraceInTheOwner) {
  TComponent form;
  EXPECT_THROW(new TThrowsInConstructor(&form), EComponentError);
  EXPECT_EQ(form.ComponentCount(), 0);
}

TEST(Component, LoadedClearsTheLoadingState) {
  TComponent c;
  c.ComponentState = csLoading | csReading;
  c.Loaded();
  EXPECT_EQ(c.ComponentState, static_cast<unsigned>(csReading));
}

}  // namespace

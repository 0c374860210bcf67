#include "base/class_registry.h"

#include <gtest/gtest.h>

#include "base/persistent.h"

namespace {

class TReaderBase : public TPersistent {
 public:
  virtual int Kind() const = 0;
};
class TPlainReader : public TReaderBase {
 public:
  int Kind() const override { return 1; }
};
class TRichReader : public TPlainReader {
 public:
  int Kind() const override { return 2; }
};
class TUnrelated : public TPersistent {};
class TNeedsArgument : public TReaderBase {
 public:
  explicit TNeedsArgument(int) {}
  int Kind() const override { return 3; }
};

// Each test gets its own registry, so tests do not depend on one another's registrations.
class ClassRegistry : public testing::Test {
 protected:
  void SetUp() override {
    Registry.Register<TReaderBase>("TReaderBase");
    Registry.Register<TPlainReader>("TPlainReader");
    Registry.Register<TRichReader>("TRichReader");
    Registry.Register<TUnrelated>("TUnrelated");
    Registry.Register<TNeedsArgument>("TNeedsArgument");
  }
  TClassRegistry Registry;
};

TEST_F(ClassRegistry, FindsNamesWithoutRegardToCase) {
  ASSERT_NE(Registry.Find("trichreader"), nullptr);
  EXPECT_EQ(Registry.Find("TRICHREADER")->Name, "TRichReader");
  EXPECT_EQ(Registry.Find("TMissing"), nullptr);
  EXPECT_EQ(Registry.FindByType(typeid(TPlainReader))->Name, "TPlainReader");
}

TEST_F(ClassRegistry, CreatesOnlyDescendantsOfTheExpectedBase) {
  EXPECT_EQ(Registry.Create<TReaderBase>("TRichReader")->Kind(), 2);
  EXPECT_EQ(Registry.Create<TPlainReader>("tplainreader")->Kind(), 1);
  EXPECT_EQ(Registry.Create<TPersistent>("TUnrelated")->ClassName(), "TObject")
      << "named by the global registry";
  EXPECT_THROW(Registry.Create<TReaderBase>("TUnrelated"), EClassNotFound);
  EXPECT_THROW(Registry.Create<TRichReader>("TPlainReader"), EClassNotFound)
      << "an ancestor is not a descendant";
  EXPECT_THROW(Registry.Create<TReaderBase>("TMissing"), EClassNotFound);
  EXPECT_THROW(Registry.Create<TReaderBase>("TReaderBase"), EClassNotFound) << "abstract";
  EXPECT_THROW(Registry.Create<TReaderBase>("TNeedsArgument"), EClassNotFound) << "no default constructor";
  EXPECT_TRUE(Registry.FindDescendant<TReaderBase>("TNeedsArgument").InheritsFrom<TPersistent>());
}

TEST_F(ClassRegistry, RegisteringTwice) {
  Registry.Register<TPlainReader>("TPlainReader");
  EXPECT_THROW(Registry.Register<TRichReader>("tplainreader"), Exception);
  Registry.RegisterOnce<TRichReader>("TPlainReader");
  EXPECT_EQ(Registry.Create<TReaderBase>("TPlainReader")->Kind(), 1) << "the first registration stays";
  Registry.Unregister("TPLAINREADER");
  EXPECT_EQ(Registry.Find("TPlainReader"), nullptr);
  Registry.RegisterOnce<TRichReader>("TPlainReader");
  EXPECT_EQ(Registry.Create<TReaderBase>("TPlainReader")->Kind(), 2);
}

TEST(ClassName, ComesFromTheGlobalRegistry) {
  class TNamed : public TObject {};
  TClassRegistry::Global().RegisterOnce<TNamed>("TNamed");
  TNamed named;
  const TObject& asObject = named;
  EXPECT_EQ(asObject.ClassName(), "TNamed");
  EXPECT_EQ(TObject().ClassName(), "TObject");
  TClassRegistry::Global().Unregister("TNamed");
}

TEST(Persistent, AssignBetweenUnrelatedClassesRaises) {
  class TA : public TPersistent {};
  class TB : public TPersistent {};
  TClassRegistry::Global().RegisterOnce<TA>("TA");
  TClassRegistry::Global().RegisterOnce<TB>("TB");
  TA a;
  TB b;
  try {
    b.Assign(a);
    FAIL() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, "Cannot assign a TA to a TB");
  }
  TClassRegistry::Global().Unregister("TA");
  TClassRegistry::Global().Unregister("TB");
}

}  // namespace

// The reference that keeps a COM object of the library resident lives with the data module: its
// StayResidentTimer lets the object go, and so does the data module going.
#include <gtest/gtest.h>

#include "apps/spelllib/com_resident_reference.h"
#include "apps/spelllib/data_spell.h"
#include "tests/support/win/win_test_support.h"
#include "win/com/com_server.h"

namespace {

// Stands in for a COM object: counts the references taken on it.
class TCountedObject : public IUnknown {
 public:
  ULONG References = 1;

  STDMETHODIMP QueryInterface(REFIID, void** object) override {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++References; }
  STDMETHODIMP_(ULONG) Release() override { return --References; }
};

constexpr std::uint32_t AMinute = 60000;

TEST(DataSpellResidentTest, TheTimerOrTheDataModuleGoingLetsTheHeldObjectGo) {
  wintest::TFakeTimers timers;
  TCountedObject first;
  TCountedObject second;
  TResidentReference& resident = ResidentReference();

  resident.Hold(&first);
  resident.Hold(&first);
  EXPECT_EQ(first.References, 2u) << "one reference however often it is asked";
  EXPECT_TRUE(DataSpellHeldResident());
  resident.Hold(&second);
  EXPECT_EQ(first.References, 1u) << "moved to the object that asked last";
  EXPECT_EQ(second.References, 2u);

  TTimer& timer = *DataSpell().StayResidentTimer;
  timer.SetInterval(AMinute);
  timer.SetEnabled(true);
  timers.Advance(AMinute - 1);
  EXPECT_EQ(second.References, 2u);
  timers.Advance(1);
  EXPECT_EQ(second.References, 1u);
  EXPECT_FALSE(DataSpellHeldResident());
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 0u);

  resident.Hold(&first);
  FreeDataSpell();
  EXPECT_EQ(first.References, 1u);
  EXPECT_FALSE(DataSpellHeldResident());
  EXPECT_TRUE(resident.Empty());
}

// The data module alone never keeps the library: while the resident minutes run the held object
// does, and once they have passed with nothing else alive the library may unload, its data module
// going first.
TEST(DataSpellResidentTest, AfterTheResidentMinutesTheLibraryMayUnload) {
  wintest::TFakeTimers timers;
  TCountedObject client;
  ComServer().ObjectCreated();  // the client's object while the resident reference holds it
  ResidentReference().Hold(&client);
  TTimer& timer = *DataSpell().StayResidentTimer;
  timer.SetInterval(AMinute);
  timer.SetEnabled(true);
  EXPECT_EQ(ComServer().CanUnloadNow(), S_FALSE);
  timers.Advance(AMinute);
  EXPECT_EQ(client.References, 1u);
  ComServer().ObjectDestroyed();  // its client had let go already
  EXPECT_EQ(ComServer().CanUnloadNow(), S_OK);
  EXPECT_FALSE(DataSpellExists());
  // A data module made by a check since is let go the same way.
  DataSpell();
  EXPECT_EQ(ComServer().CanUnloadNow(), S_OK);
  EXPECT_FALSE(DataSpellExists());
}

}  // namespace

// Unloading is a matter of the whole process: once the library's data module has lived in a process,
// the library stays loaded there while COM holds it. So these tests run in a program of their own,
// where no other test has loaded the library; the first frees what it loaded itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/apps/spelllib/zeph_spell_client.h"
#include "tests/support/win/dialog_answers.h"
#include "tests/support/win/win_test_support.h"

namespace {

using TCanUnloadNow = HRESULT(STDAPICALLTYPE*)();
using TGetClassObject = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);

BOOL CALLBACK CollectLibraryWindows(HWND window, LPARAM found) {
  auto& windows = *reinterpret_cast<std::vector<HWND>*>(found);
  if (reinterpret_cast<HMODULE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)) == GetModuleHandleA(ServerFile))
    windows.push_back(window);
  return TRUE;
}

DWORD WINAPI FreeLibraryThread(LPVOID library) {
  FreeLibrary(static_cast<HMODULE>(library));
  return 0;
}

// An object made as a host that loaded the library itself makes one: through the library's export,
// without COM knowing of the library. Null when it cannot be made.
IZephSpell* CreateFromLibrary(HMODULE library) {
  auto getClassObject = reinterpret_cast<TGetClassObject>(
      reinterpret_cast<void (*)()>(GetProcAddress(library, "DllGetClassObject")));
  IClassFactory* factory = nullptr;
  if (getClassObject == nullptr ||
      getClassObject(CLSID_ZephSpell, IID_IClassFactory, reinterpret_cast<void**>(&factory)) != S_OK)
    return nullptr;
  IZephSpell* spell = nullptr;
  const HRESULT made = factory->CreateInstance(nullptr, IID_IZephSpell, reinterpret_cast<void**>(&spell));
  factory->Release();
  return made == S_OK ? spell : nullptr;
}

// A host that uses the library on one thread and frees it from another, without asking whether it
// may: the first thread's windows and resident timer go with the library, so the first thread goes on
// handling messages (a window or timer left behind would call into the unloaded library).
TEST_F(ZephSpellClientTest, FreedFromAnotherThreadItTakesTheWindowsAndTimersOfTheFirstAlong) {
  const wintest::TWatchdog watchdog;
  HMODULE library = LoadLibraryA(ServerFile);
  ASSERT_NE(library, nullptr);
  IZephSpell* spell = CreateFromLibrary(library);
  ASSERT_NE(spell, nullptr);
  VARIANT_BOOL live = VARIANT_FALSE;
  ASSERT_EQ(spell->get_LiveSpelling(&live), S_OK);
  ASSERT_EQ(spell->StayResident(1), S_OK);
  // A silent check of a correct text makes the library's windows on this thread.
  ASSERT_EQ(spell->put_SilentMode(1), S_OK);
  VARIANT text;
  VariantInit(&text);
  text.vt = VT_BSTR;
  text.bstrVal = SysAllocString(L"the cat");
  EXPECT_EQ(spell->LexivetString(&text), S_OK);
  VariantClear(&text);
  spell->Release();
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), &CollectLibraryWindows, reinterpret_cast<LPARAM>(&windows));
  EXPECT_FALSE(windows.empty()) << "the library made no window on this thread";

  HANDLE freeing = CreateThread(nullptr, 0, &FreeLibraryThread, library, 0, nullptr);
  ASSERT_NE(freeing, nullptr);
  while (MsgWaitForMultipleObjects(1, &freeing, FALSE, 30000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1)
    wintest::Pump();
  CloseHandle(freeing);
  EXPECT_EQ(GetModuleHandleA(ServerFile), nullptr);
  for (HWND window : windows) EXPECT_FALSE(IsWindow(window)) << "a window of the library outlived it";
  wintest::Pump();
}

// A host that frees the library without asking whether it may (as FreeLibrary after regsvr32's call or
// CoUninitialize do): the type library it loaded for a late-bound call goes with it.
TEST_F(ZephSpellClientTest, FreedWithoutBeingAskedItLetsGoOfItsTypeLibrary) {
  const wintest::TWatchdog watchdog;
  HMODULE library = LoadLibraryA(ServerFile);
  ASSERT_NE(library, nullptr);
  IZephSpell* spell = CreateFromLibrary(library);
  ASSERT_NE(spell, nullptr);
  LPOLESTR name = const_cast<LPOLESTR>(L"XPOS");
  DISPID dispid = 0;
  ASSERT_EQ(spell->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &dispid), S_OK);
  spell->Release();
  // The same file's type library is the one the library loaded, shared.
  wchar_t serverPath[MAX_PATH] = {};
  ASSERT_NE(GetModuleFileNameW(library, serverPath, MAX_PATH), 0u);
  ITypeLib* typeLibrary = nullptr;
  ASSERT_EQ(LoadTypeLibEx(serverPath, REGKIND_NONE, &typeLibrary), S_OK);
  FreeLibrary(library);
  EXPECT_EQ(GetModuleHandleA(ServerFile), nullptr);
  EXPECT_EQ(typeLibrary->Release(), 0u) << "the freed library still holds its type library";
}

// CoFreeUnusedLibraries unloads the library after the last object is released, and not while a
// lock, the library's editor window or its data module is alive.
TEST_F(ZephSpellClientTest, TheLibraryIsUnloadedOnlyWhenNothingOfItIsAlive) {
  const wintest::TWatchdog watchdog;
  IClassFactory* factory = nullptr;
  ASSERT_EQ(CoGetClassObject(CLSID_ZephSpell, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                             reinterpret_cast<void**>(&factory)),
            S_OK);
  IZephSpell* spell = nullptr;
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IZephSpell, reinterpret_cast<void**>(&spell)), S_OK);
  ASSERT_EQ(spell->put_XPOS(10), S_OK);
  // A late-bound call reads the type library the DLL carries.
  LPOLESTR name = const_cast<LPOLESTR>(L"XPOS");
  DISPID dispid = 0;
  ASSERT_EQ(spell->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &dispid), S_OK);
  // A type library loaded from the same file is the one the library loaded, shared: once the library
  // has unloaded, this test's reference must be the only one left.
  wchar_t serverPath[MAX_PATH] = {};
  ASSERT_NE(GetModuleFileNameW(GetModuleHandleA(ServerFile), serverPath, MAX_PATH), 0u);
  ITypeLib* typeLibrary = nullptr;
  ASSERT_EQ(LoadTypeLibEx(serverPath, REGKIND_NONE, &typeLibrary), S_OK);
  factory->LockServer(TRUE);
  factory->Release();
  spell->Release();
  CoFreeUnusedLibraries();
  EXPECT_NE(GetModuleHandleA(ServerFile), nullptr) << "unloaded under a lock";

  IClassFactory* again = nullptr;
  ASSERT_EQ(CoGetClassObject(CLSID_ZephSpell, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                             reinterpret_cast<void**>(&again)),
            S_OK);
  again->LockServer(FALSE);
  again->Release();
  CoFreeUnusedLibraries();
  EXPECT_EQ(GetModuleHandleA(ServerFile), nullptr) << "still loaded with nothing alive";
  EXPECT_EQ(typeLibrary->Release(), 0u) << "the unloaded library still holds its type library";

  // The editor window opened by a host of the loaded library: while it is open the library stays;
  // once it has closed (freeing the data module it made), nothing of the library is left.
  ASSERT_EQ(CoGetClassObject(CLSID_ZephSpell, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                             reinterpret_cast<void**>(&again)),
            S_OK);
  HMODULE loaded = GetModuleHandleA(ServerFile);
  ASSERT_NE(loaded, nullptr);
  again->Release();
  using TInstantSpellExecute = std::int32_t(__stdcall*)();
  auto execute = reinterpret_cast<TInstantSpellExecute>(
      reinterpret_cast<void (*)()>(GetProcAddress(loaded, "InstantSpellExecute")));
  ASSERT_NE(execute, nullptr);
  bool keptUnderTheWindow = false;
  {
    wintest::TDialogAnswers answers(std::vector<wintest::TDialogAnswers::TStep>{
        {"", [&] {
           CoFreeUnusedLibraries();
           keptUnderTheWindow = GetModuleHandleA(ServerFile) != nullptr;
           PostMessageA(EditorWindow(), WM_CLOSE, 0, 0);
         }}});
    EXPECT_EQ(execute(), 2);
  }
  EXPECT_TRUE(keptUnderTheWindow);
  CoFreeUnusedLibraries();
  EXPECT_EQ(GetModuleHandleA(ServerFile), nullptr) << "still loaded after the window closed";

  // A client that lets go and unloads what it can from its event handler: the object and the library
  // stay until the call that raised the event has returned.
  {
    TZephSpellClient client;
    client.Connect();
    IZephSpell* held = client.Spell();
    held->AddRef();
    bool keptDuringTheEvent = false;
    client.OnCompleted = [&] {
      client.Disconnect();
      held->Release();
      CoFreeUnusedLibraries();
      keptDuringTheEvent = GetModuleHandleA(ServerFile) != nullptr;
    };
    const TBStr text("done");
    EXPECT_EQ(held->ActionCompleted(text.Get()), S_OK);
    EXPECT_TRUE(keptDuringTheEvent);
    EXPECT_EQ(client.Completed, std::vector<std::string>{"done"});
  }
  CoFreeUnusedLibraries();
  EXPECT_EQ(GetModuleHandleA(ServerFile), nullptr) << "still loaded after the event's call returned";

  // The data module a call made does not pin the library: once the object is gone it goes, and the
  // library with it; a check made since in the same process works as the first did.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(CoCreateInstance(CLSID_ZephSpell, nullptr, CLSCTX_INPROC_SERVER, IID_IZephSpell,
                               reinterpret_cast<void**>(&spell)),
              S_OK);
    ASSERT_EQ(spell->put_SilentMode(1), S_OK);
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(L"I recieve it.");
    {
      wintest::TDialogAnswers answers(std::vector<wintest::TDialogAnswers::TStep>{{"C&hange", {}}});
      EXPECT_EQ(spell->LexivetString(&text), S_OK);
      EXPECT_EQ(answers.Left(), 0u);
    }
    EXPECT_STREQ(text.bstrVal, L"I receive it.");
    VariantClear(&text);
    spell->Release();
    CoFreeUnusedLibraries();
    EXPECT_EQ(GetModuleHandleA(ServerFile), nullptr) << "kept loaded by the data module of a check";
  }

  // Kept resident for good (0 minutes): the library stays after its client let go, however long.
  ASSERT_EQ(CoCreateInstance(CLSID_ZephSpell, nullptr, CLSCTX_INPROC_SERVER, IID_IZephSpell,
                             reinterpret_cast<void**>(&spell)),
            S_OK);
  ASSERT_EQ(spell->StayResident(0), S_OK);
  spell->Release();
  CoFreeUnusedLibraries();
  HMODULE library = GetModuleHandleA(ServerFile);
  ASSERT_NE(library, nullptr) << "unloaded while resident for good";
  auto canUnload = reinterpret_cast<TCanUnloadNow>(
      reinterpret_cast<void (*)()>(GetProcAddress(library, "DllCanUnloadNow")));
  ASSERT_NE(canUnload, nullptr);
  EXPECT_EQ(canUnload(), S_FALSE);
}

}  // namespace

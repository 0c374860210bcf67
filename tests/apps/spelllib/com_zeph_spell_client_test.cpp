// A COM client of our own: it registers Lexivet.dll with regsvr32 and reaches the ZephSpell class as
// the tray program and scripts do, through CoCreateInstance, its interfaces and its event.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Made by the build from the library's IDL.
#include <com_zeph_spell_library.h>
#include "apps/spelllib/lexivet.h"
#include "base/win/windows_api.h"
#include "tests/apps/spelllib/zeph_spell_client.h"
#include "tests/support/spell/adm_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/dialog_answers.h"
#include "tests/support/win/run_program.h"
#include "tests/support/win/win_test_support.h"
#include "win/clipboard.h"
#include "win/com/com_server.h"
#include "win/com/ole_server.h"
#include "win/com/ole_string.h"

namespace {

constexpr char ProgId[] = "ZephSpell.ZephSpell";

// The default text of a key under HKEY_CLASSES_ROOT, or nothing when the key is not there.
std::optional<std::string> ClassesText(const std::string& key, const char* value = nullptr) {
  char text[MAX_PATH] = {};
  DWORD size = sizeof text;
  if (RegGetValueA(HKEY_CLASSES_ROOT, key.c_str(), value, RRF_RT_REG_SZ, nullptr, text, &size) !=
      ERROR_SUCCESS)
    return std::nullopt;
  return std::string(text);
}

// The "Spelling" window that shows the text under check; the spelling dialog beside it bears the
// same caption and has the Change button.
HWND SpellingViewer() {
  struct TSearch {
    HWND Found = nullptr;
  } search;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) {
        char caption[64] = {};
        GetWindowTextA(window, caption, sizeof caption);
        if (!IsWindowVisible(window) || std::string(caption) != "Spelling" ||
            FindWindowExA(window, nullptr, nullptr, "C&hange") != nullptr)
          return TRUE;
        reinterpret_cast<TSearch*>(found)->Found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

VARIANT TextVariant(const std::string& text) {
  VARIANT variant;
  VariantInit(&variant);
  variant.vt = VT_BSTR;
  variant.bstrVal = AnsiToBstr(text);
  return variant;
}

// An edit control of the test's own for the calls that check a control by its handle.
class TEditWindow {
 public:
  explicit TEditWindow(const std::string& text)
      : Handle_(CreateWindowExA(0, "EDIT", text.c_str(), WS_POPUP | WS_VISIBLE | ES_MULTILINE, 40, 40, 300,
                                100, nullptr, nullptr, nullptr, nullptr)) {}
  ~TEditWindow() { DestroyWindow(Handle_); }
  TEditWindow(const TEditWindow&) = delete;
  TEditWindow& operator=(const TEditWindow&) = delete;

  int Handle() const { return static_cast<int>(reinterpret_cast<std::intptr_t>(Handle_)); }
  std::string Text() const {
    char text[256] = {};
    GetWindowTextA(Handle_, text, sizeof text);
    return text;
  }

 private:
  HWND Handle_;
};

// A late-bound call of a method with one argument, by its name, as a script host makes it.
HRESULT InvokeByName(IDispatch* object, const wchar_t* member, VARIANT argument) {
  LPOLESTR name = const_cast<LPOLESTR>(member);
  DISPID dispid = 0;
  const HRESULT found = object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &dispid);
  if (FAILED(found)) return found;
  DISPPARAMS params{&argument, nullptr, 1, 0};
  return object->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr, nullptr,
                        nullptr);
}

// A compiled client of the interface calls LexivetFile's vtable slot with an ANSI string pointer.
HRESULT LexivetFileByPointer(IZephSpell* object, const char* fileName) {
  constexpr std::size_t LexivetFileSlot = 40;
  using TLexivetFile = HRESULT(STDMETHODCALLTYPE*)(IZephSpell*, const char*);
  void** table = *reinterpret_cast<void***>(object);
  return reinterpret_cast<TLexivetFile>(table[LexivetFileSlot])(object, fileName);
}

// A visible window of the process with a "Cancel" button: a spelling dialog waiting for the user.
struct TDialogSearch {
  DWORD Process;
  HWND Cancel = nullptr;
};

BOOL CALLBACK FindCancelButton(HWND window, LPARAM found) {
  auto& search = *reinterpret_cast<TDialogSearch*>(found);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != search.Process || !IsWindowVisible(window)) return TRUE;
  search.Cancel = FindWindowExA(window, nullptr, nullptr, "Cancel");
  return search.Cancel == nullptr;
}

// Runs a command line of the Windows side to its end (a minute at most); a spelling dialog it shows
// is cancelled, so the program does not wait for a user. Answers whether one was shown.
bool RunWithoutUser(const std::string& commandLine, DWORD& exitCode) {
  PROCESS_INFORMATION process{};
  EXPECT_EQ(wintest::StartProcess(commandLine, process), static_cast<DWORD>(ERROR_SUCCESS));
  bool dialogShown = false;
  for (int wait = 0; wait < 600 && WaitForSingleObject(process.hProcess, 100) == WAIT_TIMEOUT; ++wait) {
    TDialogSearch search{process.dwProcessId};
    EnumWindows(&FindCancelButton, reinterpret_cast<LPARAM>(&search));
    if (search.Cancel == nullptr) continue;
    dialogShown = true;
    PostMessageA(search.Cancel, BM_CLICK, 0, 0);
  }
  if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT)
    TerminateProcess(process.hProcess, WAIT_TIMEOUT);
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return dialogShown;
}

// The custom dictionaries in a folder.
std::vector<std::string> CustomDictionariesIn(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".adu") found.push_back(entry.path().filename().string());
  return found;
}

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

TEST_F(ZephSpellClientTest, Regsvr32RegistersTheClassAndTheTypeLibraryAndRemovesThem) {
  const std::string classKey = "CLSID\\" + GuidToString(CLSID_ZephSpell);
  const std::string typeLibraryKey = "TypeLib\\" + GuidToString(LIBID_ZephSpell) + "\\1.0";
  const std::string interfaceKey = "Interface\\" + GuidToString(IID_IZephSpell);
  struct TKey {
    std::string Key;
    const char* Value;
    std::string Text;  // empty: only that the key is there
  };
  const TKey keys[] = {
      {classKey, nullptr, "ZephSpell Object"},
      {classKey + "\\InprocServer32", nullptr, wintest::ProgramFolderFile(ServerFile)},
      {classKey + "\\InprocServer32", "ThreadingModel", "Apartment"},
      {classKey + "\\ProgID", nullptr, ProgId},
      {ProgId, nullptr, "ZephSpell Object"},
      {std::string(ProgId) + "\\CLSID", nullptr, GuidToString(CLSID_ZephSpell)},
      {typeLibraryKey, nullptr, "Quillmere Spell Check Library"},
      {interfaceKey, nullptr, "IZephSpell"},
  };
  for (const TKey& k : keys) {
    SCOPED_TRACE(k.Key);
    const std::optional<std::string> text = ClassesText(k.Key, k.Value);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, text->c_str(), -1, k.Text.c_str(), -1),
              CSTR_EQUAL)
        << *text;
  }
  ASSERT_EQ(wintest::RunRegsvr32("/u ", ServerFile), 0u);
  for (const TKey& k : keys) EXPECT_FALSE(ClassesText(k.Key, k.Value).has_value()) << k.Key;
  // Unregistering what is not registered is no failure.
  EXPECT_EQ(wintest::RunRegsvr32("/u ", ServerFile), 0u);
  EXPECT_EQ(wintest::RunRegsvr32("", ServerFile), 0u);
}

// A registration that cannot be completed (here its programmatic identifier's key takes no lasting
// subkey, as a volatile key) answers a failure and leaves none of its keys behind.
TEST_F(ZephSpellClientTest, ARegistrationThatCannotBeCompletedFailsAndLeavesNothing) {
  ASSERT_EQ(wintest::RunRegsvr32("/u ", ServerFile), 0u);
  HKEY blocking = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, ProgId, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS,
                            nullptr, &blocking, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(blocking);
  EXPECT_NE(wintest::RunRegsvr32("", ServerFile), 0u);
  for (const std::string& key :
       {"CLSID\\" + GuidToString(CLSID_ZephSpell), "TypeLib\\" + GuidToString(LIBID_ZephSpell) + "\\1.0",
        "Interface\\" + GuidToString(IID_IZephSpell)})
    EXPECT_FALSE(ClassesText(key).has_value()) << key;
  RegDeleteKeyA(HKEY_CLASSES_ROOT, ProgId);
  EXPECT_EQ(wintest::RunRegsvr32("", ServerFile), 0u);
}

TEST_F(ZephSpellClientTest, EveryPropertyKeepsWhatTheClientSets) {
  TZephSpellClient client;
  client.Connect();
  IZephSpell* spell = client.Spell();
  struct TIntCase {
    const char* Name;
    HRESULT (STDMETHODCALLTYPE IZephSpell::*Get)(int*);
    HRESULT (STDMETHODCALLTYPE IZephSpell::*Put)(int);
    int Initial;
    int Set;
  };
  const TIntCase ints[] = {
      {"XPOS", &IZephSpell::get_XPOS, &IZephSpell::put_XPOS, -1, 120},
      {"YPOS", &IZephSpell::get_YPOS, &IZephSpell::put_YPOS, -1, 80},
      {"Width", &IZephSpell::get_Width, &IZephSpell::put_Width, -1, 400},
      {"Height", &IZephSpell::get_Height, &IZephSpell::put_Height, -1, 300},
      {"MAXWidth", &IZephSpell::get_MAXWidth, &IZephSpell::put_MAXWidth, 0, 900},
      {"MAXHeight", &IZephSpell::get_MAXHeight, &IZephSpell::put_MAXHeight, 0, 700},
      {"MINWidth", &IZephSpell::get_MINWidth, &IZephSpell::put_MINWidth, 0, 200},
      {"MINHeight", &IZephSpell::get_MINHeight, &IZephSpell::put_MINHeight, 0, 150},
      {"MAXLength", &IZephSpell::get_MAXLength, &IZephSpell::put_MAXLength, 0, 5000},
      {"SilentMode", &IZephSpell::get_SilentMode, &IZephSpell::put_SilentMode, 0, 1},
  };
  for (const TIntCase& c : ints) {
    SCOPED_TRACE(c.Name);
    int value = 12345;
    ASSERT_EQ((spell->*c.Get)(&value), S_OK);
    EXPECT_EQ(value, c.Initial);
    ASSERT_EQ((spell->*c.Put)(c.Set), S_OK);
    ASSERT_EQ((spell->*c.Get)(&value), S_OK);
    EXPECT_EQ(value, c.Set);
    EXPECT_EQ((spell->*c.Get)(nullptr), E_POINTER);
  }

  struct TBoolCase {
    const char* Name;
    HRESULT (STDMETHODCALLTYPE IZephSpell::*Get)(VARIANT_BOOL*);
    HRESULT (STDMETHODCALLTYPE IZephSpell::*Put)(VARIANT_BOOL);
    VARIANT_BOOL Initial;
  };
  const TBoolCase bools[] = {
      {"ActiveSpell", &IZephSpell::get_ActiveSpell, &IZephSpell::put_ActiveSpell, VARIANT_FALSE},
      {"AutoSave", &IZephSpell::get_AutoSave, &IZephSpell::put_AutoSave, VARIANT_FALSE},
      {"MaximizeWindow", &IZephSpell::get_MaximizeWindow, &IZephSpell::put_MaximizeWindow, VARIANT_FALSE},
      // The engine's own switch, on in the library's settings.
      {"LiveSpelling", &IZephSpell::get_LiveSpelling, &IZephSpell::put_LiveSpelling, VARIANT_TRUE},
  };
  for (const TBoolCase& c : bools) {
    SCOPED_TRACE(c.Name);
    VARIANT_BOOL value = 7;
    ASSERT_EQ((spell->*c.Get)(&value), S_OK);
    EXPECT_EQ(value, c.Initial);
    // Any non-zero value is true, and true reads back as the automation true.
    for (const auto& [given, read] : {std::pair<VARIANT_BOOL, VARIANT_BOOL>{2, VARIANT_TRUE},
                                      {0, VARIANT_FALSE},
                                      {VARIANT_TRUE, VARIANT_TRUE}}) {
      ASSERT_EQ((spell->*c.Put)(given), S_OK);
      ASSERT_EQ((spell->*c.Get)(&value), S_OK);
      EXPECT_EQ(value, read) << given;
    }
  }

  // No integer a client gives is taken for an editor's address: 0 detaches, anything else is refused.
  LONG control = 99;
  ASSERT_EQ(spell->get_LiveControl(&control), S_OK);
  EXPECT_EQ(control, 0);
  EXPECT_EQ(spell->put_LiveControl(0), S_OK);
  EXPECT_EQ(spell->put_LiveControl(0x10000), E_INVALIDARG);
  EXPECT_TRUE(client.Completed.empty());
}

// Each action raises OnActionCompleted once, after its dialogs are answered, with the status it left:
// what its check did, or for a call that checks nothing the status of the check before it.
TEST_F(ZephSpellClientTest, EveryActionRaisesOneEventThatTellsWhatItDid) {
  const wintest::TWatchdog watchdog;
  TZephSpellClient client;
  client.Connect();
  IZephSpell* spell = client.Spell();
  ASSERT_EQ(spell->put_SilentMode(1), S_OK);
  IVantry* vantry = client.Interface<IVantry>(IID_IVantry);
  IInstantSpell* instant = client.Interface<IInstantSpell>(IID_IInstantSpell);
  ASSERT_TRUE(vantry && instant);
  const TTempFolder folder;
  const std::string file = folder.File("letter.txt");
  std::ofstream(file, std::ios::binary) << "It works becuase of you.";
  TEditWindow edit("I recieve it.");
  std::string stringResult;
  RECT placed{};

  struct TCase {
    const char* Name;
    std::function<HRESULT()> Call;
    std::vector<wintest::TDialogAnswers::TStep> Answers;
    const char* Message;
    std::function<void()> Check;
  };
  const TCase cases[] = {
      {"a string corrected",
       [&] {
         VARIANT text = TextVariant("I recieve it.");
         const HRESULT result = spell->LexivetString(&text);
         stringResult = text.vt == VT_BSTR ? BstrToAnsi(text.bstrVal) : "not a string";
         VariantClear(&text);
         return result;
       },
       {{"C&hange", {}}},
       "Spell Check Complete",
       [&] { EXPECT_EQ(stringResult, "I receive it."); }},
      {"a string in the window the properties place, with the end message when not silent",
       [&] {
         for (auto [put, value] : {std::pair{&IZephSpell::put_XPOS, 100},
                                   {&IZephSpell::put_YPOS, 80},
                                   {&IZephSpell::put_Width, 420},
                                   {&IZephSpell::put_Height, 300},
                                   {&IZephSpell::put_SilentMode, 0}})
           EXPECT_EQ((spell->*put)(value), S_OK);
         VARIANT text = TextVariant("I recieve it.");
         const HRESULT result = spell->LexivetString(&text);
         VariantClear(&text);
         EXPECT_EQ(spell->put_SilentMode(1), S_OK);
         return result;
       },
       {{"", [&] { GetWindowRect(SpellingViewer(), &placed); }}, {"C&hange", {}}, {"OK", {}}},
       "Spell Check Complete",
       [&] {
         EXPECT_EQ(placed.left, 100);
         EXPECT_EQ(placed.top, 80);
         EXPECT_EQ(placed.right - placed.left, 420);
         EXPECT_EQ(placed.bottom - placed.top, 300);
       }},
      {"a string cancelled comes back as it was",
       [&] {
         VARIANT text = TextVariant("I recieve it.");
         const HRESULT result = spell->LexivetString(&text);
         stringResult = BstrToAnsi(text.bstrVal);
         VariantClear(&text);
         return result;
       },
       {{"Cancel", {}}},
       "Spell Check Cancelled",
       [&] { EXPECT_EQ(stringResult, "I recieve it."); }},
      {"a string by reference, as a late-bound String variable",
       [&] {
         BSTR variable = AnsiToBstr("I recieve it.");
         VARIANT reference;
         VariantInit(&reference);
         reference.vt = VT_BYREF | VT_BSTR;
         reference.pbstrVal = &variable;
         const HRESULT result = InvokeByName(spell, L"LexivetString", reference);
         stringResult = BstrToAnsi(variable);
         SysFreeString(variable);
         return result;
       },
       {{"C&hange", {}}},
       "Spell Check Complete",
       [&] { EXPECT_EQ(stringResult, "I receive it."); }},
      {"a file named by an ANSI string pointer",
       [&] { return LexivetFileByPointer(spell, file.c_str()); },
       {{"C&hange", {}}},
       "Spell Check Complete",
       [&] { EXPECT_EQ(FileText(file), "It works because of you."); }},
      {"a file whose name arrives late-bound as a string",
       [&] {
         std::ofstream(file, std::ios::binary) << "It works becuase of you.";
         VARIANT name = TextVariant(file);
         const HRESULT result = InvokeByName(spell, L"LexivetFile", name);
         VariantClear(&name);
         return result;
       },
       {{"C&hange", {}}},
       "Spell Check Complete",
       [&] { EXPECT_EQ(FileText(file), "It works because of you."); }},
      {"a file that is not there",
       [&] { return LexivetFileByPointer(spell, folder.File("missing.txt").c_str()); },
       {},
       "Spell Check Failed",
       {}},
      {"a control by its handle",
       [&] { return spell->LexivetHandle(edit.Handle(), 0); },
       {{"C&hange", {}}},
       "Spell Check Complete",
       [&] { EXPECT_EQ(edit.Text(), "I receive it."); }},
      // Nothing to check: the event repeats the status of the check before, as every method that
      // checks nothing does.
      {"only an empty selection, in place: nothing checked",
       [&] { return spell->LexivetHandleDirect(edit.Handle(), 1); },
       {},
       "Spell Check Complete",
       {}},
      {"only an empty selection: nothing checked",
       [&] { return spell->LexivetHandle(edit.Handle(), 1); },
       {},
       "Spell Check Complete",
       {}},
      // In place the check reads no option string, yet the silent mode holds back its end message.
      {"a control in place",
       [&] {
         SendMessageA(reinterpret_cast<HWND>(static_cast<std::intptr_t>(edit.Handle())), WM_SETTEXT, 0,
                      reinterpret_cast<LPARAM>("I recieve it."));
         return spell->LexivetHandleDirect(edit.Handle(), 0);
       },
       {{"C&hange", {}}},
       "Spell Check Complete",
       [&] { EXPECT_EQ(edit.Text(), "I receive it."); }},
      {"the clipboard",
       [&] {
         Clipboard().SetAsText("Thier words.");
         return spell->LexivetClipboard();
       },
       {{"C&hange", {}}},
       "Spell Check Complete",
       [&] { EXPECT_EQ(Clipboard().AsText(), "Their words."); }},
      {"the clipboard cancelled gets back the text it held",
       [&] {
         Clipboard().SetAsText("Thier words.");
         return spell->LexivetClipboard();
       },
       {{"Cancel", {}}},
       "Spell Check Cancelled",
       [&] { EXPECT_EQ(Clipboard().AsText(), "Thier words."); }},
      {"the clipboard cancelled keeps its text",
       [&] {
         Clipboard().SetAsText("Thier words.");
         return vantry->SpellClipboard();
       },
       {{"Cancel", {}}},
       "Spell Check Cancelled",
       [&] { EXPECT_EQ(Clipboard().AsText(), "Thier words."); }},
      // The test's own thread is in front: there is no other program to copy from. The event repeats
      // the status of the check before.
      {"the application in front, nothing to copy",
       [&] { return vantry->SpellApp(); },
       {},
       "Spell Check Cancelled",
       {}},
      {"its whole text, nothing to copy",
       [&] { return vantry->SpellAppAll(); },
       {},
       "Spell Check Cancelled",
       {}},
      {"the options dialog", [&] { return spell->LexivetSetup(); }, {{"&OK", {}}}, "", {}},
      {"the custom dictionaries dialog",
       [&] { return spell->LexivetSetupCustomDictionaries(); },
       {{"&OK", {}}},
       "",
       {}},
      {"the library's editor window, once the user has closed it",
       [&] { return instant->InstantSpellExecute(); },
       {{"", [] { PostMessageA(EditorWindow(), WM_CLOSE, 0, 0); }}},
       "Divudur Ezeri Complete",
       {}},
      {"the event raised by the client",
       [&] {
         const TBStr text("from the client");
         return spell->ActionCompleted(text.Get());
       },
       {},
       "from the client",
       {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    client.Completed.clear();
    wintest::TDialogAnswers answers(c.Answers);
    EXPECT_EQ(c.Call(), S_OK);
    EXPECT_EQ(answers.Left(), 0u);
    EXPECT_EQ(client.Completed, std::vector<std::string>{c.Message});
    if (c.Check) c.Check();
  }

  // A call that fails as a call raises no event; the client learns why from the result.
  client.Completed.clear();
  EXPECT_EQ(spell->LexivetString(nullptr), E_POINTER);
  EXPECT_TRUE(client.Completed.empty());
  vantry->Release();
  instant->Release();
}

// The method checks at most 1,024 characters: a text of that length comes back whole and checked,
// a longer one is refused and left exactly as it was, never cut.
TEST_F(ZephSpellClientTest, TextUpToTheMethodsLengthIsCheckedAndALongerOneRefusedWhole) {
  const wintest::TWatchdog watchdog;
  TZephSpellClient client;
  client.Connect();
  IZephSpell* spell = client.Spell();
  ASSERT_EQ(spell->put_SilentMode(1), S_OK);
  constexpr std::size_t kMethodTextLength = 1024;
  const std::string filler = "Every word here is spelt right. ";
  const std::string ending = "The end is recieved.";
  std::string text;
  while (text.size() + filler.size() + ending.size() <= kMethodTextLength) text += filler;
  text.append(kMethodTextLength - ending.size() - text.size(), ' ');
  VARIANT variant = TextVariant(text + ending);
  ASSERT_EQ(SysStringLen(variant.bstrVal), kMethodTextLength);
  {
    wintest::TDialogAnswers answers(std::vector<wintest::TDialogAnswers::TStep>{{"C&hange", {}}});
    ASSERT_EQ(spell->LexivetString(&variant), S_OK);
    EXPECT_EQ(answers.Left(), 0u);
  }
  ASSERT_EQ(variant.vt, VT_BSTR);
  EXPECT_EQ(BstrToAnsi(variant.bstrVal), text + "The end is received.");
  EXPECT_EQ(client.Completed, std::vector<std::string>{"Spell Check Complete"});
  VariantClear(&variant);

  client.Completed.clear();
  const std::string tooLong = "x" + text + ending;
  variant = TextVariant(tooLong);
  EXPECT_EQ(spell->LexivetString(&variant), E_INVALIDARG);
  ASSERT_EQ(variant.vt, VT_BSTR);
  EXPECT_EQ(BstrToAnsi(variant.bstrVal), tooLong);
  EXPECT_TRUE(client.Completed.empty());
  VariantClear(&variant);
}

// Letters the dictionary's code page has no byte for cannot be checked without losing them: the
// call fails, raises no event and leaves the client's text as it was, never turned into "?".
TEST_F(ZephSpellClientTest, TextTheDictionaryCannotHoldIsRefusedAndKept) {
  const wintest::TWatchdog watchdog;
  TZephSpellClient client;
  client.Connect();
  IZephSpell* spell = client.Spell();
  ASSERT_EQ(spell->put_SilentMode(1), S_OK);
  const std::wstring russian = L"\u041F\u0438\u0432\u0442 wrld \u0440";
  VARIANT variant;
  variant.vt = VT_BSTR;
  variant.bstrVal = SysAllocString(russian.c_str());
  EXPECT_NE(spell->LexivetString(&variant), S_OK);
  ASSERT_EQ(variant.vt, VT_BSTR);
  EXPECT_EQ(std::wstring(variant.bstrVal, SysStringLen(variant.bstrVal)), russian);
  EXPECT_TRUE(client.Completed.empty());
  VariantClear(&variant);
}

// A host that also calls the library's exports may leave a dictionary of another language in use;
// the object's check applies its own settings first and reads the text in the code page of the
// dictionary they select, so Western letters are checked, not refused for a Cyrillic dictionary
// used before.
TEST_F(ZephSpellClientTest, TextIsReadInTheCodePageOfTheDictionaryTheCheckUses) {
  const wintest::TWatchdog watchdog;
  TZephSpellClient client;
  client.Connect();
  IZephSpell* spell = client.Spell();
  ASSERT_EQ(spell->put_SilentMode(1), S_OK);
  auto* exported = reinterpret_cast<decltype(&LexivetString)>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(ServerFile), "LexivetString")));
  ASSERT_NE(exported, nullptr);
  const TTempFolder folder;
  // "мама" in code page 1251, in a Russian dictionary under the name the configuration asks for.
  const std::string mama = "\xEC\xE0\xEC\xE0";
  SaveMainDictionary(folder.File("American.adm"), "Russian", {mama}, 0x0419);
  const std::string ini = folder.File("lexivet.ini");
  std::ofstream(ini) << "[Advanced]\nDictionary Directory=" << folder.Path() << "\n";
  char output[16] = {};
  ASSERT_EQ(exported(("sil=1;inifile=" + ini).c_str(), mama.c_str(), output, sizeof output - 1), 2);
  EXPECT_EQ(std::string(output), mama);

  const std::wstring western = L"\u00ABrecieve\u00BB \u00BD";
  VARIANT variant;
  variant.vt = VT_BSTR;
  variant.bstrVal = SysAllocString(western.c_str());
  {
    wintest::TDialogAnswers answers(std::vector<wintest::TDialogAnswers::TStep>{{"C&hange", {}}});
    EXPECT_EQ(spell->LexivetString(&variant), S_OK);
    EXPECT_EQ(answers.Left(), 0u);
  }
  ASSERT_EQ(variant.vt, VT_BSTR);
  EXPECT_EQ(std::wstring(variant.bstrVal, SysStringLen(variant.bstrVal)), L"\u00ABreceive\u00BB \u00BD");
  VariantClear(&variant);
}

TEST_F(ZephSpellClientTest, TheConnectionPointTakesOneSink) {
  TZephSpellClient client;
  client.Connect();
  IConnectionPointContainer* container =
      client.Interface<IConnectionPointContainer>(IID_IConnectionPointContainer);
  ASSERT_NE(container, nullptr);
  IConnectionPoint* point = nullptr;
  ASSERT_EQ(container->FindConnectionPoint(DIID_IZephSpellEvents, &point), S_OK);
  DWORD cookie = 0;
  EXPECT_EQ(point->Advise(client.Spell(), &cookie), CONNECT_E_ADVISELIMIT);

  // The list of connections holds the client's sink: an event sent to it reaches the client.
  IEnumConnections* connections = nullptr;
  ASSERT_EQ(point->EnumConnections(&connections), S_OK);
  CONNECTDATA found[2] = {};
  ULONG fetched = 0;
  EXPECT_EQ(connections->Next(2, found, &fetched), S_FALSE);
  ASSERT_EQ(fetched, 1u);
  EXPECT_NE(found[0].dwCookie, 0u);
  IDispatch* sink = nullptr;
  ASSERT_EQ(found[0].pUnk->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&sink)), S_OK);
  VARIANT message;
  message.vt = VT_BSTR;
  message.bstrVal = SysAllocString(L"through the list");
  DISPPARAMS params{&message, nullptr, 1, 0};
  EXPECT_EQ(sink->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr), S_OK);
  VariantClear(&message);
  EXPECT_EQ(client.Completed, std::vector<std::string>{"through the list"});
  sink->Release();
  found[0].pUnk->Release();
  EXPECT_EQ(connections->Next(1, found, nullptr), S_FALSE) << "one sink only";
  IEnumConnections* copy = nullptr;
  ASSERT_EQ(connections->Clone(&copy), S_OK);
  EXPECT_EQ(copy->Skip(1), S_FALSE);
  EXPECT_EQ(copy->Reset(), S_OK);
  EXPECT_EQ(copy->Skip(1), S_OK);
  copy->Release();
  connections->Release();
  point->Release();
  container->Release();

  // An object without a sink lists no connection.
  IConnectionPointContainer* lone = nullptr;
  ASSERT_EQ(CoCreateInstance(CLSID_ZephSpell, nullptr, CLSCTX_INPROC_SERVER, IID_IConnectionPointContainer,
                             reinterpret_cast<void**>(&lone)),
            S_OK);
  ASSERT_EQ(lone->FindConnectionPoint(DIID_IZephSpellEvents, &point), S_OK);
  ASSERT_EQ(point->EnumConnections(&connections), S_OK);
  EXPECT_EQ(connections->Next(1, found, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 0u);
  connections->Release();
  point->Release();
  lone->Release();
}

// Script hosts that find an object's events for themselves ask the object for its class's type
// information and walk its list of connection points; both lead to the event interface.
TEST_F(ZephSpellClientTest, TheEventInterfaceIsFoundThroughTheClassInfoAndTheListOfPoints) {
  TZephSpellClient client;
  client.Connect();
  IProvideClassInfo2* classInfo = client.Interface<IProvideClassInfo2>(IID_IProvideClassInfo2);
  ASSERT_NE(classInfo, nullptr);
  ITypeInfo* info = nullptr;
  ASSERT_EQ(classInfo->GetClassInfo(&info), S_OK);
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->typekind, TKIND_COCLASS);
  EXPECT_TRUE(IsEqualGUID(attributes->guid, CLSID_ZephSpell));
  std::optional<GUID> source;
  for (UINT index = 0; index < attributes->cImplTypes; ++index) {
    INT flags = 0;
    HREFTYPE reference = 0;
    ITypeInfo* implemented = nullptr;
    if (info->GetImplTypeFlags(index, &flags) != S_OK ||
        flags != (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE) ||
        info->GetRefTypeOfImplType(index, &reference) != S_OK ||
        info->GetRefTypeInfo(reference, &implemented) != S_OK)
      continue;
    TYPEATTR* sourceAttributes = nullptr;
    if (implemented->GetTypeAttr(&sourceAttributes) == S_OK) {
      source = sourceAttributes->guid;
      implemented->ReleaseTypeAttr(sourceAttributes);
    }
    implemented->Release();
  }
  info->ReleaseTypeAttr(attributes);
  info->Release();
  ASSERT_TRUE(source.has_value());
  EXPECT_TRUE(IsEqualGUID(*source, DIID_IZephSpellEvents));
  GUID defaultSource = GUID_NULL;
  EXPECT_EQ(classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &defaultSource), S_OK);
  EXPECT_TRUE(IsEqualGUID(defaultSource, DIID_IZephSpellEvents));
  classInfo->Release();

  IConnectionPointContainer* container =
      client.Interface<IConnectionPointContainer>(IID_IConnectionPointContainer);
  ASSERT_NE(container, nullptr);
  IEnumConnectionPoints* points = nullptr;
  ASSERT_EQ(container->EnumConnectionPoints(&points), S_OK);
  IConnectionPoint* found[2] = {};
  ULONG fetched = 0;
  EXPECT_EQ(points->Next(2, found, &fetched), S_FALSE);
  ASSERT_EQ(fetched, 1u);
  IID events = IID_NULL;
  EXPECT_EQ(found[0]->GetConnectionInterface(&events), S_OK);
  EXPECT_TRUE(IsEqualIID(events, DIID_IZephSpellEvents));
  found[0]->Release();
  EXPECT_EQ(points->Next(1, found, nullptr), S_FALSE) << "one point only";
  EXPECT_EQ(points->Reset(), S_OK);
  EXPECT_EQ(points->Skip(1), S_OK);
  EXPECT_EQ(points->Skip(1), S_FALSE);
  points->Release();
  container->Release();
}

// StayResident takes one reference however often it is called, and moves it to the object that
// asked last instead of letting go of one it never took.
TEST_F(ZephSpellClientTest, StayResidentHoldsOneReferenceOnTheObjectThatAskedLast) {
  IZephSpell* first = nullptr;
  IZephSpell* second = nullptr;
  ASSERT_EQ(CoCreateInstance(CLSID_ZephSpell, nullptr, CLSCTX_INPROC_SERVER, IID_IZephSpell,
                             reinterpret_cast<void**>(&first)),
            S_OK);
  ASSERT_EQ(CoCreateInstance(CLSID_ZephSpell, nullptr, CLSCTX_INPROC_SERVER, IID_IZephSpell,
                             reinterpret_cast<void**>(&second)),
            S_OK);
  // AddRef answers the count: the client's reference, the resident one and this one.
  const auto references = [](IZephSpell* object) {
    object->AddRef();
    return object->Release();
  };
  EXPECT_EQ(references(first), 1u);
  ASSERT_EQ(first->StayResident(5), S_OK);
  ASSERT_EQ(first->StayResident(0), S_OK);
  EXPECT_EQ(references(first), 2u);
  // Counts that name no time are refused, and the reference stays where it was.
  EXPECT_EQ(second->StayResident(-3), E_INVALIDARG);
  EXPECT_EQ(second->StayResident(1441), E_INVALIDARG);
  EXPECT_EQ(references(first), 2u);
  ASSERT_EQ(second->StayResident(3), S_OK);
  EXPECT_EQ(references(first), 1u);
  EXPECT_EQ(references(second), 2u);
  first->Release();
  // The client lets go; the resident reference keeps the object.
  EXPECT_EQ(second->Release(), 1u);
}

// Wine's script host reaches the class through IDispatch by its programmatic name (it takes no
// events): properties read and written and methods called by name.
TEST_F(ZephSpellClientTest, AScriptUsesTheClassByName) {
  const TTempFolder folder;
  const std::string script = folder.File("client.vbs");
  std::ofstream(script) << "Set o = CreateObject(\"ZephSpell.ZephSpell\")\n"
                           "If o.XPOS <> -1 Or o.SilentMode <> 0 Then WScript.Quit 2\n"
                           "o.XPOS = 120\n"
                           "o.MAXWidth = 640\n"
                           "o.AutoSave = True\n"
                           "If o.XPOS <> 120 Or o.MAXWidth <> 640 Or Not o.AutoSave Then WScript.Quit 3\n"
                           "If o.LiveControl <> 0 Then WScript.Quit 4\n"
                           "o.ActionCompleted \"no one listens\"\n"
                           "o.LiveSpelling = False\n"
                           "If o.LiveSpelling Then WScript.Quit 5\n"
                           "WScript.Quit 0\n";
  EXPECT_EQ(wintest::RunProgram("cscript.exe //nologo \"" + script + "\""), 0u);
}

// Wine's script host lives in the system folder, which holds no dictionary: the library checks with
// the dictionaries beside itself, and makes no file in the system folder.
TEST_F(ZephSpellClientTest, AScriptHostInTheSystemFolderChecksWithTheDictionariesBesideTheLibrary) {
  char systemFolder[MAX_PATH] = {};
  ASSERT_GT(GetSystemDirectoryA(systemFolder, MAX_PATH), 0u);
  const std::vector<std::string> before = CustomDictionariesIn(systemFolder);
  const TTempFolder folder;
  const std::string script = folder.File("check.vbs");
  std::ofstream(script) << "Set o = CreateObject(\"ZephSpell.ZephSpell\")\n"
                           "o.SilentMode = 1\n"
                           "s = \"the cat sat on the mat\"\n"
                           "o.LexivetString s\n"
                           "If s <> \"the cat sat on the mat\" Then WScript.Quit 2\n"
                           "WScript.Quit 0\n";
  DWORD exitCode = 1;
  EXPECT_FALSE(
      RunWithoutUser(std::string(systemFolder) + "\\cscript.exe //nologo \"" + script + "\"", exitCode))
      << "its words were taken for misspelt";
  EXPECT_EQ(exitCode, 0u);
  EXPECT_EQ(CustomDictionariesIn(systemFolder), before);
}

}  // namespace

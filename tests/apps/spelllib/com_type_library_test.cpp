// The type library bound into Lexivet.dll, read as a client's tools read it: its names and help
// strings, and the dispids and vtable slots that compiled clients call by.
#include <gtest/gtest.h>

#include <map>
#include <string>

// Made by the build from the library's IDL.
#include <com_zeph_spell_library.h>
#include "base/win/windows_api.h"
#include "win/com/ole_string.h"

namespace {

struct TMemberPlace {
  MEMBERID Dispid;
  INVOKEKIND Kind;
  std::size_t Slot;
};

// Owns a type library or type information and lets it go.
template <class TInterface>
class TReleasing {
 public:
  TReleasing() = default;
  ~TReleasing() {
    if (Value_) Value_->Release();
  }
  TReleasing(const TReleasing&) = delete;
  TReleasing& operator=(const TReleasing&) = delete;
  TInterface** Out() { return &Value_; }
  TInterface* operator->() const { return Value_; }
  TInterface* Get() const { return Value_; }

 private:
  TInterface* Value_ = nullptr;
};

class ComTypeLibraryTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(LoadTypeLibEx(L"Lexivet.dll", REGKIND_NONE, Library.Out()), S_OK); }

  std::string Documentation(ITypeInfo* info, std::string* help = nullptr) {
    TBStr name;
    TBStr helpString;
    EXPECT_EQ(info->GetDocumentation(MEMBERID_NIL, name.Out(), helpString.Out(), nullptr, nullptr), S_OK);
    if (help) *help = BstrToAnsi(helpString.Get());
    return BstrToAnsi(name.Get());
  }

  // The members an interface declares itself (not those of its bases), by name and kind.
  std::map<std::string, TMemberPlace> OwnMembers(REFIID interfaceId) {
    TReleasing<ITypeInfo> dispatch;
    EXPECT_EQ(Library->GetTypeInfoOfGuid(interfaceId, dispatch.Out()), S_OK);
    // A dual interface's type information is its dispatch side; the vtable side lies behind it.
    HREFTYPE vtableSide = 0;
    EXPECT_EQ(dispatch->GetRefTypeOfImplType(-1, &vtableSide), S_OK);
    TReleasing<ITypeInfo> info;
    EXPECT_EQ(dispatch->GetRefTypeInfo(vtableSide, info.Out()), S_OK);
    std::map<std::string, TMemberPlace> members;
    if (info.Get() == nullptr) return members;
    TYPEATTR* attributes = nullptr;
    EXPECT_EQ(info->GetTypeAttr(&attributes), S_OK);
    EXPECT_EQ(attributes->typekind, TKIND_INTERFACE);
    for (UINT index = 0; index < attributes->cFuncs; ++index) {
      FUNCDESC* function = nullptr;
      EXPECT_EQ(info->GetFuncDesc(index, &function), S_OK);
      TBStr name;
      info->GetDocumentation(function->memid, name.Out(), nullptr, nullptr, nullptr);
      const std::string key =
          BstrToAnsi(name.Get()) + (function->invkind == INVOKE_PROPERTYPUT ? " put" : "");
      members[key] = {function->memid, function->invkind,
                      static_cast<std::size_t>(function->oVft) / sizeof(void*)};
      info->ReleaseFuncDesc(function);
    }
    info->ReleaseTypeAttr(attributes);
    return members;
  }

  TReleasing<ITypeLib> Library;
};

TEST_F(ComTypeLibraryTest, TheLibraryAndItsTypesCarryTheirNamesAndHelpStrings) {
  TBStr name;
  TBStr help;
  ASSERT_EQ(Library->GetDocumentation(-1, name.Out(), help.Out(), nullptr, nullptr), S_OK);
  EXPECT_EQ(BstrToAnsi(name.Get()), "ZephSpell");
  EXPECT_EQ(BstrToAnsi(help.Get()), "Quillmere Spell Check Library");
  TLIBATTR* attributes = nullptr;
  ASSERT_EQ(Library->GetLibAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->wMajorVerNum, 1);
  EXPECT_EQ(attributes->wMinorVerNum, 0);
  EXPECT_EQ(attributes->lcid, 0x0409u);
  Library->ReleaseTLibAttr(attributes);

  struct TCase {
    const IID* Guid;
    const char* Name;
    const char* Help;
    TYPEKIND Kind;
    WORD Flags;  // that must be set
  };
  const TCase cases[] = {
      {&IID_IZephSpell, "IZephSpell", "Dispatch interface for ZephSpell Object", TKIND_DISPATCH,
       TYPEFLAG_FDUAL},
      {&DIID_IZephSpellEvents, "IZephSpellEvents", "Events interface for ZephSpell Object", TKIND_DISPATCH,
       0},
      {&IID_IInstantSpell, "IInstantSpell", "", TKIND_DISPATCH, TYPEFLAG_FDUAL},
      {&IID_IVantry, "IVantry", "", TKIND_DISPATCH, TYPEFLAG_FDUAL},
      {&CLSID_ZephSpell, "ZephSpell", "ZephSpell Object", TKIND_COCLASS, TYPEFLAG_FCANCREATE},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TReleasing<ITypeInfo> info;
    ASSERT_EQ(Library->GetTypeInfoOfGuid(*c.Guid, info.Out()), S_OK);
    std::string helpString;
    EXPECT_EQ(Documentation(info.Get(), &helpString), c.Name);
    EXPECT_EQ(helpString, c.Help);
    TYPEATTR* type = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&type), S_OK);
    EXPECT_EQ(type->typekind, c.Kind);
    EXPECT_EQ(type->wTypeFlags & c.Flags, c.Flags);
    info->ReleaseTypeAttr(type);
  }
}

TEST_F(ComTypeLibraryTest, TheClassNamesItsDefaultInterfaceAndItsEventSource) {
  TReleasing<ITypeInfo> coclass;
  ASSERT_EQ(Library->GetTypeInfoOfGuid(CLSID_ZephSpell, coclass.Out()), S_OK);
  TYPEATTR* type = nullptr;
  ASSERT_EQ(coclass->GetTypeAttr(&type), S_OK);
  std::map<std::string, int> flags;
  for (UINT index = 0; index < type->cImplTypes; ++index) {
    HREFTYPE reference = 0;
    ASSERT_EQ(coclass->GetRefTypeOfImplType(index, &reference), S_OK);
    TReleasing<ITypeInfo> implemented;
    ASSERT_EQ(coclass->GetRefTypeInfo(reference, implemented.Out()), S_OK);
    int implFlags = 0;
    ASSERT_EQ(coclass->GetImplTypeFlags(index, &implFlags), S_OK);
    flags[Documentation(implemented.Get())] = implFlags;
  }
  coclass->ReleaseTypeAttr(type);
  const std::map<std::string, int> expected = {
      {"IZephSpell", IMPLTYPEFLAG_FDEFAULT},
      {"IZephSpellEvents", IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE},
      {"IInstantSpell", 0},
      {"IVantry", 0},
  };
  EXPECT_EQ(flags, expected);
}

// Compiled clients call by vtable slot, scripts by dispid: both are fixed. Slots 0-6 are IUnknown's
// and IDispatch's; the two derived interfaces continue after IZephSpell's last slot, 45.
TEST_F(ComTypeLibraryTest, MembersKeepTheirDispidsAndVtableSlots) {
  struct TCase {
    const IID* Interface;
    const char* Member;
    MEMBERID Dispid;
    INVOKEKIND Kind;
    std::size_t Slot;
  };
  const TCase cases[] = {
      {&IID_IZephSpell, "ActiveSpell", 1, INVOKE_PROPERTYGET, 7},
      {&IID_IZephSpell, "XPOS put", 2, INVOKE_PROPERTYPUT, 10},
      {&IID_IZephSpell, "MINHeight", 9, INVOKE_PROPERTYGET, 23},
      {&IID_IZephSpell, "SilentMode put", 0xD, INVOKE_PROPERTYPUT, 32},
      {&IID_IZephSpell, "StayResident", 0xE, INVOKE_FUNC, 33},
      {&IID_IZephSpell, "LexivetHandleDirect", 0x13, INVOKE_FUNC, 38},
      {&IID_IZephSpell, "LexivetString", 0x14, INVOKE_FUNC, 39},
      {&IID_IZephSpell, "LexivetFile", 0x15, INVOKE_FUNC, 40},
      {&IID_IZephSpell, "ActionCompleted", 0x16, INVOKE_FUNC, 41},
      {&IID_IZephSpell, "LiveControl put", 0x18, INVOKE_PROPERTYPUT, 45},
      {&IID_IInstantSpell, "InstantSpellExecute", 0x65, INVOKE_FUNC, 46},
      {&IID_IVantry, "SpellApp", 0xC9, INVOKE_FUNC, 46},
      {&IID_IVantry, "SpellAppAll", 0xCA, INVOKE_FUNC, 47},
      {&IID_IVantry, "SpellClipboard", 0xCB, INVOKE_FUNC, 48},
  };
  std::map<const IID*, std::map<std::string, TMemberPlace>> members;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Member);
    if (!members.contains(c.Interface)) members[c.Interface] = OwnMembers(*c.Interface);
    const auto& own = members[c.Interface];
    const auto found = own.find(c.Member);
    ASSERT_NE(found, own.end());
    EXPECT_EQ(found->second.Dispid, c.Dispid);
    EXPECT_EQ(found->second.Kind, c.Kind);
    EXPECT_EQ(found->second.Slot, c.Slot);
  }
  EXPECT_EQ(members[&IID_IZephSpell].size(), 45u - 7u + 1u);
}

}  // namespace

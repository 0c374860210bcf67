#pragma once

#include <string>

#include "apps/spelllib/com_action_outcome.h"
#include "apps/spelllib/com_zeph_spell_properties.h"
// Made by the build from the library's IDL.
#include <com_zeph_spell_library.h>
#include "win/com/auto_object.h"

// The library's COM object: its checks as automation methods (IZephSpell, with IInstantSpell and
// IVantry on top), the "Spelling" window's placement as properties, and OnActionCompleted through a
// connection point that takes one sink. Every action clears the status text, runs its function of the
// library and then raises the event once with what happened; a failure of the call itself (a bad
// argument, a text too long) answers a failure result with its reason and raises no event.
class TZephSpell : public TAutoObject, public IInstantSpell, public IVantry {
 public:
  TZephSpell();

  // The longest text LexivetString takes, in characters: the method's documented buffer. A longer one
  // is refused with E_INVALIDARG and left as it was, rather than cut, which would lose the client's
  // text past the cut without a word.
  static constexpr UINT MaxTextLength = 1024;

  STDMETHODIMP get_ActiveSpell(VARIANT_BOOL* Value) override;
  STDMETHODIMP put_ActiveSpell(VARIANT_BOOL Value) override;
  STDMETHODIMP get_XPOS(int* Value) override;
  STDMETHODIMP put_XPOS(int Value) override;
  STDMETHODIMP get_YPOS(int* Value) override;
  STDMETHODIMP put_YPOS(int Value) override;
  STDMETHODIMP get_Width(int* Value) override;
  STDMETHODIMP put_Width(int Value) override;
  STDMETHODIMP get_Height(int* Value) override;
  STDMETHODIMP put_Height(int Value) override;
  STDMETHODIMP get_MAXWidth(int* Value) override;
  STDMETHODIMP put_MAXWidth(int Value) override;
  STDMETHODIMP get_MAXHeight(int* Value) override;
  STDMETHODIMP put_MAXHeight(int Value) override;
  STDMETHODIMP get_MINWidth(int* Value) override;
  STDMETHODIMP put_MINWidth(int Value) override;
  STDMETHODIMP get_MINHeight(int* Value) override;
  STDMETHODIMP put_MINHeight(int Value) override;
  STDMETHODIMP get_MAXLength(int* Value) override;
  STDMETHODIMP put_MAXLength(int Value) override;
  STDMETHODIMP get_AutoSave(VARIANT_BOOL* Value) override;
  STDMETHODIMP put_AutoSave(VARIANT_BOOL Value) override;
  STDMETHODIMP get_MaximizeWindow(VARIANT_BOOL* Value) override;
  STDMETHODIMP put_MaximizeWindow(VARIANT_BOOL Value) override;
  STDMETHODIMP get_SilentMode(int* Value) override;
  STDMETHODIMP put_SilentMode(int Value) override;
  STDMETHODIMP StayResident(int Minutes) override;
  STDMETHODIMP LexivetSetup() override;
  STDMETHODIMP LexivetSetupCustomDictionaries() override;
  STDMETHODIMP LexivetClipboard() override;
  STDMETHODIMP LexivetHandle(int wHandle, int CheckSelectedOnly) override;
  STDMETHODIMP LexivetHandleDirect(int wHandle, int CheckSelectedOnly) override;
  STDMETHODIMP LexivetString(VARIANT* sText) override;
  STDMETHODIMP LexivetFile(LPSTR sFilename) override;
  STDMETHODIMP ActionCompleted(BSTR sMessage) override;
  STDMETHODIMP get_LiveSpelling(VARIANT_BOOL* Value) override;
  STDMETHODIMP put_LiveSpelling(VARIANT_BOOL Value) override;
  STDMETHODIMP get_LiveControl(LONG* Value) override;
  STDMETHODIMP put_LiveControl(LONG Value) override;

  STDMETHODIMP InstantSpellExecute() override;

  STDMETHODIMP SpellApp() override;
  STDMETHODIMP SpellAppAll() override;
  STDMETHODIMP SpellClipboard() override;

 protected:
  void* FindInterface(REFIID interfaceId) override;
  HRESULT InvokeOwn(DISPID dispid, WORD flags, DISPPARAMS& params) override;

 private:
  template <class TAction>
  HRESULT RunAction(REFIID source, TAction&& action);
  template <class TValue, class TOut>
  static HRESULT Get(TOut* Value, TValue value);
  template <class TValue, class TIn>
  static HRESULT Put(TValue& field, TIn Value);
  void RaiseActionCompleted(const std::string& message);

  TZephSpellProperties Properties_;
};

// The library's entry point. Loading registers the document readers and writers by their class
// names, as a program does at its start. When a host frees the library and goes on running, the
// class library has already taken down the windows, timers and hooks of every thread by the time
// this runs; the data module and the COM server's type library go here.
#include "apps/spelllib/data_spell.h"
#include "base/win/windows_api.h"
#include "richtext/formats/format_classes.h"
#include "win/application.h"
#include "win/com/com_server.h"

namespace {

// The suite's name, which its boxes show as their caption.
constexpr char SuiteDisplayName[] = "Kestoria";

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) {
    RegisterFormatClasses();
    // The library's windows ask their questions under the suite's name, not under that of whichever
    // program loaded the library.
    Application.Title = SuiteDisplayName;
  }
  // At the end of the process (reserved set) other threads are gone already; nothing is freed then.
  if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
    FreeDataSpell();
    ComServer().ReleaseTypeLib();
  }
  return TRUE;
}

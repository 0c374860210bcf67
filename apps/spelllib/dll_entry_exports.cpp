// The library's entry point. Loading registers the document readers and writers by their class
// names, as a program does at its start. When a host frees the library and goes on running, the
// class library has already taken down the windows, timers and hooks of every thread by the time
// this runs; the data module and the COM server's type library go here.
#include "apps/spelllib/data_spell.h"
#include "base/win/windows_api.h"
#include "richtext/formats/format_classes.h"
#include "win/com/com_server.h"

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) RegisterFormatClasses();
  // At the end of the process (reserved set) other threads are gone already; nothing is freed then.
  if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
    FreeDataSpell();
    ComServer().ReleaseTypeLib();
  }
  return TRUE;
}

// The library's entry point. Loading registers the document readers and writers by their class
// names, as a program does at its start. When a host frees the library and goes on running,
// nothing of ours may be left that the system would call into later.
#include "apps/spelllib/data_spell.h"
#include "richtext/formats/format_classes.h"
#include "win/module_release.h"
#include "win/windows_api.h"

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) RegisterFormatClasses();
  // At the end of the process (reserved set) other threads are gone already; nothing is freed then.
  if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
    FreeDataSpell();
    ReleaseCodeModule();
  }
  return TRUE;
}

// The COM entry points of a DLL that is an in-process server; its export list names them.
#include "win/com/com_server.h"

STDAPI DllGetClassObject(REFCLSID classId, REFIID interfaceId, void** object) {
  return ComServer().GetClassObject(classId, interfaceId, object);
}

STDAPI DllCanUnloadNow() {
  return ComServer().CanUnloadNow();
}

STDAPI DllRegisterServer() {
  return ComServer().RegisterServer();
}

STDAPI DllUnregisterServer() {
  return ComServer().UnregisterServer();
}

#pragma once

#include "base/win/windows_api.h"
#include "win/com/event_sink.h"
// Connection points.
#include <olectl.h>

// The client of one automation server object: gets the running object of the class or else a new
// one, connects an event sink to the object's connection point and keeps its default interface.
// Failures raise EOleSysError with the server's result (REGDB_E_CLASSNOTREG when the class is not
// registered). A descendant answers the events it knows in InvokeEvent; other dispids are ignored.
class TOleServer {
 public:
  TOleServer(REFCLSID classId, REFIID defaultInterface, REFIID eventInterface);
  virtual ~TOleServer();
  TOleServer(const TOleServer&) = delete;
  TOleServer& operator=(const TOleServer&) = delete;

  // Does nothing when connected already. Order: object, events advised, default interface kept.
  void Connect();
  // Unadvises the events and lets the object go; also done when the client is freed.
  void Disconnect();
  bool Connected() const { return Default_ != nullptr; }

  // The default interface (connects when needed); the caller does not release it.
  IUnknown* DefaultInterface();
  // Another interface of the connected object, holding a reference the caller releases.
  template <class TInterface>
  TInterface* Interface(REFIID interfaceId) {
    return static_cast<TInterface*>(QueryDefault(interfaceId));
  }

 protected:
  virtual void InvokeEvent(DISPID dispid, DISPPARAMS& params);

 private:
  void* QueryDefault(REFIID interfaceId);
  void ConnectEvents(IUnknown* object);
  void DisconnectEvents();

  CLSID ClassId_;
  IID DefaultInterface_;
  IID EventInterface_;
  IUnknown* Default_ = nullptr;
  IConnectionPoint* Point_ = nullptr;
  TEventSink* Sink_ = nullptr;
  DWORD Cookie_ = 0;
};

#include "win/com/ole_server.h"

#include "win/com/ole_error.h"

TOleServer::TOleServer(REFCLSID classId, REFIID defaultInterface, REFIID eventInterface)
    : ClassId_(classId), DefaultInterface_(defaultInterface), EventInterface_(eventInterface) {}

TOleServer::~TOleServer() {
  Disconnect();
}

void TOleServer::Connect() {
  if (Connected()) return;
  IUnknown* object = nullptr;
  if (FAILED(GetActiveObject(ClassId_, nullptr, &object)) || object == nullptr)
    OleCheck(CoCreateInstance(ClassId_, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                              reinterpret_cast<void**>(&object)));
  try {
    ConnectEvents(object);
    OleCheck(object->QueryInterface(DefaultInterface_, reinterpret_cast<void**>(&Default_)));
  } catch (...) {
    DisconnectEvents();
    object->Release();
    throw;
  }
  object->Release();
}

void TOleServer::ConnectEvents(IUnknown* object) {
  IConnectionPointContainer* container = nullptr;
  OleCheck(object->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)));
  const HRESULT found = container->FindConnectionPoint(EventInterface_, &Point_);
  container->Release();
  OleCheck(found);
  Sink_ = TEventSink::Create(EventInterface_,
                             [this](DISPID dispid, DISPPARAMS& params) { InvokeEvent(dispid, params); });
  OleCheck(Point_->Advise(Sink_, &Cookie_));
}

void TOleServer::DisconnectEvents() {
  if (Point_ != nullptr) {
    if (Cookie_ != 0) Point_->Unadvise(Cookie_);
    Point_->Release();
  }
  if (Sink_ != nullptr) {
    Sink_->Detach();
    Sink_->Release();
  }
  Point_ = nullptr;
  Sink_ = nullptr;
  Cookie_ = 0;
}

void TOleServer::Disconnect() {
  DisconnectEvents();
  if (Default_ != nullptr) Default_->Release();
  Default_ = nullptr;
}

IUnknown* TOleServer::DefaultInterface() {
  Connect();
  return Default_;
}

void* TOleServer::QueryDefault(REFIID interfaceId) {
  void* result = nullptr;
  OleCheck(DefaultInterface()->QueryInterface(interfaceId, &result));
  return result;
}

void TOleServer::InvokeEvent(DISPID, DISPPARAMS&) {}

#include "win/data_module.h"

#include "win/application.h"
#include "win/screen.h"

TDataModule::TDataModule(TComponent* owner) : TComponent(owner) {
  Screen.AddDataModule(this);
}

TDataModule::~TDataModule() {
  ComponentState |= csDestroying;
  if (OnDestroy) Application.Guard([this] { OnDestroy(this); });
  Screen.RemoveDataModule(this);
  DestroyComponents();
}

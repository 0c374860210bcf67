#include "base/class_registry.h"

TClassRegistry& TClassRegistry::Global() {
  static TClassRegistry registry;
  return registry;
}

void TClassRegistry::Add(TClassInfo info) {
  auto found = ByName_.find(info.Name);
  if (found != ByName_.end()) {
    if (found->second.Type == info.Type) return;
    throw Exception("A class named " + info.Name + " is already registered");
  }
  NameByType_.insert_or_assign(info.Type, info.Name);
  std::string name = info.Name;
  ByName_.emplace(std::move(name), std::move(info));
}

void TClassRegistry::Unregister(std::string_view name) {
  auto found = ByName_.find(name);
  if (found == ByName_.end()) return;
  NameByType_.erase(found->second.Type);
  ByName_.erase(found);
}

const TClassInfo* TClassRegistry::Find(std::string_view name) const {
  auto found = ByName_.find(name);
  return found == ByName_.end() ? nullptr : &found->second;
}

const TClassInfo* TClassRegistry::FindByType(const std::type_info& type) const {
  auto found = NameByType_.find(std::type_index(type));
  return found == NameByType_.end() ? nullptr : Find(found->second);
}

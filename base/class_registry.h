#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "base/ansi_string.h"
#include "base/exception.h"
#include "base/object.h"

// One registered class: its name, its type, and how to make an instance (none for an abstract class
// or one without a default constructor).
struct TClassInfo {
  std::string Name;
  std::type_index Type;
  std::function<std::unique_ptr<TObject>()> Create;
  // Throws a null pointer of the class. Catching it as `Base*` tells whether the class descends from
  // Base without making an instance, which the language offers no other way to ask at run time.
  void (*ThrowAsPointer)();

  template <class Base>
  bool InheritsFrom() const {
    try {
      ThrowAsPointer();
    } catch (Base*) {
      return true;
    } catch (...) {
    }
    return false;
  }
};

// Classes that documents, streams and settings name by their class name: each registers once at
// start-up, names are looked up without regard to case, and creating by name checks that the found
// class is of the kind the caller expects before an instance exists.
class TClassRegistry {
 public:
  // The registry of the program.
  static TClassRegistry& Global();

  // Registers T under `name`. Registering the same class again changes nothing; another class under
  // a registered name raises Exception.
  template <class T>
  void Register(std::string name) {
    static_assert(std::is_base_of_v<TObject, T>, "registered classes descend from TObject");
    TClassInfo info{std::move(name), std::type_index(typeid(T)), nullptr,
                    [] { throw static_cast<T*>(nullptr); }};
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      info.Create = [] { return std::unique_ptr<TObject>(std::make_unique<T>()); };
    Add(std::move(info));
  }
  // Registers T unless some class is registered under `name` already; never raises.
  template <class T>
  void RegisterOnce(std::string name) {
    if (Find(name) == nullptr) Register<T>(std::move(name));
  }
  void Unregister(std::string_view name);

  // The class registered under `name`, or null.
  const TClassInfo* Find(std::string_view name) const;
  const TClassInfo* FindByType(const std::type_info& type) const;

  // The class registered under `name` when it descends from Base, else raises EClassNotFound.
  template <class Base>
  const TClassInfo& FindDescendant(std::string_view name) const {
    const TClassInfo* info = Find(name);
    if (info == nullptr) throw EClassNotFound("Class " + std::string(name) + " not found");
    if (!info->InheritsFrom<Base>())
      throw EClassNotFound("Class " + std::string(name) + " is not of the expected kind");
    return *info;
  }

  // A new instance of the class registered under `name`, which must descend from Base and be
  // creatable; raises EClassNotFound otherwise.
  template <class Base>
  std::unique_ptr<Base> Create(std::string_view name) const {
    const TClassInfo& info = FindDescendant<Base>(name);
    if (!info.Create) throw EClassNotFound("Class " + info.Name + " cannot be created");
    std::unique_ptr<TObject> object = info.Create();
    auto* typed = dynamic_cast<Base*>(object.get());
    if (typed == nullptr) throw EClassNotFound("Class " + info.Name + " is not of the expected kind");
    static_cast<void>(object.release());  // `typed` owns the same object from here on
    return std::unique_ptr<Base>(typed);
  }

 private:
  struct TNameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareText(a, b) < 0; }
  };

  void Add(TClassInfo info);

  std::map<std::string, TClassInfo, TNameLess> ByName_;
  // Hashed, not ordered: MinGW orders the types of an anonymous namespace by address but others by
  // name, which is no strict order, so an ordered map loses such classes.
  std::unordered_map<std::type_index, std::string> NameByType_;
};

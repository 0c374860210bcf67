#pragma once

#include <optional>
#include <utility>

// How the portable core reaches a platform service (see docs/design.md). A service is described by a
// small tag type:
//
//   struct TFooSeam {
//     using TValue = ...;               // an interface pointer or a std::function
//     static TValue BuiltIn();  // what a program has when no platform library installs another
//   };
//
// The core asks TPlatformSeam<TFooSeam>::Current(). A platform library replaces the built-in service
// once, before main, with one TPlatformDefault object in its defaults source; a test replaces the
// service for one scope with a TOverride, which nests and always puts the previous service back.
// The seams belong to the GUI thread, like the services they stand for.
template <class TSeam>
class TPlatformSeam {
 public:
  using TValue = typename TSeam::TValue;

  static const TValue& Current() { return Override() ? *Override() : Default(); }
  // Whether a test's TOverride answers now instead of the program's service.
  static bool Overridden() { return Override().has_value(); }

  // Installs the platform's own service for the whole run. Only for a platform library's defaults.
  class TPlatformDefault {
   public:
    explicit TPlatformDefault(TValue value) { Default() = std::move(value); }
    TPlatformDefault(const TPlatformDefault&) = delete;
    TPlatformDefault& operator=(const TPlatformDefault&) = delete;
  };

  // Answers with `value` for the scope of the guard.
  class TOverride {
   public:
    explicit TOverride(TValue value) : Saved_(std::exchange(Override(), std::move(value))) {}
    ~TOverride() { Override() = std::move(Saved_); }
    TOverride(const TOverride&) = delete;
    TOverride& operator=(const TOverride&) = delete;

   private:
    std::optional<TValue> Saved_;
  };

 private:
  // Function-local, so a service asked for while other statics start up is already there.
  static TValue& Default() {
    static TValue value = TSeam::BuiltIn();
    return value;
  }
  static std::optional<TValue>& Override() {
    static std::optional<TValue> value;
    return value;
  }
};

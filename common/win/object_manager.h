#pragma once

#include <cstdint>
#include <memory>

#include "base/object.h"

class TTimer;

// Creates a costly object on first use and frees it after a number of idle minutes, counted from
// the end of the last use. Uses are counted: the countdown starts only when the last use ends, and
// an object in use is never freed.
class TObjectManager {
 public:
  explicit TObjectManager(std::uint32_t minutes);
  virtual ~TObjectManager();
  TObjectManager(const TObjectManager&) = delete;
  TObjectManager& operator=(const TObjectManager&) = delete;

  // Makes sure the object exists and starts a use; descendants return their object typed.
  TObject* Acquire();
  // Ends a use (also one that failed).
  void Release();

  bool Loaded() const { return Loaded_; }
  TObject* ManagedObject() const { return ManagedObject_.get(); }
  int UseCount() const { return UseCount_; }
  TTimer& UnloadTimer() { return *UnloadTimer_; }

  // The longest countdown a window timer runs (about 24.8 days).
  static constexpr std::uint32_t MaxIntervalMs = 0x7FFFFFFF;
  static std::uint32_t IntervalFor(std::uint32_t minutes);

 protected:
  // Creates the object into ManagedObject_; the base creates nothing.
  virtual void CreateObject() {}
  std::unique_ptr<TObject> ManagedObject_;

 private:
  void EnsureLoaded();
  void UnloadTimerFired();

  std::unique_ptr<TTimer> UnloadTimer_;
  bool Loaded_ = false;
  int UseCount_ = 0;
};

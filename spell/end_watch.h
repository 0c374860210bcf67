#pragma once

#include <utility>

class TEndWatch;

// Kept by an object that code up the stack may wait on while a message loop runs: a handler of
// that loop may end or free the object. Marking the list (at the latest when it is destroyed)
// tells every watch of it, so the waiting code returns without touching the object again.
class TEndWatchList {
 public:
  TEndWatchList() = default;
  ~TEndWatchList() { MarkEnded(); }
  TEndWatchList(const TEndWatchList&) = delete;
  TEndWatchList& operator=(const TEndWatchList&) = delete;

  void MarkEnded();

 private:
  friend class TEndWatch;
  TEndWatch* Innermost_ = nullptr;
};

// A watch on the stack over one TEndWatchList. Watches of one list nest like the calls that hold
// them.
class TEndWatch {
 public:
  explicit TEndWatch(TEndWatchList& List);
  ~TEndWatch();
  TEndWatch(const TEndWatch&) = delete;
  TEndWatch& operator=(const TEndWatch&) = delete;

  bool Ended() const { return List_ == nullptr; }

 private:
  friend class TEndWatchList;
  TEndWatchList* List_;
  TEndWatch* Outer_;
};

// Sets a member of a watched object for a scope and puts the old value back on every way out,
// unless the object ended meanwhile.
template <class T>
class TScopedWhileAlive {
 public:
  TScopedWhileAlive(TEndWatchList& Owner, T& Value, T Temporary)
      : Watch_(Owner), Value_(Value), Saved_(std::exchange(Value, std::move(Temporary))) {}
  ~TScopedWhileAlive() {
    if (!Watch_.Ended()) Value_ = std::move(Saved_);
  }
  TScopedWhileAlive(const TScopedWhileAlive&) = delete;
  TScopedWhileAlive& operator=(const TScopedWhileAlive&) = delete;

  const T& Saved() const { return Saved_; }
  bool Ended() const { return Watch_.Ended(); }

 private:
  TEndWatch Watch_;
  T& Value_;
  T Saved_;
};

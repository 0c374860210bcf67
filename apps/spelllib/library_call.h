#pragma once

// One call of the library from another program, start to end. The library keeps one spelling
// component, one viewer and one ini path per process, so calls must not overlap: a call that
// comes while another one is running (a program calling again from inside a check's dialog) is
// told so and refused, rather than nesting into the running one. The same holds for two threads
// of a host calling at once: one is admitted, the other refused.
class TLibraryCall {
 public:
  TLibraryCall();
  ~TLibraryCall();
  TLibraryCall(const TLibraryCall&) = delete;
  TLibraryCall& operator=(const TLibraryCall&) = delete;

  // False when another call was already running; this call must then do nothing.
  bool Admitted() const { return Admitted_; }

 private:
  bool Admitted_;
};

// Whether a call is running now.
bool LibraryCallRunning();

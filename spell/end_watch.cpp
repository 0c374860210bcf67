#include "spell/end_watch.h"

TEndWatch::TEndWatch(TEndWatchList& List) : List_(&List), Outer_(List.Innermost_) {
  List.Innermost_ = this;
}

TEndWatch::~TEndWatch() {
  if (List_ != nullptr) List_->Innermost_ = Outer_;
}

void TEndWatchList::MarkEnded() {
  TEndWatch* watch = std::exchange(Innermost_, nullptr);
  while (watch != nullptr) {
    watch->List_ = nullptr;
    watch = std::exchange(watch->Outer_, nullptr);
  }
}

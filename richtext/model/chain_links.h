#pragma once

// Links of the model's doubly linked records (paragraphs, lines, object records, list items). Every
// place that links or unlinks goes through these, so a chain is never left linked one way only.

// `item` goes between `after` and its successor.
template <class T>
void LinkAfter(T* after, T* item) {
  item->Prev = after;
  item->Next = after->Next;
  if (after->Next != nullptr) after->Next->Prev = item;
  after->Next = item;
}

// `item` goes between `before` and its predecessor (the caller updates a head that was `before`).
template <class T>
void LinkBefore(T* before, T* item) {
  item->Next = before;
  item->Prev = before->Prev;
  if (before->Prev != nullptr) before->Prev->Next = item;
  before->Prev = item;
}

// The end `last` of one chain is followed by `first`; either may be null (a chain end or a start).
template <class T>
void JoinLinks(T* last, T* first) {
  if (last != nullptr) last->Next = first;
  if (first != nullptr) first->Prev = last;
}

// The records from `first` to `last`, linked among themselves, go between `after` and its successor.
template <class T>
void SpliceAfter(T* after, T* first, T* last) {
  T* next = after->Next;
  JoinLinks(after, first);
  JoinLinks(last, next);
}

// The neighbours of `item` are linked to each other and `item` is linked to nothing (the caller
// updates a head that was `item`).
template <class T>
void Unlink(T* item) {
  if (item->Prev != nullptr) item->Prev->Next = item->Next;
  if (item->Next != nullptr) item->Next->Prev = item->Prev;
  item->Prev = nullptr;
  item->Next = nullptr;
}

// The last record of the chain that `first` starts; null for null.
template <class T>
T* ChainEnd(T* first) {
  if (first != nullptr)
    while (first->Next != nullptr) first = first->Next;
  return first;
}

// The chain ends after `last`: what followed it is cut off (and starts a chain of its own).
template <class T>
T* CutAfter(T* last) {
  T* rest = last->Next;
  last->Next = nullptr;
  if (rest != nullptr) rest->Prev = nullptr;
  return rest;
}

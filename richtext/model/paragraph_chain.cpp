#include "richtext/model/paragraph_chain.h"

#include <utility>

#include "richtext/model/chain_links.h"

void FreeDetachedChain(TParagraph* first) {
  while (first != nullptr) {
    TParagraph* next = first->Next;
    FreeLineChain(first->FirstLine);
    FreeParObjectChain(first);
    delete first;
    first = next;
  }
}

TParagraphChain::TParagraphChain(TParagraph* first) : First_(first), Last_(first) {
  if (Last_ != nullptr)
    while (Last_->Next != nullptr) Last_ = Last_->Next;
}

TParagraphChain::TParagraphChain(TParagraphChain&& other) noexcept
    : First_(std::exchange(other.First_, nullptr)), Last_(std::exchange(other.Last_, nullptr)) {}

TParagraphChain& TParagraphChain::operator=(TParagraphChain&& other) noexcept {
  if (this != &other) {
    FreeDetachedChain(First_);
    First_ = std::exchange(other.First_, nullptr);
    Last_ = std::exchange(other.Last_, nullptr);
  }
  return *this;
}

void TParagraphChain::Append(TParagraph* par) {
  JoinLinks(Last_, par);
  par->Next = nullptr;
  if (First_ == nullptr) First_ = par;
  Last_ = par;
}

void TParagraphChain::DropFirst() {
  if (First_ == nullptr) return;
  TParagraph* first = First_;
  First_ = CutAfter(first);
  if (First_ == nullptr) Last_ = nullptr;
  FreeDetachedChain(first);
}

TParagraph* TParagraphChain::Release() {
  Last_ = nullptr;
  return std::exchange(First_, nullptr);
}

#pragma once

#include "richtext/model/paragraph.h"

// Frees the lines, the paragraph objects and the records of a chain no document holds: nothing is
// looked up or detached, because no document position or object record can point into it.
void FreeDetachedChain(TParagraph* first);

// A paragraph chain outside any document, as readers, paste, undo snapshots and paragraph transfer
// build it. The chain owns its paragraphs with their lines and objects and frees them unless they
// were released, so a build that fails halfway leaks nothing. A document takes a chain over by
// releasing it (TWPRTFText::InsertParagraphs, TWPSpecialTextProperty::SetParagraphs).
class TParagraphChain {
 public:
  TParagraphChain() = default;
  // Adopts the chain that starts at `first`.
  explicit TParagraphChain(TParagraph* first);
  ~TParagraphChain() { FreeDetachedChain(First_); }
  TParagraphChain(TParagraphChain&& other) noexcept;
  TParagraphChain& operator=(TParagraphChain&& other) noexcept;
  TParagraphChain(const TParagraphChain&) = delete;
  TParagraphChain& operator=(const TParagraphChain&) = delete;

  TParagraph* First() const { return First_; }
  TParagraph* Last() const { return Last_; }
  bool Empty() const { return First_ == nullptr; }
  // Links a paragraph no chain holds at the end; the chain owns it from now on.
  void Append(TParagraph* par);
  // Frees the first paragraph (with whatever lines and objects it still has).
  void DropFirst();
  // Hands the chain over: the caller owns it and this chain is empty.
  TParagraph* Release();

 private:
  TParagraph* First_ = nullptr;
  TParagraph* Last_ = nullptr;
};

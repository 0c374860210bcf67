#pragma once

#include <cstdint>

#include "base/object.h"
#include "richtext/model/paragraph_chain.h"
#include "richtext/model/text_position.h"

class TWPRTFText;
struct TParagraph;

// Kinds and page ranges of header and footer texts.
constexpr std::uint8_t kFooterText = 0;
constexpr std::uint8_t kHeaderText = 1;
enum TSpecialTextRange : std::uint8_t {
  srAllPages,
  srOddPages,
  srEvenPages,
  srFirstPage,
  srLastPage,
  srMiddlePages,
  srNotSet,
};

// A header or footer text: a kind, a page range and a paragraph chain of its own. The document
// edits it either as a text layer (TWPRTFText::SelectTextLayer) or by locking it (SetLocked), which
// points the document's first paragraph and cursor into this chain.
class TWPSpecialTextProperty : public TObject {
 public:
  explicit TWPSpecialTextProperty(TWPRTFText* owner);
  // Leaves the owner's list and frees the chain; a locked or edited text hands the document back
  // first.
  // Only the unlocking half of SetLocked runs here, and it never throws.
  ~TWPSpecialTextProperty() override;  // NOLINT(bugprone-exception-escape)
  TWPSpecialTextProperty(const TWPSpecialTextProperty&) = delete;
  TWPSpecialTextProperty& operator=(const TWPSpecialTextProperty&) = delete;

  void FreeParagraphs();
  // Frees the current chain and takes `chain` (readers build a chain and hand it over).
  void SetParagraphs(TParagraphChain chain);
  bool IsEmpty() const;
  // Sum of the line heights, a table row counting with its first cell only.
  void UpdateHeight();

  bool Locked() const { return Locked_; }
  // Redirects the owner to this text (raises when another text holds the document already), or
  // gives the document back its own text.
  void SetLocked(bool value);

  TWPRTFText* Owner() const { return Owner_; }
  TParagraph* First = nullptr;
  int Height = 0;
  std::uint8_t Kind = kFooterText;
  std::uint8_t Range = srNotSet;

 private:
  friend class TWPRTFText;

  TWPRTFText* Owner_;
  bool Locked_ = false;
  // The document's state while it is redirected here.
  TTextPosition SavedSelAnchor_;
  TTextPosition SavedSelEnd_;
  bool SavedSelReversed_ = false;
  TTextPosition SavedCursor_;
  TParagraph* SavedFirst_ = nullptr;
};

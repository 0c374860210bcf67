#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "richtext/editor/text_finder_search.h"
#include "richtext/model/attr.h"
#include "richtext/model/text_replacement.h"

class TWPRTFText;
class TTextHeader;
struct TParagraph;

// Searches a document's paragraphs for a text, forwards or backwards, with case folding, whole
// words and a wildcard, and replaces what it found in place. A match never spans two paragraphs but
// may span the soft line breaks inside one.
//
// Positions are absolute, as the caret's: every character of every line, and one for each
// paragraph end, from 0. The finder keeps its place between calls (a FindNext goes on after the
// last match, a FindPrior before it) and holds paragraph references into the document, which an
// edit elsewhere may free: owners bind it again (Bind) before each use. The search text is user
// input: whatever it holds, nothing outside the paragraph being searched is read.
//
// Word mode: the wildcard alone as the search text hands out one word at a time, a word being a run
// that ends before a delimiter (with the end character a space, or EndAtWord), the end character,
// or hidden text and objects (with IgnoreHidden).
class TWPTextFinder : public TObject {
 public:
  // Replacements between two looks at the Escape key in ReplaceAll.
  static constexpr int kEscapeCheckInterval = 30;
  // Characters of the search text kept; each part of a split text is cut to 255 besides.
  static constexpr std::size_t kSearchTextRoom = 256;

  // ---- Binding ----
  TWPRTFText* Document = nullptr;  // not owned
  TTextHeader* Header = nullptr;
  TParagraph* FirstParagraph = nullptr;
  // The document, its header and its edited text's first paragraph. Another document starts the
  // search at its start. The same one keeps the place; when it freed paragraphs since the last
  // binding, the place is found again by its absolute position, since the paragraph held may be gone.
  void Bind(TWPRTFText* document);

  // ---- Place and result ----
  // Null: past the end, or before the start after a backward search.
  TParagraph* CurrentParagraph = nullptr;
  int ParagraphStart = 0;
  // After a match, its start.
  int PositionInParagraph = 0;
  bool Found = false;
  int FoundPos = 0;
  int FoundLen = 0;
  // The attribute of the match's first character; a replacement is written in it.
  TAttr FoundAttr;
  // The text ReplaceFound wrote last.
  std::string Replacement;
  std::string SearchText;
  bool Backwards = false;
  int ReplaceCount = 0;

  // ---- Settings ----
  char Wildcard = 0;  // 0: none
  bool CaseSensitive = false;
  bool WholeWord = false;
  char EndChar = 0;  // word mode
  bool EndAtWord = false;
  bool IgnoreHidden = false;
  // FindNext, FindPrior and ReplaceAll go on from the place held instead of recomputing it.
  bool KeepPosition = false;
  // Whether the Escape key is down; ReplaceAll stops when it is. Unset: never.
  std::function<bool()> EscapePressed;

  // ---- Searching and replacing ----
  // 0 restarts; otherwise the paragraph holding the position becomes current (none past the text)
  // and nothing counts as found. Answers the current paragraph's start.
  virtual int SetStartPosition(int pos);
  // From the current place to the next match, over later paragraphs; none leaves no current one.
  virtual void SearchForward(std::string_view text);
  // The match nearest before the current place (ending at the current character or before it),
  // over earlier paragraphs.
  virtual void SearchBackward(std::string_view text);
  // The wildcard (when set) matches any character; else equal, case-folded unless CaseSensitive.
  virtual bool CharMatches(char textChar, char patternChar) const;
  // The program-wide delimiter table.
  virtual bool IsWordDelimiter(char c) const;
  // The next match after the last one (or from the position set); false for no text or no match.
  virtual bool FindNext(std::string_view text);
  // Replaces every match from after the last one on, never wrapping to the start, paragraph by
  // paragraph in one pass; the matches are those of the text before the replacement, so the
  // inserted text is not searched again. Answers the number of replacements.
  virtual int ReplaceAll(std::string_view find, std::string_view replace);
  // The nearest match before the last one (or before the position set).
  virtual bool FindPrior(std::string_view text);
  // Forgets the result, the replacement, word mode, whole words and KeepPosition; then Restart.
  virtual void Reset();

  void Restart();
  // 0 when nothing was found.
  int FoundPosition() const;
  int FoundLength() const;
  // The found characters as the document holds them now.
  std::string FoundText() const;
  // Deletes the found characters and writes `text` in their place in the found attribute, recorded
  // for undo; the text is cut before a paragraph break, which cannot stand inside a paragraph.
  // Answers whether it replaced (nothing found, no document, or a document changed under the finder
  // so that the match no longer fits in its paragraph: no).
  bool ReplaceFound(std::string_view text);

 private:
  // The paragraph holding the absolute position becomes current; none past the text.
  void Seat(int pos);
  bool ReadyToSearch(std::string_view text) const;
  void Remember(std::string_view text, bool backwards);
  // Searches the current paragraph from the place held; a match found becomes the result.
  bool SearchParagraph(const TSearchPattern& pattern, bool backwards);
  // Every match in the current paragraph from the place held on, counted; true when Escape stopped
  // the search (the matches found so far are kept).
  bool FindAllInParagraph(const TSearchPattern& pattern, std::vector<TTextReplacement>& ranges);
  // The matches of the current paragraph replaced in one change, one undo record; the last becomes
  // the result.
  void ReplaceInParagraph(std::span<const TTextReplacement> ranges, std::string_view replace);

  std::uint64_t FreedAtBinding_ = 0;
  // The paragraph being searched, its buffers kept from one search to the next.
  TParagraphText Paragraph_;
};

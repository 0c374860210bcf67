#include "richtext/editor/text_finder.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/ansi_string.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/text_finder_search.h"
#include "richtext/model/paragraph.h"
#include "richtext/model/undo_rec.h"
#include "richtext/model/word_delimiters.h"
#include "richtext/model/wprtf_text.h"

namespace {

// A replacement shows in the undo list as typing does.
constexpr TWPUndoKind kReplacementReported = TWPRTFTextInput::kReportTyping;

// Characters that end the text a replacement writes: a paragraph break cannot stand inside a line,
// and the lines are zero-terminated.
constexpr std::string_view kReplacementEnds{"\0\r\n", 3};

// Text written over an object's placeholder is text, not another placeholder of that object.
TAttr ReplacementAttr(TAttr attr) {
  if ((attr.Style & afsIsObject) != 0) {
    attr.Style &= ~static_cast<WrtStyle>(afsIsObject);
    attr.Tag = 0;
  }
  return attr;
}

}  // namespace

void TWPTextFinder::Bind(TWPRTFText* document) {
  const bool sameDocument = document == Document;
  const bool placeHolds = sameDocument && document != nullptr && document->FirstPar == FirstParagraph &&
                          document->FreedParagraphs() == FreedAtBinding_;
  Document = document;
  Header = document != nullptr ? &document->Header : nullptr;
  FirstParagraph = document != nullptr ? document->FirstPar : nullptr;
  FreedAtBinding_ = document != nullptr ? document->FreedParagraphs() : 0;
  if (!sameDocument) {
    Restart();
  } else if (!placeHolds && CurrentParagraph != nullptr) {
    Seat(ParagraphStart + PositionInParagraph);
  }
}

void TWPTextFinder::Seat(int pos) {
  CurrentParagraph = nullptr;
  PositionInParagraph = 0;
  int start = 0;
  for (TParagraph* par = FirstParagraph; par != nullptr; par = par->Next) {
    const int length = ParagraphLength(par);
    if (start + length + 1 > pos) {
      CurrentParagraph = par;
      ParagraphStart = start;
      PositionInParagraph = pos - start;
      return;
    }
    start += length + 1;
  }
  ParagraphStart = start;
}

int TWPTextFinder::SetStartPosition(int pos) {
  if (pos == 0) {
    Restart();
    return ParagraphStart;
  }
  Found = false;
  FoundPos = pos;
  FoundLen = 0;
  Seat(pos);
  return ParagraphStart;
}

bool TWPTextFinder::SearchParagraph(const TSearchPattern& pattern, bool backwards) {
  Paragraph_.Read(CurrentParagraph);
  TParagraphSearch search(*this, Paragraph_, pattern);
  const std::optional<TTextRange> match =
      backwards ? search.Last(PositionInParagraph + 1) : search.First(PositionInParagraph);
  if (!match) return false;
  Found = true;
  PositionInParagraph = match->Start;
  FoundPos = ParagraphStart + match->Start;
  FoundLen = match->End - match->Start;
  FoundAttr = Paragraph_.Attr(match->Start);
  return true;
}

void TWPTextFinder::SearchForward(std::string_view text) {
  const TSearchPattern pattern = SplitSearchText(text, Wildcard);
  Found = false;
  while (CurrentParagraph != nullptr && !SearchParagraph(pattern, false)) {
    ParagraphStart += Paragraph_.Length() + 1;
    CurrentParagraph = CurrentParagraph->Next;
    PositionInParagraph = 0;
  }
}

void TWPTextFinder::SearchBackward(std::string_view text) {
  const TSearchPattern pattern = SplitSearchText(text, Wildcard);
  Found = false;
  while (CurrentParagraph != nullptr && !SearchParagraph(pattern, true)) {
    if (CurrentParagraph == FirstParagraph || CurrentParagraph->Prev == nullptr) {
      CurrentParagraph = nullptr;
      PositionInParagraph = 0;
      return;
    }
    CurrentParagraph = CurrentParagraph->Prev;
    PositionInParagraph = ParagraphLength(CurrentParagraph);
    ParagraphStart -= PositionInParagraph + 1;
  }
}

bool TWPTextFinder::CharMatches(char textChar, char patternChar) const {
  if (Wildcard != 0 && patternChar == Wildcard) return true;
  if (CaseSensitive) return textChar == patternChar;
  return AnsiLowerChar(textChar) == AnsiLowerChar(patternChar);
}

bool TWPTextFinder::IsWordDelimiter(char c) const {
  return WordDelimiters[static_cast<std::uint8_t>(c)];
}

bool TWPTextFinder::ReadyToSearch(std::string_view text) const {
  return CurrentParagraph != nullptr && !text.empty();
}

void TWPTextFinder::Remember(std::string_view text, bool backwards) {
  Found = false;
  Backwards = backwards;
  SearchText.assign(text.substr(0, kSearchTextRoom));
}

bool TWPTextFinder::FindNext(std::string_view text) {
  if (!KeepPosition) SetStartPosition(PositionInParagraph + ParagraphStart + FoundLen);
  if (!ReadyToSearch(text)) return false;
  PositionInParagraph += FoundLen;
  Remember(text, false);
  SearchForward(text);
  return Found;
}

bool TWPTextFinder::FindPrior(std::string_view text) {
  --PositionInParagraph;
  if (!KeepPosition) SetStartPosition(PositionInParagraph + ParagraphStart);
  if (!ReadyToSearch(text)) return false;
  Remember(text, true);
  SearchBackward(text);
  return Found;
}

int TWPTextFinder::ReplaceAll(std::string_view find, std::string_view replace) {
  if (CurrentParagraph == nullptr) return 0;
  if (!KeepPosition) SetStartPosition(PositionInParagraph + ParagraphStart + FoundLen);
  if (find.empty()) return 0;
  PositionInParagraph += FoundLen;
  Remember(find, false);
  ReplaceCount = 0;
  if (Document == nullptr) return 0;
  replace = replace.substr(0, replace.find_first_of(kReplacementEnds));
  const TSearchPattern pattern = SplitSearchText(find, Wildcard);
  // One undo step takes back the whole run of replacements.
  Document->NewUndoGroup();
  std::vector<TTextReplacement> ranges;
  while (CurrentParagraph != nullptr) {
    const bool escaped = FindAllInParagraph(pattern, ranges);
    if (!ranges.empty()) ReplaceInParagraph(ranges, replace);
    if (escaped) break;
    ParagraphStart += ParagraphLength(CurrentParagraph) + 1;
    CurrentParagraph = CurrentParagraph->Next;
    PositionInParagraph = 0;
  }
  return ReplaceCount;
}

bool TWPTextFinder::FindAllInParagraph(const TSearchPattern& pattern, std::vector<TTextReplacement>& ranges) {
  ranges.clear();
  Paragraph_.Read(CurrentParagraph);
  // The matches are those of the text as it stands before the paragraph changes, so the inserted
  // text is never searched and the search walks the paragraph once.
  TParagraphSearch search(*this, Paragraph_, pattern);
  for (std::optional<TTextRange> match = search.First(PositionInParagraph); match;
       match = search.First(match->End)) {
    ranges.push_back({match->Start, match->End, ReplacementAttr(Paragraph_.Attr(match->Start))});
    ++ReplaceCount;
    if (ReplaceCount % kEscapeCheckInterval == 0 && EscapePressed && EscapePressed()) return true;
  }
  return false;
}

void TWPTextFinder::ReplaceInParagraph(std::span<const TTextReplacement> ranges, std::string_view replace) {
  Document->SaveUndo(CurrentParagraph, ukText, kReplacementReported);
  Document->ReplaceRanges(CurrentParagraph, ranges, replace);
  // The last replacement is the result, and the place goes on after its text.
  const TTextReplacement& last = ranges.back();
  int shift = 0;
  for (const TTextReplacement& range : ranges.first(ranges.size() - 1))
    shift += static_cast<int>(replace.size()) - (range.End - range.Start);
  Found = true;
  FoundLen = static_cast<int>(replace.size());
  FoundAttr = last.Attr;
  FoundPos = ParagraphStart + last.Start + shift;
  PositionInParagraph = last.Start + shift + FoundLen;
  Replacement.assign(replace);
}

void TWPTextFinder::Reset() {
  Found = false;
  FoundPos = 0;
  FoundLen = 0;
  FoundAttr = TAttr{};
  Replacement.clear();
  EndChar = 0;
  EndAtWord = false;
  IgnoreHidden = false;
  WholeWord = false;
  KeepPosition = false;
  Restart();
}

void TWPTextFinder::Restart() {
  Found = false;
  FoundPos = 0;
  FoundLen = 0;
  if (Document != nullptr) FirstParagraph = Document->FirstPar;
  CurrentParagraph = FirstParagraph;
  ParagraphStart = 0;
  PositionInParagraph = 0;
}

int TWPTextFinder::FoundPosition() const {
  return Found ? FoundPos : 0;
}

int TWPTextFinder::FoundLength() const {
  return Found ? FoundLen : 0;
}

std::string TWPTextFinder::FoundText() const {
  if (!Found || FoundLen <= 0 || CurrentParagraph == nullptr || PositionInParagraph < 0) return {};
  TParagraphText paragraph;
  paragraph.Read(CurrentParagraph);
  const std::string_view chars = paragraph.Chars();
  if (PositionInParagraph >= static_cast<int>(chars.size())) return {};
  return std::string(
      chars.substr(static_cast<std::size_t>(PositionInParagraph), static_cast<std::size_t>(FoundLen)));
}

bool TWPTextFinder::ReplaceFound(std::string_view text) {
  TParagraph* par = CurrentParagraph;
  if (!Found || Document == nullptr || par == nullptr) return false;
  if (PositionInParagraph < 0 || FoundLen < 0 || FoundLen > ParagraphLength(par) - PositionInParagraph)
    return false;
  text = text.substr(0, text.find_first_of(kReplacementEnds));
  const TAttr attr = ReplacementAttr(FoundAttr);
  Document->SaveUndo(par, ukText, kReplacementReported);
  Document->DeleteTextInParagraph(par, PositionInParagraph, FoundLen);
  Document->InsertTextInParagraph(par, PositionInParagraph, &attr, text);
  FoundLen = static_cast<int>(text.size());
  Replacement.assign(text);
  return true;
}

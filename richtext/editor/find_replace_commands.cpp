#include "richtext/editor/find_replace_commands.h"

#include "richtext/editor/component_text.h"
#include "richtext/editor/text_finder.h"
#include "richtext/editor/text_finder_search.h"

namespace {

// The dialogs' wildcard: one "*" stands for any run of characters.
constexpr char kDialogWildcard = '*';

bool FinderTakesWhole(const std::string& text) {
  const TSearchPattern pattern = SplitSearchText(text, kDialogWildcard);
  const std::size_t taken = pattern.Head.size() + pattern.Tail.size() + (pattern.Split ? 1 : 0);
  return taken == text.size();
}

// A message with its number put in place of "%d".
std::string WithNumber(std::string text, int number) {
  constexpr std::string_view kPlaceholder = "%d";
  if (const std::size_t at = text.find(kPlaceholder); at != std::string::npos)
    text.replace(at, kPlaceholder.size(), std::to_string(number));
  return text;
}

}  // namespace

std::string TFindReplaceCommands::NotFoundText() {
  return ComponentText(kTextNotFoundString, "Text not found");
}

std::string TFindReplaceCommands::ReplacedText(int count) {
  if (count == 1) return ComponentText(kOneReplacementString, "1 replacement made.");
  return WithNumber(ComponentText(kReplacementsString, "%d replacements made."), count);
}

std::string TFindReplaceCommands::TooLongText() {
  return WithNumber(ComponentText(kSearchTooLongString,
                                  "The search text is too long. A search text holds at "
                                  "most %d characters before and after a \"*\"."),
                    kMaxSearchPart);
}

bool TFindReplaceCommands::Prepare(const TFindRequest& request) {
  if (!FinderTakesWhole(request.FindText)) {
    Target_.Report(TooLongText());
    return false;
  }
  Finder_.Bind(Target_.SearchedDocument());
  // The finder may have walked the text word by word for a checker: a search is no word walk.
  Finder_.Reset();
  Finder_.Wildcard = kDialogWildcard;
  Finder_.WholeWord = request.WholeWord;
  Finder_.CaseSensitive = request.MatchCase;
  return true;
}

bool TFindReplaceCommands::FindFrom(int position, const TFindRequest& request) {
  Finder_.SetStartPosition(position);
  const bool found = request.Down ? Finder_.FindNext(request.FindText) : Finder_.FindPrior(request.FindText);
  if (found) Target_.SelectMatch(Finder_.FoundPosition(), Finder_.FoundLength());
  return found;
}

bool TFindReplaceCommands::Find(const TFindRequest& request) {
  if (request.FindText.empty() || !Prepare(request)) return false;
  // Upwards the search starts before the selected match, so the same match is not found again.
  const int start = !request.Down && Target_.SelLength() > 0 ? Target_.SelStart() : Target_.CaretPosition();
  if (FindFrom(start, request)) return true;
  Target_.Report(NotFoundText());
  return false;
}

bool TFindReplaceCommands::SelectionIsMatch(const TFindRequest& request) {
  const int start = Target_.SelStart();
  const int length = Target_.SelLength();
  if (length <= 0) return false;
  Finder_.SetStartPosition(start);
  return Finder_.FindNext(request.FindText) && Finder_.FoundPosition() == start &&
         Finder_.FoundLength() == length;
}

void TFindReplaceCommands::Replace(const TFindRequest& request) {
  if (request.FindText.empty() || !Prepare(request)) return;
  if (request.ReplaceAll) {
    if (!Target_.Changing()) return;
    Finder_.SetStartPosition(Target_.CaretPosition());
    const int count = Finder_.ReplaceAll(request.FindText, request.ReplaceText);
    if (count > 0) Target_.TextReplaced();
    Target_.Report(ReplacedText(count));
    return;
  }
  TFindRequest forwards = request;
  forwards.Down = true;
  if (SelectionIsMatch(request)) {
    if (!Target_.ReplaceSelection(request.ReplaceText)) return;
    // On to the next match after the inserted text.
    Finder_.Bind(Target_.SearchedDocument());
    FindFrom(Target_.SelStart() + Target_.SelLength(), forwards);
    return;
  }
  Find(forwards);
}

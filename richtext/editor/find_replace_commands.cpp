#include "richtext/editor/find_replace_commands.h"

#include "richtext/editor/component_text.h"
#include "richtext/editor/text_finder.h"

namespace {

// The dialogs' wildcard: one "*" stands for any run of characters.
constexpr char kDialogWildcard = '*';

}  // namespace

std::string TFindReplaceCommands::NotFoundText() {
  return ComponentText(kTextNotFoundString, "Text not found");
}

void TFindReplaceCommands::Prepare(const TFindRequest& request) {
  Finder_.Bind(Target_.SearchedDocument());
  // The finder may have walked the text word by word for a checker: a search is no word walk.
  Finder_.Reset();
  Finder_.Wildcard = kDialogWildcard;
  Finder_.WholeWord = request.WholeWord;
  Finder_.CaseSensitive = request.MatchCase;
}

bool TFindReplaceCommands::FindFrom(int position, const TFindRequest& request) {
  Finder_.SetStartPosition(position);
  const bool found = request.Down ? Finder_.FindNext(request.FindText) : Finder_.FindPrior(request.FindText);
  if (found) Target_.SelectMatch(Finder_.FoundPosition(), Finder_.FoundLength());
  return found;
}

bool TFindReplaceCommands::Find(const TFindRequest& request) {
  if (request.FindText.empty()) return false;
  Prepare(request);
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
  if (request.FindText.empty()) return;
  Prepare(request);
  if (request.ReplaceAll) {
    if (!Target_.Changing()) return;
    Finder_.SetStartPosition(Target_.CaretPosition());
    // The text itself shows what was replaced; no message counts it.
    if (Finder_.ReplaceAll(request.FindText, request.ReplaceText) > 0) Target_.TextReplaced();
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

#include "spell/string_parser.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::string_view kLineBreaks = "\r\n";

// Saturating step, so a caller that keeps moving past the end cannot overflow the position.
std::int32_t Step(std::int32_t x, std::int32_t by) {
  const std::int64_t r = static_cast<std::int64_t>(x) + by;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(r, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t TStringParser::Length() const {
  return Target ? static_cast<std::int32_t>(
                      std::min<std::size_t>(Target->size(), TControlParser::MaxParserCoord - 1))
                : 0;
}

void TStringParser::AttachTo(void* NewTarget) {
  Target = static_cast<std::string*>(NewTarget);
  HasEndMark = false;
  EndMarkX = 0;
  SelLength = 0;
  PosX = 1;
}

char TStringParser::CurrentChar() {
  if (PosX < 1 || PosX > Length()) return 0;
  return (*Target)[PosX - 1];
}

void TStringParser::CurrentLine(std::string& Line) {
  Line.clear();
  if (!Target) return;
  const std::string_view text(*Target);
  // A position on a line break belongs to the line the break ends.
  const std::size_t at = static_cast<std::size_t>(std::clamp<std::int32_t>(PosX - 1, 0, Length()));
  const std::size_t before = at == 0 ? std::string_view::npos : text.find_last_of(kLineBreaks, at - 1);
  const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
  const std::size_t end = std::min(text.find_first_of(kLineBreaks, at), text.size());
  Line.assign(text.substr(start, end - start));
}

bool TStringParser::MoveNext() {
  const std::int32_t old = PosX;
  PosX = Step(PosX, 1);
  return old < Length() && (!HasEndMark || PosX <= EndMarkX);
}

bool TStringParser::MovePrior() {
  if (PosX <= 1) return false;
  --PosX;
  return true;
}

bool TStringParser::ReadRun(const std::array<bool, 256>& Marked, std::string& Run) {
  // The last position MoveNext may reach and still answer true.
  const std::int32_t last = HasEndMark ? std::min(Length(), EndMarkX) : Length();
  if (PosX >= last) return MoveNext();
  const std::string_view text(*Target);
  std::int32_t next = PosX + 1;
  while (next <= last && Marked[static_cast<std::uint8_t>(text[static_cast<std::size_t>(next - 1)])]) ++next;
  Run.append(text.data() + PosX, static_cast<std::size_t>(next - 1 - PosX));
  PosX = next;
  return next <= last;
}

void TStringParser::MoveTo(std::int32_t X, std::int32_t, std::uint8_t Kind) {
  if (Kind == mkPosition) {
    PosX = std::max(1, X);
  } else if (Kind == mkEndMark) {
    HasEndMark = true;
    EndMarkX = X;
  }
}

void TStringParser::ReadXY(std::int32_t& X, std::int32_t& Y) {
  X = PosX;
  Y = 0;
}

void TStringParser::SelectBack(std::int32_t Count) {
  // Never select before the first character.
  SelLength = std::clamp(Count, 0, std::max(PosX - 1, 0));
  PosX -= SelLength;
}

void TStringParser::ReplaceSelection(std::string_view Text, std::int32_t) {
  if (!Target) return;
  const std::int32_t at = std::clamp(PosX, 1, Length() + 1);
  const std::int32_t removed = std::min(SelLength, Length() + 1 - at);
  // Positions saturate; the text itself is never cut.
  const std::int32_t added = static_cast<std::int32_t>(std::min<std::size_t>(Text.size(), MaxParserCoord));
  if (HasEndMark) EndMarkX = Step(EndMarkX, added - removed);
  Target->replace(static_cast<std::size_t>(at - 1), static_cast<std::size_t>(removed), Text);
  PosX = Step(at, added);
}

void TStringParser::SkipSelection(std::int32_t) {
  PosX = Step(PosX, SelLength);
}

void TStringParser::CaretXY(std::int32_t& X, std::int32_t& Y) {
  ReadXY(X, Y);
}

void TStringParser::SelectionXY(std::int32_t& StartX, std::int32_t& StartY, std::int32_t& EndX,
                                std::int32_t& EndY) {
  ReadXY(StartX, StartY);
  ReadXY(EndX, EndY);
}

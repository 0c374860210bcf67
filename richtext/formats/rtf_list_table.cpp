#include "richtext/formats/rtf_list_table.h"

#include <algorithm>

#include "richtext/model/paragraph.h"

namespace {

// Marker texts are short; the bytes past this are dropped.
constexpr std::size_t kMaxLevelText = 64;
// In a marker text, characters below this stand for the number of that level.
constexpr int kLevelPlaces = TRtfListTable::kLevels;

std::uint8_t StyleOfFormat(int nfc) {
  switch (nfc) {
    case 1:
      return wp_lg_i;
    case 2:
      return wp_i;
    case 3:
      return wp_lg_a;
    case 4:
      return wp_a;
    case 23:
      return wp_bullet;
    case 255:
      return wp_none;
    default:
      // Decimal and the forms the document has no numbers for (ordinals, leading zeros, ...).
      return wp_1;
  }
}

}  // namespace

void TRtfListTable::Clear() {
  Lists_.clear();
  ListOpen_ = false;
  ListsById_.clear();
  Overrides_.clear();
  OverrideListId_ = 0;
  Mirror_ = false;
}

void TRtfListTable::StartList() {
  ListOpen_ = Lists_.size() < kMaxLists;
  if (ListOpen_) Lists_.emplace_back();
}

void TRtfListTable::StartLevel() {
  if (ListOpen_ && Lists_.back().size() < static_cast<std::size_t>(kLevels)) Lists_.back().emplace_back();
}

TRtfListTable::TLevel* TRtfListTable::OpenLevel() {
  return ListOpen_ && !Lists_.back().empty() ? &Lists_.back().back() : nullptr;
}

void TRtfListTable::LevelFormat(int nfc) {
  if (TLevel* level = OpenLevel()) level->Style = StyleOfFormat(nfc);
}

void TRtfListTable::LevelStartAt(int start) {
  if (TLevel* level = OpenLevel())
    level->Start = static_cast<std::uint16_t>(std::clamp<int>(start, 0, kMaxNumberStart));
}

void TRtfListTable::LevelTextChar(int c) {
  if (TLevel* level = OpenLevel(); level != nullptr && level->Text.size() < kMaxLevelText)
    level->Text += static_cast<char>(c);
}

void TRtfListTable::LevelTextCodePoint(char32_t codePoint) {
  if (TLevel* level = OpenLevel(); level != nullptr && level->Text.size() == 1) level->Shape = codePoint;
}

void TRtfListTable::LevelFont(int font) {
  if (TLevel* level = OpenLevel()) level->Font = font;
}

void TRtfListTable::ListId(int id) {
  if (ListOpen_) ListsById_.emplace(id, Lists_.size() - 1);
}

void TRtfListTable::OverrideListId(int listId) {
  OverrideListId_ = listId;
}

void TRtfListTable::OverrideNumber(int override) {
  if (Overrides_.size() < kMaxOverrides) Overrides_.emplace(override, OverrideListId_);
}

const TRtfListTable::TLevel* TRtfListTable::Find(int override, int level) const {
  const auto named = Overrides_.find(override);
  if (named == Overrides_.end()) return nullptr;
  const auto list = ListsById_.find(named->second);
  if (list == ListsById_.end()) return nullptr;
  const TLevels& levels = Lists_[list->second];
  if (level < 0 || level >= static_cast<int>(levels.size())) return nullptr;
  return &levels[static_cast<std::size_t>(level)];
}

TRtfListTable::TBullet TRtfListTable::Bullet(int override, int level) const {
  const TLevel* found = Find(override, level);
  if (found == nullptr) return {};
  const char32_t byte = found->Text.size() > 1 ? static_cast<std::uint8_t>(found->Text[1]) : 0;
  return {found->Shape != 0 ? found->Shape : byte, found->Font};
}

bool TRtfListTable::Marker(int override, int level, TNumberLevel& marker, std::uint16_t& start) const {
  const TLevel* defined = Find(override, level);
  if (defined == nullptr) return false;
  const TLevel& found = *defined;
  marker = TNumberLevel{};
  marker.Style = found.Style;
  start = found.Start;
  // The text's first byte is its length; the text before the first level place is the marker's
  // beginning and the text after the last its end. Places between them (as in "1.2.") show the
  // numbers of the levels above, joined by the character after the first place.
  const std::string_view text =
      std::string_view(found.Text)
          .substr(found.Text.empty() ? 0 : 1,
                  found.Text.empty() ? 0 : static_cast<std::uint8_t>(found.Text[0]));
  const auto isPlace = [](char c) { return static_cast<std::uint8_t>(c) < kLevelPlaces; };
  const auto first = std::find_if(text.begin(), text.end(), isPlace);
  if (first == text.end()) return true;
  const auto last = std::find_if(text.rbegin(), text.rend(), isPlace).base();
  marker.SetBefore(std::string(text.begin(), first));
  marker.SetAfter(std::string(last, text.end()));
  const auto places = std::count_if(first, last, isPlace);
  marker.Levels = static_cast<std::uint8_t>(std::min<std::ptrdiff_t>(places - 1, kMaxLevelsShown));
  if (marker.Levels != 0 && !isPlace(first[1])) marker.Joint = first[1];
  return true;
}

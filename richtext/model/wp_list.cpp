#include "richtext/model/wp_list.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/ansi_string.h"
#include "richtext/model/chain_links.h"

namespace {

std::string ShortString(std::uint8_t length, const char* chars, int capacity) {
  return std::string(chars, std::min<int>(length, capacity));
}

void SetShortString(std::uint8_t& length, char* chars, int capacity, std::string_view text) {
  std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(capacity));
  std::memset(chars, 0, static_cast<std::size_t>(capacity));
  std::copy_n(text.data(), n, chars);
  length = static_cast<std::uint8_t>(n);
}

}  // namespace

TWPList::TWPList(int elementSize) : ElementSize_(std::max(0, elementSize)) {}

TWPList::~TWPList() {
  Clear();
}

std::unique_ptr<std::uint8_t[]> TWPList::CopyBlock(std::span<const std::uint8_t> data) const {
  if (ElementSize_ <= 0 || data.empty()) return nullptr;
  auto block = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(ElementSize_));
  std::memcpy(block.get(), data.data(), std::min<std::size_t>(data.size(), ElementSize_));
  return block;
}

bool TWPList::BlockEquals(const TWPListItem& item, std::span<const std::uint8_t> data) const {
  if (!item.Data || data.size() < static_cast<std::size_t>(ElementSize_)) return false;
  return std::memcmp(item.Data.get(), data.data(), static_cast<std::size_t>(ElementSize_)) == 0;
}

void TWPList::FreeItem(TWPListItem* item, int extra) {
  if (OnFree && item->Data) OnFree(item->Data.get(), extra);
  delete item;
}

void TWPList::Append(TWPListItem* item) {
  if (First_ == nullptr) {
    First_ = item;
    return;
  }
  JoinLinks(ChainEnd(First_), item);
}

TWPListItem* TWPList::FindKey(std::int32_t key) const {
  for (TWPListItem* item = First_; item != nullptr; item = item->Next)
    if (item->Key == key) return item;
  return nullptr;
}

std::int32_t TWPList::MaxKey() const {
  if (!MaxKeyKnown_) {
    MaxKey_ = 0;
    for (const TWPListItem* item = First_; item != nullptr; item = item->Next)
      MaxKey_ = std::max(MaxKey_, item->Key);
    MaxKeyKnown_ = true;
  }
  return MaxKey_;
}

int TWPList::Count() const {
  int count = 0;
  for (const TWPListItem* item = First_; item != nullptr; item = item->Next) ++count;
  return count;
}

int TWPList::UpdateItem(const std::string* name, std::span<const std::uint8_t> data, std::int32_t key) {
  TWPListItem* item = FindKey(key);
  if (item == nullptr) return 0;
  if (item->Data && !data.empty())
    std::memcpy(item->Data.get(), data.data(), std::min<std::size_t>(data.size(), ElementSize_));
  if (name != nullptr) item->Name = *name;
  return 1;
}

void TWPList::DeleteItem(std::int32_t key, int extra) {
  TWPListItem* item = FindKey(key);
  if (item == nullptr) return;
  if (item->Key >= MaxKey_) MaxKeyKnown_ = false;
  if (First_ == item) First_ = item->Next;
  Unlink(item);
  FreeItem(item, extra);
}

void TWPList::Clear() {
  while (First_ != nullptr) {
    TWPListItem* item = First_;
    First_ = item->Next;
    FreeItem(item, 0);
  }
  LastKey = 0;
  MaxKey_ = 0;
  MaxKeyKnown_ = true;
}

void TWPList::AddItemWithKey(std::int32_t key, std::string_view name, std::span<const std::uint8_t> data) {
  InsertItem(key, name, data, {});
}

void TWPList::InsertItem(std::int32_t key, std::string_view name, std::span<const std::uint8_t> data,
                         std::string_view name2) {
  auto* item = new TWPListItem;
  item->Data = CopyBlock(data);
  item->Name = std::string(name);
  item->Name2 = std::string(name2);
  item->Key = key;
  JoinLinks(item, First_);
  First_ = item;
  MaxKey_ = std::max(MaxKey_, key);
}

std::int32_t TWPList::FindOrAddData(std::string_view name, std::span<const std::uint8_t> data) {
  if (FixedKey) return LastKey;
  LastKey = 1;
  for (const TWPListItem* item = First_; item != nullptr; item = item->Next) {
    LastKey = std::max(LastKey, item->Key + 1);
    if (BlockEquals(*item, data)) return item->Key;
  }
  AddItemWithKey(LastKey, name, data);
  return LastKey;
}

bool TWPList::GetItem(std::string& name, std::span<std::uint8_t> data, std::int32_t key) const {
  const TWPListItem* item = FindKey(key);
  if (item == nullptr) return false;
  if (item->Data && !data.empty())
    std::memcpy(data.data(), item->Data.get(), std::min<std::size_t>(data.size(), ElementSize_));
  name = item->Name;
  return true;
}

std::int32_t TWPList::AddItem(std::string_view name, std::string_view name2,
                              std::span<const std::uint8_t> data) {
  if (FixedKey) return LastKey;
  LastKey = MaxKey() + 1;
  InsertItem(LastKey, name, data, name2);
  return LastKey;
}

std::int32_t TWPList::AddNamed(std::string_view name, std::span<const std::uint8_t> data) {
  return AddItem(name, {}, data);
}

void TWPList::SetItemName(std::int32_t key, std::string_view name) {
  if (TWPListItem* item = FindKey(key)) item->Name = std::string(name);
}

void TWPList::SetItemName2(std::int32_t key, std::string_view name) {
  if (TWPListItem* item = FindKey(key)) item->Name2 = std::string(name);
}

bool TWPList::FindItemByName(std::string& name, std::span<std::uint8_t> data, std::int32_t& key) const {
  for (const TWPListItem* item = First_; item != nullptr; item = item->Next) {
    if (item->Name.empty() || !AnsiSameText(item->Name, name)) continue;
    if (item->Data && !data.empty())
      std::memcpy(data.data(), item->Data.get(), std::min<std::size_t>(data.size(), ElementSize_));
    name = item->Name;
    key = item->Key;
    return true;
  }
  return false;
}

void TWPList::Assign(const TWPList& source) {
  if (&source == this) return;
  Clear();
  ElementSize_ = source.ElementSize_;
  for (const TWPListItem* item = source.First_; item != nullptr; item = item->Next) {
    auto* copy = new TWPListItem;
    if (item->Data) copy->Data = CopyBlock({item->Data.get(), static_cast<std::size_t>(ElementSize_)});
    copy->Name = item->Name;
    copy->Name2 = item->Name2;
    copy->Key = item->Key;
    Append(copy);
    MaxKey_ = std::max(MaxKey_, copy->Key);
  }
}

std::string TNumberLevel::Before() const {
  return ShortString(TextBeforeLength, TextBefore, kNumberTextBeforeMax);
}

std::string TNumberLevel::After() const {
  return ShortString(TextAfterLength, TextAfter, kNumberTextAfterMax);
}

void TNumberLevel::SetBefore(std::string_view text) {
  SetShortString(TextBeforeLength, TextBefore, kNumberTextBeforeMax, text);
}

void TNumberLevel::SetAfter(std::string_view text) {
  SetShortString(TextAfterLength, TextAfter, kNumberTextAfterMax, text);
}

const TNumberLevel* TWPNumberStyleList::GetStyle(std::int32_t key) const {
  for (const TWPListItem* item = First(); item != nullptr; item = item->Next)
    if (item->Key == key && item->Data) return reinterpret_cast<const TNumberLevel*>(item->Data.get());
  return nullptr;
}

void GetListItemName(const TWPList& list, std::int32_t key, std::string& name) {
  const TWPListItem* item = list.FindKey(key);
  name = item != nullptr && !item->Hidden ? item->Name : std::string();
}

std::int32_t FindListItemKey(const TWPList& list, std::string_view name) {
  for (const TWPListItem* item = list.First(); item != nullptr; item = item->Next)
    if (AnsiSameText(item->Name, name)) return item->Key;
  return 0;
}

const std::uint8_t* FindStyleByNumber(const TWPStyleList& list, std::int32_t number, int kind) {
  if (kind < 0 || kind > 2) return nullptr;
  const std::size_t offset = kStyleNumberOffset + static_cast<std::size_t>(kind) * sizeof(std::int32_t);
  for (const TWPListItem* item = list.First(); item != nullptr; item = item->Next) {
    if (!item->Data) continue;
    std::int32_t value;
    std::memcpy(&value, item->Data.get() + offset, sizeof value);
    if (value == number) return item->Data.get();
  }
  return nullptr;
}

std::uint8_t FindOrAddNumberStyle(TWPNumberStyleList& list, const TNumberLevel& level) {
  const std::span<const std::uint8_t> data = AsBytes(level);
  std::vector<bool> taken(kMaxNumberStyleKey + 1, false);
  for (const TWPListItem* item = list.First(); item != nullptr; item = item->Next) {
    bool inRange = item->Key > 0 && item->Key <= kMaxNumberStyleKey;
    if (inRange) taken[item->Key] = true;
    if (inRange && item->Data && std::memcmp(item->Data.get(), data.data(), data.size()) == 0)
      return static_cast<std::uint8_t>(item->Key);
  }
  if (list.FixedKey)
    return list.LastKey > 0 && list.LastKey <= kMaxNumberStyleKey ? static_cast<std::uint8_t>(list.LastKey)
                                                                  : 0;
  // The next key, or the first key left free below it once the keys have reached the top.
  std::int32_t key = list.MaxKey() + 1;
  if (key > kMaxNumberStyleKey) {
    key = 0;
    for (int k = 1; k <= kMaxNumberStyleKey && key == 0; ++k)
      if (!taken[k]) key = k;
    if (key == 0) return 0;
  }
  list.AddItemWithKey(key, {}, data);
  list.LastKey = key;
  return static_cast<std::uint8_t>(key);
}
